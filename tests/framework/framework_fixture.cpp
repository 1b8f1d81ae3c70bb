/*
 * Sets up each framework test on a fresh suite. SetUp connects an observer connection, seeds
 * species 1 ("Carteira") and 2 ("Banco") and logs the library in as the administrator; each later
 * login rebuilds the library database. Tests use the observer to run raw SQL and to read the
 * species table back, so they can seed data and check what a screen wrote.
 */
#include "framework_fixture.h"

#include "platform/oracle/statement.h"
#include "suite/administration/administration.h"
#include "suite/suite.h"
#include "support/input.h"

namespace fwtest {
void FrameworkTest::SetUp() {
    // The temporary directory must exist because tests write PDFs into it; the test stops here if
    // it could not be created.
    ASSERT_TRUE(dir_.isValid());
    observer_ = suite_.connect();
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, "
        "'Carteira')");
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (2, "
        "'Banco')");
    login(suite::kAdministrator, testsupport::kAdminPassword);
}

void FrameworkTest::TearDown() {
    list_.reset();
}

void FrameworkTest::login(const std::string& user, const std::string& password) {
    // The list screen is destroyed before its database is replaced, so it is gone before the
    // database it was opened on.
    list_.reset();
    database_.reset();
    database_ = testsupport::libraryDatabase(suite_, user, password);
}

void FrameworkTest::loginWithRights(int noInsert, int noUpdate, int noDelete) {
    suite::UserChange change;
    change.password = "senha-do-caixa";
    change.noInsert = noInsert;
    change.noUpdate = noUpdate;
    change.noDelete = noDelete;
    // The CAIXA user gets the given flags and a known password, and the library then logs in as
    // that user.
    suite::changeUser(suite_.dir(), "CAIXA", change);
    login("CAIXA", "senha-do-caixa");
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
    // Rows come back ordered by ID, so seeded data reads as {"1:Carteira", "2:Banco"}.
    while (statement.step()) {
        result << statement.value(0).toString() + QLatin1Char(':') + statement.value(1).toString();
    }
    return result;
}

}  // namespace fwtest
