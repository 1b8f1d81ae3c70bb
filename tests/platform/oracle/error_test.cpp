// Failures read as the server's errors where the suite relies on them.
#include <sqlite3.h>

#include "oracle_fixture.h"
#include "platform/oracle/nativestatement.h"

namespace oracle::testing {
namespace {

// Each constraint kind has a row to collide with: a primary key, a NOT NULL UNIQUE code, a named
// CHECK on TIPO, one stored row (1, 10, 1), and a trigger that aborts every delete.
class ErrorTest : public OracleTest {
protected:
    ErrorTest() {
        // The trigger raises its text with an ORA-20001 prefix, and the delete case expects that
        // text to come back unchanged.
        connection->executeNative(
            "CREATE TABLE NORVA_PDV.FORMA(ID NUMBER PRIMARY KEY, CODIGO NUMBER NOT NULL UNIQUE, "
            "TIPO NUMBER CONSTRAINT CK_FORMA_TIPO CHECK (TIPO IN (1, 2)));"
            "INSERT INTO NORVA_PDV.FORMA VALUES (1, 10, 1);"
            "CREATE TRIGGER NORVA_PDV.FORMA_CTB BEFORE DELETE ON FORMA BEGIN "
            "SELECT RAISE(ABORT, 'ORA-20001: CTB_ONLINE - lançamento não contabilizado'); END");
    }
};

// Constraint messages name TABLE.COLUMN, a check names its constraint, a missing table adds its
// qualified name, and SQL syntax errors keep SQLite's own text in parentheses after ORA-00900.
TEST_F(ErrorTest, StatementFailuresReadAsTheServers) {
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"INSERT INTO NORVA_PDV.FORMA (ID, CODIGO) VALUES (1, 11)",
         "ORA-00001: unique constraint (FORMA.ID) violated"},
        {"INSERT INTO NORVA_PDV.FORMA (ID, CODIGO) VALUES (2, 10)",
         "ORA-00001: unique constraint (FORMA.CODIGO) violated"},
        {"INSERT INTO NORVA_PDV.FORMA (ID) VALUES (2)",
         "ORA-01400: cannot insert NULL into (FORMA.CODIGO)"},
        {"INSERT INTO NORVA_PDV.FORMA (ID, CODIGO, TIPO) VALUES (2, 11, 3)",
         "ORA-02290: check constraint (CK_FORMA_TIPO) violated"},
        {"DELETE FROM NORVA_PDV.FORMA", "ORA-20001: CTB_ONLINE - lançamento não contabilizado"},
        {"SELECT * FROM NORVA_PDV.NOPE",
         "ORA-00942: table or view does not exist (NORVA_PDV.NOPE)"},
        {"SELECT NOPE FROM NORVA_PDV.FORMA", "ORA-00904: \"NOPE\": invalid identifier"},
        {"SELECT NOPE_FN(1) FROM DUAL", "ORA-00904: \"NOPE_FN\": invalid identifier"},
        {"SELECT * FROM NORVA_PDV.FORMA WHERE",
         "ORA-00900: invalid SQL statement (incomplete input)"},
        {"SELECT * FROM NORVA_PDV.FORMA ORDER ID",
         "ORA-00900: invalid SQL statement (near \"ID\": syntax error)"},
    };
    for (const auto& c : cases) {
        // The statement goes into the failure output, so a mismatch shows which case it was.
        EXPECT_EQ(failure([&] { connection->execute(c.sql); }), c.message) << c.sql;
    }
}

TEST_F(ErrorTest, BoundValuesStayOutOfMessages) {
    Statement insert(*connection, "INSERT INTO NORVA_PDV.FORMA (ID, CODIGO) VALUES (:ID, :COD)");
    insert.bind("ID", 1);
    // ID 1 collides with the stored row, so step fails; the marked text bound to COD must not show
    // up in that message.
    insert.bind("COD", "segredo-10");
    const std::string message = failure([&] { insert.step(); });
    EXPECT_EQ(message.find("segredo"), std::string::npos) << message;
}

TEST_F(ErrorTest, LockHeldByAnotherSessionIsResourceBusy) {
    const auto other = Connection::open(options(false));
    // With no busy wait, the second session fails as soon as it meets the lock and does not retry.
    sqlite3_busy_timeout(other->handle(), 0);  // fail at once instead of waiting
    connection->begin();
    // The open transaction's update holds the write lock until the rollback below.
    connection->execute("UPDATE NORVA_PDV.FORMA SET TIPO = 2");
    const std::string message =
        failure([&] { other->execute("UPDATE NORVA_PDV.FORMA SET TIPO = 1"); });
    // Only the start is compared, since text may follow the server's wording.
    EXPECT_TRUE(
        message.starts_with("ORA-00054: resource busy and acquire with NOWAIT specified "
                            "or timeout expired"))
        << message;
    connection->rollback();
    // Once the first session rolls back, the lock is free and the same update succeeds.
    EXPECT_NO_THROW(other->execute("UPDATE NORVA_PDV.FORMA SET TIPO = 1"));
}

TEST_F(ErrorTest, NativeStatementsAreMappedToo) {
    EXPECT_EQ(failure([&] { connection->executeNative("DROP TABLE NORVA.NOPE"); }),
              "ORA-00942: table or view does not exist (NORVA.NOPE)");
    // Errors are mapped both when a NativeStatement is prepared and when it runs.
    EXPECT_EQ(failure([&] { NativeStatement(connection->handle(), "SELECT * FROM NORVA.NOPE"); }),
              "ORA-00942: table or view does not exist (NORVA.NOPE)");
    EXPECT_EQ(failure([&] {
                  NativeStatement insert(connection->handle(),
                                         "INSERT INTO NORVA_PDV.FORMA (ID, CODIGO) VALUES (?, ?)");
                  // Positional binds number from 1 and chain, so code 10 collides with the stored
                  // row's CODIGO.
                  insert.bind(1, 2).bind(2, 10).run();
              }),
              "ORA-00001: unique constraint (FORMA.CODIGO) violated");
}

}  // namespace
}  // namespace oracle::testing
