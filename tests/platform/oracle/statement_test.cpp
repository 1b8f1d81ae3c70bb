/*
 * Exercises oracle::Statement against the temporary database that OracleTest opens, with a
 * NORVA_PDV.FORMA table created before each test. Each test prepares Oracle-dialect SQL, binds by
 * name, steps through rows and compares values through render, so storage class and value are
 * checked together. Several tests check behaviour the translator adds: SYSDATE is fixed once per
 * execution, the DECODE optional filter is rewritten so an index can serve it, (+) outer joins
 * keep the written column order, and BEGIN/END blocks succeed or fail as one unit.
 */
#include <sqlite3.h>

#include <QDateTime>

#include "oracle_fixture.h"

namespace oracle::testing {
namespace {

// Gives every test an empty FORMA whose four declared types (NUMBER, VARCHAR2(40), DATE,
// NUMBER(15,2)) are read back as written by DeclaredTypesReachTheBaseColumnThroughAnInlineView.
class StatementTest : public OracleTest {
protected:
    StatementTest() {
        connection->executeNative(
            "CREATE TABLE NORVA_PDV.FORMA(ID NUMBER PRIMARY KEY, NOME VARCHAR2(40), "
            "CRIADO DATE, VALOR NUMBER(15,2))");
    }
    // Counts FORMA's rows through scalar, so the count comes from a fresh statement each time and
    // sees whatever the connection has done so far.
    qint64 rows() { return scalar("SELECT COUNT(*) FROM NORVA_PDV.FORMA").toLongLong(); }
};

// Placeholder names are collected in order of first appearance and in upper case, so :pNome and
// :PNOME become one name and one bind fills both. bind accepts a name with or without the colon
// and in any case. The expected "dois-um-xx" is :2, then :1, then PNOME twice.
TEST_F(StatementTest, BindsByNameWhateverTheOrderAndCase) {
    Statement statement(*connection, "SELECT :2 || '-' || :1 || '-' || :pNome || :PNOME FROM DUAL");
    EXPECT_EQ(statement.parameterNames(), (std::vector<std::string>{"2", "1", "PNOME"}));
    statement.bind("1", "um");
    statement.bind(":2", "dois");
    statement.bind("pnome", "x");
    ASSERT_TRUE(statement.step());
    EXPECT_EQ(render(statement.value(0)), "text:dois-um-xx");
    // After its single row the statement reports no more rows.
    EXPECT_FALSE(statement.step());
    // An unknown name fails at bind time, and the message carries the name exactly as it was
    // passed.
    EXPECT_EQ(failure([&] { statement.bind("NOPE", 1); }),
              "ORA-01036: illegal variable name/number (NOPE)");
}

TEST_F(StatementTest, StarOverAnOuterJoinKeepsTheWrittenColumnOrder) {
    connection->executeNative("CREATE TABLE NORVA_PDV.ITEM(ID NUMBER, NOME VARCHAR2(40))");
    connection->executeNative("INSERT INTO NORVA_PDV.FORMA(ID, NOME) VALUES (1, 'forma')");
    connection->executeNative("INSERT INTO NORVA_PDV.ITEM VALUES (1, 'item')");
    Statement statement(*connection,
                        "SELECT * FROM NORVA_PDV.ITEM I, NORVA_PDV.FORMA F WHERE F.ID = I.ID(+)");
    ASSERT_TRUE(statement.step());
    ASSERT_EQ(statement.columnCount(), 6);
    EXPECT_EQ(statement.columnName(1), "NOME");
    EXPECT_EQ(render(statement.value(1)), "text:item");
    EXPECT_EQ(render(statement.value(3)), "text:forma");
}

// One statement is reused for every case. Rebinding V replaces the previous value, and reset lets
// the next step run again. Empty and null strings both bind as SQL NULL, bool binds as integer 1,
// and a QDate becomes text with a midnight time.
TEST_F(StatementTest, BindRules) {
    const QDateTime moment(QDate(2024, 3, 14), QTime(13, 45, 10));
    const struct {
        QVariant value;
        // Holds SQLite's typeof of the bound value, then render of the same value read back,
        // separated by one space.
        const char* expected;  // typeof, then the value read back
    } cases[] = {
        {QString(""), "null NULL"},
        {QString(), "null NULL"},
        {QVariant(), "null NULL"},
        {QString("ção"), "text text:ção"},
        {1.5, "real real:1.5"},
        {7, "integer int:7"},
        {qint64(1) << 40, "integer int:1099511627776"},
        {true, "integer int:1"},
        {moment, "text text:2024-03-14 13:45:10"},
        {QDate(2024, 3, 14), "text text:2024-03-14 00:00:00"},
        {QByteArray("\x00\x01", 2), "blob blob:0001"},
    };
    // :V appears twice, so the single bind per case feeds both typeof and the returned column.
    Statement statement(*connection, "SELECT typeof(:V), :V FROM DUAL");
    for (const auto& c : cases) {
        statement.bind("V", c.value);
        ASSERT_TRUE(statement.step());
        EXPECT_EQ(statement.value(0).toString().toStdString() + " " + render(statement.value(1)),
                  c.expected)
            << c.value.typeName();
        // Without reset the next step would find the statement finished and return false, which
        // would fail the ASSERT on the second case.
        statement.reset();
    }
}

// The declared type follows f.* through the inline view to FORMA's columns. The computed PROXIMO
// has no declared type and reports an empty string. That makes five columns, and both column count
// and names are available before any step.
TEST_F(StatementTest, DeclaredTypesReachTheBaseColumnThroughAnInlineView) {
    Statement statement(*connection,
                        "SELECT * FROM (SELECT f.*, f.ID + 1 AS PROXIMO FROM NORVA_PDV.FORMA f)");
    ASSERT_EQ(statement.columnCount(), 5);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"ID", "NUMBER"},          {"NOME", "VARCHAR2(40)"}, {"CRIADO", "DATE"},
        {"VALOR", "NUMBER(15,2)"}, {"PROXIMO", ""},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(statement.columnName(i), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(statement.columnDeclaredType(i), expected[static_cast<std::size_t>(i)].second);
    }
}

// NUMBER(15,2) holding 2.5 reads back as a real, ID as an integer and the unset CRIADO as an
// invalid QVariant. An UPDATE returns no rows, so step gives false while changes() reports the two
// rows it touched.
TEST_F(StatementTest, ReadsEachStorageClassAndCountsChanges) {
    connection->execute(
        "INSERT INTO NORVA_PDV.FORMA (ID, NOME, VALOR) VALUES (1, 'Dinheiro', 2.5)");
    connection->execute("INSERT INTO NORVA_PDV.FORMA (ID, NOME) VALUES (2, 'Cheque')");
    Statement update(*connection, "UPDATE NORVA_PDV.FORMA SET NOME = UPPER(NOME)");
    EXPECT_FALSE(update.step());
    EXPECT_EQ(update.changes(), 2);

    Statement select(*connection,
                     "SELECT ID, NOME, VALOR, CRIADO FROM NORVA_PDV.FORMA ORDER BY ID");
    ASSERT_TRUE(select.step());
    EXPECT_EQ(render(select.value(0)), "int:1");
    EXPECT_EQ(render(select.value(1)), "text:DINHEIRO");
    EXPECT_EQ(render(select.value(2)), "real:2.5");
    EXPECT_EQ(render(select.value(3)), "NULL");
    ASSERT_TRUE(select.step());
    EXPECT_FALSE(select.step());
    EXPECT_FALSE(select.step()) << "a finished statement stays finished until reset";
    // reset rewinds the finished SELECT, so the next step yields the first row again.
    select.reset();
    EXPECT_TRUE(select.step());
}

// A double-quoted name that matches no column must be an error. SQLite on its own would fall back
// to treating it as a string literal.
TEST_F(StatementTest, DoubleQuotedUnknownNameIsAnIdentifierNotAString) {
    EXPECT_EQ(failure([&] { scalar("SELECT \"abc\" FROM DUAL"); }),
              "ORA-00904: \"abc\": invalid identifier");
}

// SYSDATE is read once per execution: moving the server's clock between two rows of one
// statement changes nothing until the statement runs again.
TEST_F(StatementTest, SysdateIsOneInstantPerExecution) {
    // Sets the offset to zero so the later two-day shift is measured from plain local time. FORMA
    // is empty here, so only the two DUAL branches produce rows.
    connection->setClockOffset(0);
    Statement statement(*connection,
                        "SELECT SYSDATE, SYSDATE FROM NORVA_PDV.FORMA UNION ALL "
                        "SELECT SYSDATE, SYSDATE FROM DUAL UNION ALL "
                        "SELECT SYSDATE, SYSDATE FROM DUAL");
    // SYSDATE is supplied internally and never appears as a parameter the caller must bind.
    EXPECT_TRUE(statement.parameterNames().empty());
    ASSERT_TRUE(statement.step());
    const QString first = statement.value(0).toString();
    EXPECT_EQ(statement.value(1).toString(), first);
    // Moves the clock two days ahead between the first and second rows of the same execution. The
    // second row must still show the first row's instant.
    connection->setClockOffset(2 * 86400);
    ASSERT_TRUE(statement.step());
    EXPECT_EQ(statement.value(0).toString(), first);

    // Re-executing reads the clock again. The gap is at least the two days set, and under three
    // days once the time spent running the test is allowed for.
    statement.reset();
    ASSERT_TRUE(statement.step());
    const QDateTime moved =
        QDateTime::fromString(statement.value(0).toString(), "yyyy-MM-dd HH:mm:ss");
    const QDateTime before = QDateTime::fromString(first, "yyyy-MM-dd HH:mm:ss");
    EXPECT_GE(before.secsTo(moved), 2 * 86400);
    EXPECT_LT(before.secsTo(moved), 3 * 86400);
}

// An offset of -3600 puts SYSDATE one hour behind local time. The ±60 seconds absorb the time the
// test takes and SYSDATE's whole-second precision. TRUNC keeps the date and renders midnight.
TEST_F(StatementTest, SysdateIsLocalTimePlusTheServerOffset) {
    connection->setClockOffset(-3600);
    const QDateTime sysdate =
        QDateTime::fromString(scalar("SELECT SYSDATE FROM DUAL").toString(), "yyyy-MM-dd HH:mm:ss");
    const qint64 behind = sysdate.secsTo(QDateTime::currentDateTime());
    EXPECT_GE(behind, 3600 - 60);
    EXPECT_LE(behind, 3600 + 60);
    EXPECT_EQ(render(scalar("SELECT TRUNC(SYSDATE) FROM DUAL")),
              "text:" + sysdate.date().toString("yyyy-MM-dd 00:00:00").toStdString());
}

// Both inserts bind :ID and :ID2 to 1, so the second one violates the key. The first insert is
// undone with it, and no transaction is left open afterwards.
TEST_F(StatementTest, BlockRunsAsOneUnit) {
    Statement block(*connection,
                    "BEGIN\n"
                    "  INSERT INTO NORVA_PDV.FORMA (ID, NOME) VALUES (:ID, :NOME);\n"
                    "  INSERT INTO NORVA_PDV.FORMA (ID, NOME) VALUES (:ID2, :NOME);\n"
                    "END;");
    // Names from both inner statements are collected in first-appearance order, with NOME listed
    // once.
    EXPECT_EQ(block.parameterNames(), (std::vector<std::string>{"ID", "NOME", "ID2"}));
    block.bind("ID", 1);
    block.bind("ID2", 1);
    block.bind("NOME", "Pix");
    EXPECT_EQ(failure([&] { block.step(); }), "ORA-00001: unique constraint (FORMA.ID) violated");
    EXPECT_EQ(rows(), 0) << "the failing second statement undoes the first";
    EXPECT_FALSE(connection->inTransaction());

    // Bindings outlive the failed step, so only ID2 needs a new value. A block returns no rows, so
    // step gives false even when it succeeds.
    block.bind("ID2", 2);
    EXPECT_FALSE(block.step());
    EXPECT_EQ(rows(), 2);
}

// A failing block takes back its own work only, as a failing statement does on the server.
TEST_F(StatementTest, FailingBlockKeepsTheTransactionsEarlierWork) {
    // Inside an explicit transaction the failing block undoes its own two inserts only. Row 1,
    // inserted earlier in the same transaction, survives and the transaction stays open for the
    // commit.
    connection->begin();
    connection->execute("INSERT INTO NORVA_PDV.FORMA (ID) VALUES (1)");
    EXPECT_THROW(connection->execute("BEGIN INSERT INTO NORVA_PDV.FORMA (ID) VALUES (2); "
                                     "INSERT INTO NORVA_PDV.FORMA (ID) VALUES (1); END;"),
                 Error);
    EXPECT_TRUE(connection->inTransaction());
    EXPECT_EQ(rows(), 1);
    connection->commit();
    EXPECT_EQ(rows(), 1);
}

// "x = DECODE(:p, 0, x, :p)" is rewritten for the index; written "x = (DECODE(...))" it is left
// as it is, so the two must pick the same rows for every kind of :p and of stored value.
TEST_F(StatementTest, OptionalFilterKeepsItsMeaning) {
    // SQLite columns accept any storage class, so N and T both hold integers, reals, text, NULL
    // and a blob. This lets the two filter forms be compared against every kind of stored value.
    connection->executeNative("CREATE TABLE NORVA_PDV.MISTO(ID INTEGER, N NUMBER, T VARCHAR2(9))");
    connection->executeNative(
        "INSERT INTO NORVA_PDV.MISTO VALUES (1, 0, '0'), (2, 2, '2'), (3, NULL, NULL),"
        " (4, -5.5, ' a'), (5, 'abc', '!x'), (6, x'00', x'00'), (7, 2.0, 'zz')");
    // Returns the matching IDs in order, each followed by a space, so two results can be compared
    // as plain strings.
    const auto ids = [&](const std::string& condition, const QVariant& p) {
        Statement statement(*connection,
                            "SELECT ID FROM NORVA_PDV.MISTO WHERE " + condition + " ORDER BY ID");
        statement.bind("P", p);
        std::string out;
        while (statement.step()) {
            out += statement.value(0).toString().toStdString() + " ";
        }
        return out;
    };
    // Covers zero as a real, an integer and text; the values 2 and -5.5 as numbers and as text;
    // NULL; the empty string; and text that matches no stored value.
    const QVariant values[] = {0.0,          0,           QString("0"),   2.0,
                               QString("2"), -5.5,        QString("abc"), QString(" a"),
                               QVariant(),   QString(""), QString("x")};
    for (const char* column : {"N", "T"}) {
        const std::string name(column);
        for (const QVariant& p : values) {
            // The parenthesised DECODE is left untranslated and serves as the reference for the
            // rewritten form.
            EXPECT_EQ(ids(name + " = DECODE(:P, 0, " + name + ", :P)", p),
                      ids(name + " = (DECODE(:P, 0, " + name + ", :P))", p))
                << column << " with " << render(p);
        }
    }
    // With :P = 0.0 the filter means N = N, which drops only row 3, whose N is NULL, giving "1 2 4
    // 5 6 7 ".
    EXPECT_EQ(ids("N = DECODE(:P, 0, N, :P)", 0.0), "1 2 4 5 6 7 ");
}

// Goes below Statement: it takes the translator's first SQLite statement and asks SQLite for its
// query plan through the raw handle. Column 3 of each EXPLAIN QUERY PLAN row is the step's
// description. The rewritten optional filter must let SQLite search F by the ID key's index
// instead of scanning.
TEST_F(StatementTest, OptionalFilterOnAKeyLooksTheKeyUp) {
    const auto translation = connection->translator().translate(
        "SELECT NOME FROM NORVA_PDV.FORMA F WHERE F.ID = DECODE(:P, 0, F.ID, :P)");
    sqlite3_stmt* explain = nullptr;
    const std::string text = "EXPLAIN QUERY PLAN " + translation->statements.front();
    ASSERT_EQ(sqlite3_prepare_v2(connection->handle(), text.c_str(), -1, &explain, nullptr),
              SQLITE_OK);
    std::string steps;
    while (sqlite3_step(explain) == SQLITE_ROW) {
        steps += reinterpret_cast<const char*>(sqlite3_column_text(explain, 3));
        steps += "\n";
    }
    // Finalized before the EXPECTs so the plan statement is released even when they fail.
    sqlite3_finalize(explain);
    EXPECT_NE(steps.find("SEARCH F USING INDEX"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("SCAN F"), std::string::npos) << steps;
}

// Statements of the same text share what was prepared; each one still starts from scratch.
TEST_F(StatementTest, AStatementOfTheSameTextStartsAfresh) {
    // The first statement is destroyed while still holding ID = 2 and part-way through its rows. A
    // new statement with the same text starts with :ID unbound, which is NULL, so ":ID IS NULL" is
    // true and both rows come back in order.
    connection->executeNative(
        "INSERT INTO NORVA_PDV.FORMA (ID, NOME) VALUES (1, 'um'), (2, 'dois')");
    const char* text =
        "SELECT NVL(NOME, 'nenhum') FROM NORVA_PDV.FORMA WHERE ID = :ID OR :ID IS NULL";
    {
        Statement first(*connection, text);
        first.bind("ID", 2);
        ASSERT_TRUE(first.step());  // left in the middle of its rows
        EXPECT_EQ(render(first.value(0)), "text:dois");
    }
    Statement again(*connection, text);
    std::string rows;
    while (again.step()) {
        rows += render(again.value(0)) + " ";
    }
    EXPECT_EQ(rows, "text:um text:dois ");
    // Prepared while "again" is still alive, so two statements of one text exist at the same time
    // with independent bindings.
    Statement meanwhile(*connection, text);  // the same text twice at once
    meanwhile.bind("ID", 1);
    ASSERT_TRUE(meanwhile.step());
    EXPECT_EQ(render(meanwhile.value(0)), "text:um");
    // Two statements in one text are rejected as ORA-00933. The identical second attempt checks
    // that a text that failed once fails the same way when it is prepared again.
    EXPECT_EQ(
        failure([&] { Statement bad(*connection, "SELECT 1 FROM DUAL; SELECT 2 FROM DUAL"); }),
        "ORA-00933: SQL command not properly ended");
    EXPECT_EQ(
        failure([&] { Statement bad(*connection, "SELECT 1 FROM DUAL; SELECT 2 FROM DUAL"); }),
        "ORA-00933: SQL command not properly ended");
}

}  // namespace
}  // namespace oracle::testing
