/*
 * Tests the shared data routines against a temporary demo suite. The fixture connects a session,
 * prepares the library's database named by data::kDataBase and hands it that session's handle, so
 * every routine's query runs on that session. The fixture tests cover the server clock, company
 * name and logo, sequences, next codes, single-value lookup and the change test on a data set.
 * DataSetChanges builds on the fixture with an open query in cached-updates mode. A fixture-free
 * test shows that company codes of zero or less are answered without any query.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <memory>

#include "common/shared_data_routines.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "suite/login.h"
#include "suite/suite.h"
#include "support/suite_fixture.h"

namespace {

using testsupport::TempSuite;

// A demo suite and the library's database "data_base" adopting a session on it.
class SharedDataRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        connection_ = suite_.connect();
        suite::prepareDatabase(database_);
        database_.setHandle(connection_->handle());
    }
    // Runs raw SQL on the test's own session, outside the routines under test.
    void exec(const std::string& sql) { connection_->execute(sql); }

    TempSuite suite_{TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> connection_;
    data::Database database_{QString::fromLatin1(data::kDataBase)};
};

TEST_F(SharedDataRoutines, ServerClockIsTheDatabaseOne) {
    // Moves the server clock two hours ahead of the local one.
    connection_->setClockOffset(2 * 3600);
    database_.setHandle(connection_->handle());  // a session reads the server clock as it binds
    const qint64 ahead = QDateTime::currentDateTime().secsTo(DataHoraServidor());
    // A five-second tolerance covers the time between the two clock reads.
    EXPECT_NEAR(static_cast<double>(ahead), 2 * 3600.0, 5.0);
}

TEST_F(SharedDataRoutines, CompanyNameUpperCasesOnlyAtoZ) {
    exec(
        "INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (77, 'Padaria São "
        "João')");
    // Only a to z are upper-cased: "São João" becomes "SãO JOãO". A code with no row gives an
    // empty string.
    EXPECT_EQ(NomeEmpresa(77), QString::fromUtf8("PADARIA SãO JOãO"));
    EXPECT_EQ(NomeEmpresa(7777), QString());
    EXPECT_GT(EmpresaAtual(), 0);
}

TEST(SharedDataRoutinesWithoutDatabase, AllCompaniesNeedNoQuery) {
    // No database named data_base exists here: any query would fail.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    // Zero and negative codes alike answer "<Todas>".
    EXPECT_EQ(NomeEmpresa(-5), QStringLiteral("<Todas>"));
}

TEST_F(SharedDataRoutines, LogoIsABitmapOrNothing) {
    // The demo's companies: one with a logo, the others without.
    const std::string withLogo = testsupport::queryValue(
        *connection_,
        "SELECT MIN(CODIGO_EMPRESA) FROM NORVA_FIS.EMPRESA WHERE LOGOTIPO IS NOT NULL");
    const std::string withoutLogo = testsupport::queryValue(
        *connection_, "SELECT MIN(CODIGO_EMPRESA) FROM NORVA_FIS.EMPRESA WHERE LOGOTIPO IS NULL");
    auto withCompany =
        suite_.connect("NORVA$ADMIN", testsupport::kAdminPassword, std::stoi(withLogo));
    database_.setHandle(withCompany->handle());
    const auto logo = LogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_FALSE(logo->isNull());

    auto noLogo =
        suite_.connect("NORVA$ADMIN", testsupport::kAdminPassword, std::stoi(withoutLogo));
    database_.setHandle(noLogo->handle());
    EXPECT_FALSE(LogotipoEmpresa().has_value());
    // Unbinds the handle so the database is not left holding a session that ends with this test's
    // scope.
    database_.setHandle(nullptr);
}

TEST_F(SharedDataRoutines, SequenceNamesAreTrimmedAndFailuresNamed) {
    // Leading spaces and the trailing tab are trimmed, so both calls draw from the same sequence
    // and the second yields first + 1.
    const double first = ProximoValorSequencia(QStringLiteral("  NORVA_PDV.SQ_FORMA_PAGAMENTO\t"));
    EXPECT_EQ(ProximoValorSequencia(QStringLiteral("NORVA_PDV.SQ_FORMA_PAGAMENTO")), first + 1);
    try {
        ProximoValorSequencia(QStringLiteral(" NORVA_PDV.SQ_NAO_EXISTE "));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        // The error message names the sequence without its surrounding spaces.
        EXPECT_STREQ(e.what(), "Sequence NORVA_PDV.SQ_NAO_EXISTE não existe!");
    }
}

TEST_F(SharedDataRoutines, NextCodeIsGreatestPlusOneOrZeroOnFailure) {
    const double greatest = std::stod(testsupport::queryValue(
        *connection_, "SELECT MAX(CODIGO_FORMA_PAGAMENTO) FROM NORVA_PDV.FORMA_PAGAMENTO"));
    // Column and table names are trimmed as well, and the result is the current maximum plus one.
    EXPECT_EQ(ProximoCodigo(QStringLiteral(" CODIGO_FORMA_PAGAMENTO "),
                            QStringLiteral("NORVA_PDV.FORMA_PAGAMENTO ")),
              greatest + 1);
    exec("DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    // On an emptied table the next code is 1.
    EXPECT_EQ(ProximoCodigo(QStringLiteral("CODIGO_EMPRESA"),
                            QStringLiteral("NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO")),
              1);
    // A table that does not exist gives 0 instead of an error.
    EXPECT_EQ(ProximoCodigo(QStringLiteral("X"), QStringLiteral("NORVA_PDV.NAO_EXISTE")), 0);
}

TEST_F(SharedDataRoutines, LookUpOneValue) {
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (901, "
        "NULL)");
    const QString table = QStringLiteral("NORVA_FIN.TIPO_BAIXA");
    const QString result = QStringLiteral("DESCRICAO");
    const QString key = QStringLiteral("CODIGO_TIPO_BAIXA");
    const std::string bank = testsupport::queryValue(
        *connection_,
        "SELECT MIN(CODIGO_TIPO_BAIXA) FROM NORVA_FIN.TIPO_BAIXA WHERE TIPO = 'B' AND RECEBER = 1");
    const std::string cheque = testsupport::queryValue(
        *connection_, "SELECT MIN(CODIGO_TIPO_BAIXA) FROM NORVA_FIN.TIPO_BAIXA WHERE TIPO = 'C'");
    const QString condition = QStringLiteral("TIPO IN ('B','N') AND RECEBER = 1");

    // The condition is part of the lookup. A bank-type row that passes it returns its description,
    // while a 'C' row fails it and returns null, just as a key with no row does.
    EXPECT_FALSE(BuscaValor(table, result, key, condition, std::stod(bank)).isNull());
    EXPECT_TRUE(BuscaValor(table, result, key, condition, std::stod(cheque)).isNull());
    EXPECT_TRUE(BuscaValor(table, result, key, QString(), 99999.0).isNull());
    const QVariant empty = BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), result,
                                      QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), 901.0);
    // A row found with a NULL column still gives a non-null QVariant holding empty text.
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(empty.toString(), QString());
    // A result column that does not exist throws.
    EXPECT_ANY_THROW(BuscaValor(table, QStringLiteral("NADA"), key, QString(), 1.0));
}

class DataSetChanges : public SharedDataRoutines {
protected:
    // Opens FORMA_PAGAMENTO through the database named data::kDataBase, with cached updates,
    // sorted by code so the first record is always the same.
    void SetUp() override {
        SharedDataRoutines::SetUp();
        query_.setDatabaseName(QString::fromLatin1(data::kDataBase));
        query_.setSql({QStringLiteral(
            "SELECT * FROM NORVA_PDV.FORMA_PAGAMENTO ORDER BY CODIGO_FORMA_PAGAMENTO")});
        query_.setCachedUpdates(true);
        query_.open();
    }
    data::Field& field(const char* name) { return query_.fieldByName(QString::fromLatin1(name)); }
    data::Query query_;
};

TEST_F(DataSetChanges, BrowseAndUntouchedRecordsHoldNothing) {
    // A null data set, a browsing one, and one just put in edit mode all count as unchanged.
    EXPECT_FALSE(DataSetAlterado(nullptr));
    EXPECT_FALSE(DataSetAlterado(&query_));
    query_.edit();
    EXPECT_FALSE(DataSetAlterado(&query_));
}

TEST_F(DataSetChanges, TypingTheOldValueBackIsNoChange) {
    query_.edit();
    const QString old = field("DESCRICAO").asString();
    field("DESCRICAO").setAsString(QStringLiteral("Outra"));
    // The change is judged against the stored value, so putting the old text back makes the record
    // unchanged again.
    EXPECT_TRUE(DataSetAlterado(&query_));
    field("DESCRICAO").setAsString(old);
    EXPECT_FALSE(DataSetAlterado(&query_));
    // Empty text and NULL read alike.
    field("DESC_MEIO_PAGAMENTO_SEFAZ").setAsString(QString());
    EXPECT_FALSE(DataSetAlterado(&query_));
}

TEST_F(DataSetChanges, ANewRecordCountsOnceAnyFieldHoldsAValue) {
    query_.append();
    // A freshly appended record with no values set is not a change, but setting a single field
    // makes it one.
    EXPECT_FALSE(DataSetAlterado(&query_));
    field("ATIVO").setAsInteger(1);  // as the after-insert defaults do
    EXPECT_TRUE(DataSetAlterado(&query_));
}

}  // namespace
