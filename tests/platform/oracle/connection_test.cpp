/*
 * Tests Connection, which runs server-style SQL over SQLite: each schema is a database file
 * attached under its own name, and main holds a one-row DUAL. The tests cover how files are found
 * or refused, binding of the schema path, enforced foreign keys, transactions, adopting a handle
 * that another Connection owns, and a clock offset kept in the database. The fixture provides the
 * open connection and the path, options, scalar, scalarOn, render and failure helpers. render
 * writes values as "type:value" or NULL. With options(false), a missing file is not created.
 */
#include <sqlite3.h>

#include "oracle_fixture.h"

namespace oracle::testing {
namespace {

using ConnectionTest = OracleTest;

TEST_F(ConnectionTest, OpensSchemasUnderTheirNamesWithADual) {
    connection->executeNative("CREATE TABLE NORVA_PDV.T(ID NUMBER)");
    // The schema's file takes the lowercase schema name, so NORVA_PDV is stored as norva_pdv.db.
    EXPECT_TRUE(std::filesystem::exists(path("norva_pdv.db")));
    EXPECT_EQ(render(scalar("SELECT DUMMY FROM main.DUAL")), "text:X");
    EXPECT_EQ(render(scalar("SELECT COUNT(*) FROM main.DUAL")), "int:1");
    EXPECT_TRUE(connection->ownsHandle());

    // Reopening keeps the one row.
    connection.reset();
    // Reopening the same files must not add a second DUAL row; COUNT(*) stays 1.
    connection = Connection::open(options(false));
    EXPECT_EQ(render(scalar("SELECT COUNT(*) FROM main.DUAL")), "int:1");
}

TEST_F(ConnectionTest, MissingFilesAreNotCreatedUnlessAsked) {
    connection.reset();
    const std::string unresolved =
        "ORA-12154: TNS:could not resolve the connect identifier specified";
    // The schema file goes first, so the error names NORVA_PDV. Once main.db is also gone, the
    // message carries no schema name.
    std::filesystem::remove(path("norva_pdv.db"));
    EXPECT_EQ(failure([&] { Connection::open(options(false)); }), unresolved + " (NORVA_PDV)");
    EXPECT_FALSE(std::filesystem::exists(path("norva_pdv.db")));
    std::filesystem::remove(path("main.db"));
    EXPECT_EQ(failure([&] { Connection::open(options(false)); }), unresolved);
    EXPECT_FALSE(std::filesystem::exists(path("main.db")));
}

// A schema path with a quote in it must reach ATTACH as data, not as SQL.
TEST_F(ConnectionTest, SchemaPathIsBoundNotPasted) {
    Connection::Options odd = options(true);
    // The file name holds both a single and a double quote, either of which would break a
    // statement built by pasting the path into ATTACH.
    odd.schemas = {{"NORVA", path("it's \"odd\".db")}};
    const auto other = Connection::open(odd);
    other->executeNative("CREATE TABLE NORVA.T(ID NUMBER)");
    EXPECT_TRUE(std::filesystem::exists(path("it's \"odd\".db")));
}

TEST_F(ConnectionTest, ForeignKeysAreEnforced) {
    connection->executeNative(
        "CREATE TABLE NORVA.PAI(ID NUMBER PRIMARY KEY);"
        "CREATE TABLE NORVA.FILHO(ID NUMBER, PAI NUMBER REFERENCES PAI(ID))");
    // SQLite leaves foreign keys unchecked unless they are switched on, so this error shows that
    // Connection switches them on.
    EXPECT_EQ(failure([&] { connection->execute("INSERT INTO NORVA.FILHO VALUES (1, 99)"); }),
              "ORA-02291: integrity constraint violated - parent key not found");
}

TEST_F(ConnectionTest, RollbackUndoesCommitKeeps) {
    connection->executeNative("CREATE TABLE NORVA.T(ID NUMBER)");
    EXPECT_FALSE(connection->inTransaction());
    connection->begin();
    EXPECT_TRUE(connection->inTransaction());
    connection->execute("INSERT INTO NORVA.T (ID) VALUES (1)");
    connection->rollback();
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(render(scalar("SELECT COUNT(*) FROM NORVA.T")), "int:0");

    connection->begin();
    connection->execute("INSERT INTO NORVA.T (ID) VALUES (2)");
    connection->commit();
    // A second connection sees the committed row, so commit reached the file and did not stay
    // inside this session.
    const auto other = Connection::open(options(false));
    EXPECT_EQ(render(scalarOn(*other, "SELECT ID FROM NORVA.T")), "int:2");
    // Nothing pending: both are no-ops, as on the server.
    EXPECT_NO_THROW(connection->commit());
    EXPECT_NO_THROW(connection->rollback());
}

TEST_F(ConnectionTest, AdoptedHandleIsSharedNotClosed) {
    connection->executeNative("CREATE TABLE NORVA.T(ID NUMBER)");
    {
        // Adopting with empty options shares the existing handle. When the adopted Connection goes
        // out of scope at the block's end, the count below still works on the original, so the
        // handle is not closed.
        const auto adopted = Connection::adopt(connection->handle(), {});
        EXPECT_FALSE(adopted->ownsHandle());
        EXPECT_EQ(adopted->handle(), connection->handle());
        adopted->execute("INSERT INTO NORVA.T (ID) VALUES (1)");
    }
    EXPECT_EQ(render(scalar("SELECT COUNT(*) FROM NORVA.T")), "int:1");
}

TEST_F(ConnectionTest, ForeignHandleIsRefused) {
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path("plain.db").c_str(), &plain,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    const std::string refused = "Database handle owned by a different session";
    // A handle opened directly with sqlite3, or a null handle, is refused with the same message.
    EXPECT_EQ(failure([&] { Connection::adopt(plain, {}); }), refused);
    EXPECT_EQ(failure([&] { Connection::adopt(nullptr, {}); }), refused);
    // SQLITE_OK on close shows that the handle is still open and was never closed or taken by the
    // refused adopts.
    EXPECT_EQ(sqlite3_close(plain), SQLITE_OK) << "refusing must not take the handle over";
}

TEST_F(ConnectionTest, ClockOffsetIsKeptInTheDatabase) {
    EXPECT_EQ(connection->clockOffset(), 0);
    connection->setClockOffset(3600);
    // Only the last value set counts. It is seen by an adopted Connection and again after
    // reopening, so it lives in the database and not in the Connection object.
    connection->setClockOffset(-7200);
    EXPECT_EQ(connection->clockOffset(), -7200);
    EXPECT_EQ(Connection::adopt(connection->handle(), {})->clockOffset(), -7200);
    connection.reset();
    connection = Connection::open(options(false));
    EXPECT_EQ(connection->clockOffset(), -7200);
}

}  // namespace
}  // namespace oracle::testing
