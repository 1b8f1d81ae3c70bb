#include "framework_fixture.h"

#include "platform/oracle/statement.h"
#include "suite/suite.h"
#include "support/input.h"

namespace fwtest {
namespace {
constexpr char kPassword[] = "segredo-de-teste";
}

void FrameworkTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    suite::CreateOptions options;
    options.administratorPassword = kPassword;
    suite::create(dir_.path().toStdString(), options);
    observer_ = suite::open(dir_.path().toStdString(), suite::kAdministrator, kPassword);
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, "
        "'Carteira')");
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (2, "
        "'Banco')");
    login(QString::fromLatin1(suite::kAdministrator), QString::fromLatin1(kPassword));
}

void FrameworkTest::TearDown() {
    list_.reset();
}

void FrameworkTest::login(const QString& user, const QString& password) {
    list_.reset();
    database_.reset();
    database_ = std::make_unique<data::Database>(QStringLiteral("data_base"));
    database_->setPackages(suite::packageNames());
    database_->params().setValue(QStringLiteral("SERVER NAME"), dir_.path());
    database_->params().setValue(QStringLiteral("USER NAME"), user);
    database_->params().setValue(QStringLiteral("PASSWORD"), password);
    database_->setLogin([](const data::ParameterList& params) {
        return suite::open(params.value(QStringLiteral("SERVER NAME")).toStdString(),
                           params.value(QStringLiteral("USER NAME")).toStdString(),
                           params.value(QStringLiteral("PASSWORD")).toStdString());
    });
}

void FrameworkTest::loginWithRights(int noInsert, int noUpdate, int noDelete) {
    suite::UserChange change;
    change.password = "senha-do-caixa";
    change.noInsert = noInsert;
    change.noUpdate = noUpdate;
    change.noDelete = noDelete;
    suite::changeUser(dir_.path().toStdString(), "CAIXA", change);
    login(QStringLiteral("CAIXA"), QStringLiteral("senha-do-caixa"));
}

TF_EspecieLista& FrameworkTest::showList() {
    list_ = std::make_unique<TF_EspecieLista>();
    uitest::showActive(list_.get());
    return *list_;
}

void FrameworkTest::exec(const std::string& sql) {
    observer_->execute(sql);
}

QStringList FrameworkTest::rows() {
    QStringList result;
    oracle::Statement statement(
        *observer_,
        "SELECT ID_ESPECIE_COBRANCA, DESCRICAO FROM NORVA_FIN.ESPECIE_COBRANCA"
        " ORDER BY ID_ESPECIE_COBRANCA");
    while (statement.step()) {
        result << statement.value(0).toString() + QLatin1Char(':') + statement.value(1).toString();
    }
    return result;
}

}  // namespace fwtest
