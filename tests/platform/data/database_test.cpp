/*
 * Tests data::Database and its helpers. A database registers under its name, so queries find it in
 * any letter case, and ParameterList edits NAME=VALUE login lines. The fixture's Data_Base
 * connects on a query's first open and stays closed after a wrong password. It can adopt and
 * release another connection's handle, and its transactions can be undone by rollback or
 * TransactionScope. The observer session checks the results.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data_fixture.h"
#include "platform/data/parameterlist.h"
#include "platform/data/transactionscope.h"
#include "platform/oracle/error.h"
#include "platform/oracle/statement.h"

namespace datatest {
namespace {

using data::Database;
using data::ParameterList;
using data::Query;

TEST(DatabaseAlias, FoundByNameIgnoringCase) {
    // The constructor registers the alias; find matches it in any letter case but not a longer
    // name.
    Database database(QStringLiteral("data_base"));
    for (const char* spelling : {"Data_Base", "data_base", "Data_base", "DATA_BASE"}) {
        EXPECT_EQ(Database::find(QString::fromLatin1(spelling)), &database) << spelling;
    }
    EXPECT_EQ(Database::find(QStringLiteral("data_base2")), nullptr);
}

TEST(DatabaseAlias, GoneWithItsDatabase) {
    { Database database(QStringLiteral("passageira")); }
    EXPECT_EQ(Database::find(QStringLiteral("passageira")), nullptr);
}

TEST(ParameterListTest, ReplacesRemovesAndAppendsByName) {
    ParameterList params({QStringLiteral("SERVER NAME=ALIAS"),
                          QStringLiteral("OPEN MODE=READ/WRITE"),
                          QStringLiteral("USER NAME=NORVA$ADMIN")});
    // Setting an existing name replaces its line in place, an empty value removes the line, and a
    // new name is appended. So SERVER NAME keeps its place, OPEN MODE goes, and OBJECT MODE comes
    // last.
    params.setValue(QStringLiteral("SERVER NAME"), QStringLiteral("ORCL"));
    params.setValue(QStringLiteral("OPEN MODE"), QString());
    params.setValue(QStringLiteral("OBJECT MODE"), QStringLiteral("TRUE"));
    params.setValue(QStringLiteral("LIST SYNONYMS"), QString());  // absent and empty: nothing
    EXPECT_EQ(params.lines(), QStringList({QStringLiteral("SERVER NAME=ORCL"),
                                           QStringLiteral("USER NAME=NORVA$ADMIN"),
                                           QStringLiteral("OBJECT MODE=TRUE")}));
}

TEST(ParameterListTest, ALineSpelledInLowerCaseTakesTheNameAsGiven) {
    // Names match ignoring case, and only the first '=' splits, so PASSWORD=a=b has the value a=b.
    ParameterList params({QStringLiteral("server name=OLD"), QStringLiteral("PASSWORD=a=b")});
    EXPECT_EQ(params.value(QStringLiteral("SERVER NAME")), QStringLiteral("OLD"));
    EXPECT_EQ(params.value(QStringLiteral("password")), QStringLiteral("a=b"));
    EXPECT_EQ(params.value(QStringLiteral("LANGUAGE")), QString());
    // Setting a value rewrites the line with the name as spelled in the call, so "server name"
    // becomes "SERVER NAME".
    params.setValue(QStringLiteral("SERVER NAME"), QStringLiteral("ORCL"));
    EXPECT_EQ(params.lines().first(), QStringLiteral("SERVER NAME=ORCL"));
}

class DatabaseTest : public DataFixture {};

TEST_F(DatabaseTest, LogsInByItselfOnFirstUse) {
    // Creating the database does not connect it; the first open of a query logs in.
    EXPECT_FALSE(database_->connected());
    Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.setSql({QStringLiteral("select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual")});
    query.open();
    EXPECT_TRUE(database_->connected());
    EXPECT_EQ(query.recordCount(), 1);
}

TEST_F(DatabaseTest, AWrongPasswordFailsTheOpenAndStaysClosed) {
    // params() holds the login lines; a wrong PASSWORD makes the next open fail with ORA-01017.
    database_->params().setValue(QStringLiteral("PASSWORD"), QStringLiteral("errada"));
    Query query;
    query.setDatabaseName(QStringLiteral("data_base"));
    query.setSql({QStringLiteral("select 1 x from dual")});
    try {
        query.open();
        FAIL() << "opened with a wrong password";
    } catch (const oracle::Error& e) {
        EXPECT_STREQ(e.what(), "ORA-01017: invalid username/password; logon denied");
    }
    EXPECT_FALSE(database_->connected());
    EXPECT_FALSE(query.active());
}

TEST_F(DatabaseTest, AdoptsAHandleAndReleasesItWithoutClosing) {
    auto host = suite_.connect();
    // The database uses the host connection's handle in place of logging in itself.
    database_->setHandle(host->handle());
    EXPECT_EQ(database_->handle(), host->handle());

    Query query;
    query.setDatabaseName(QStringLiteral("Data_base"));
    query.setSql({QStringLiteral("select 1 x from dual")});
    query.open();
    ASSERT_TRUE(query.active());

    database_->setHandle(nullptr);  // closes the datasets, releases the handle
    EXPECT_FALSE(query.active());
    EXPECT_FALSE(database_->connected());
    // The host connection still runs statements after the release, so releasing does not close the
    // handle.
    oracle::Statement stillOpen(*host, "select 2 y from dual");
    ASSERT_TRUE(stillOpen.step());
    EXPECT_EQ(stillOpen.value(0).toInt(), 2);
}

TEST_F(DatabaseTest, RefusesAHandleOfAnotherKind) {
    // An sqlite handle is not accepted; setHandle throws and the database stays disconnected.
    sqlite3* foreign = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &foreign), SQLITE_OK);
    EXPECT_THROW(database_->setHandle(foreign), oracle::Error);
    EXPECT_FALSE(database_->connected());
    sqlite3_close(foreign);
}

TEST_F(DatabaseTest, RollbackUndoesWhatTheTransactionWrote) {
    Query insert;
    insert.setDatabaseName(QStringLiteral("Data_Base"));
    insert.setSql({QStringLiteral(
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, "
        "CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO) VALUES (50, 50, 'Pix', 9)")});
    database_->startTransaction();
    EXPECT_TRUE(database_->inTransaction());
    insert.execSql();
    EXPECT_EQ(insert.rowsAffected(), 1);
    database_->rollback();
    EXPECT_FALSE(database_->inTransaction());
    // The rolled-back insert is absent from the observer's view.
    EXPECT_TRUE(column("SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO").empty());

    insert.execSql();  // outside a transaction each statement commits by itself
    EXPECT_EQ(column("SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO"),
              std::vector<QString>{QStringLiteral("Pix")});
}

// A save's scope commits or rolls back whatever transaction is active, one begun outside it too.
TEST_F(DatabaseTest, ATransactionScopeKeepsOnlyWhatItCommitted) {
    struct Case {
        bool outer;
        bool commit;
        bool kept;
    };
    // Each case gives whether a transaction begins outside the scope, whether the scope commits,
    // and whether the row must remain. The row stays only when the scope commits, with or without
    // an outer transaction.
    for (const Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, true},
                         Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "outer " << c.outer << ", commit " << c.commit);
        // Empties the table so each case starts with no rows.
        exec("DELETE FROM NORVA_PDV.FORMA_PAGAMENTO");
        Query insert;
        insert.setDatabaseName(QStringLiteral("data_base"));
        insert.setSql({QStringLiteral(
            "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, "
            "CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO) VALUES (50, 50, 'Pix', 9)")});
        if (c.outer) {
            database_->startTransaction();
        }
        {
            data::TransactionScope transaction(*database_);
            EXPECT_TRUE(database_->inTransaction());
            insert.execSql();
            if (c.commit) {
                transaction.commit();
            }
        }
        // Leaving the scope ends the transaction by commit or rollback, so none is active
        // afterwards in any case.
        EXPECT_FALSE(database_->inTransaction());
        EXPECT_EQ(column("SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO").size(),
                  c.kept ? 1U : 0U);
    }
}

}  // namespace
}  // namespace datatest
