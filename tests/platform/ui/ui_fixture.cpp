#include "ui_fixture.h"

#include "platform/oracle/statement.h"
#include "suite/suite.h"

namespace uitest {
namespace {
constexpr char kPassword[] = "segredo-de-teste";
}

BoundQuery::BoundQuery(const QStringList& sql) {
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.setSql(sql);
    for (auto kind : {data::UpdateSql::Kind::Modify, data::UpdateSql::Kind::Insert,
                      data::UpdateSql::Kind::Delete}) {
        update.setSql(kind, {QStringLiteral("/* never sent */")});
    }
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
    source.setDataSet(&query);
}

QStringList methodsSql() {
    return {QStringLiteral("SELECT * FROM NORVA_PDV.FORMA_PAGAMENTO"),
            QStringLiteral("ORDER BY CODIGO_FORMA_PAGAMENTO")};
}

void SuiteFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    suite::CreateOptions options;
    options.administratorPassword = kPassword;
    suite::create(dir_.path().toStdString(), options);
    database_ = std::make_unique<data::Database>(QStringLiteral("data_base"));
    database_->setPackages(suite::packageNames());
    database_->params().setValue(QStringLiteral("SERVER NAME"), dir_.path());
    database_->params().setValue(QStringLiteral("USER NAME"),
                                 QString::fromLatin1(suite::kAdministrator));
    database_->params().setValue(QStringLiteral("PASSWORD"), QString::fromLatin1(kPassword));
    database_->setLogin([](const data::ParameterList& params) {
        return suite::open(params.value(QStringLiteral("SERVER NAME")).toStdString(),
                           params.value(QStringLiteral("USER NAME")).toStdString(),
                           params.value(QStringLiteral("PASSWORD")).toStdString());
    });
    observer_ = suite::open(dir_.path().toStdString(), suite::kAdministrator, kPassword);
}

void SuiteFixture::exec(const std::string& sql) {
    observer_->execute(sql);
}

void SuiteFixture::insertMethod(int id, int code, const QString& description, int kind) {
    oracle::Statement statement(
        *observer_,
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
        "DESCRICAO, TIPO_PAGAMENTO) VALUES (:ID, :CODIGO, :DESCRICAO, :TIPO)");
    statement.bind("ID", static_cast<double>(id));
    statement.bind("CODIGO", static_cast<double>(code));
    statement.bind("DESCRICAO", description);
    statement.bind("TIPO", static_cast<double>(kind));
    statement.step();
}

}  // namespace uitest
