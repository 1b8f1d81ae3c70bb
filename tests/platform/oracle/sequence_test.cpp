#include <sqlite3.h>

#include "oracle_fixture.h"
#include "platform/oracle/sequence.h"

namespace oracle::testing {
namespace {

class SequenceTest : public OracleTest {
protected:
    SequenceTest() {
        createSequence(*connection, "NORVA_PDV", "SEQ_FORMA", 10);
        connection->executeNative(
            "CREATE TABLE NORVA_PDV.ITEM(ID NUMBER PRIMARY KEY, NOME VARCHAR2(10));"
            "INSERT INTO NORVA_PDV.ITEM VALUES (1, 'a'), (2, 'b'), (3, 'c')");
    }

    std::vector<qint64> nextValuesPerRow() {
        Statement statement(*connection,
                            "SELECT NORVA_PDV.SEQ_FORMA.NEXTVAL FROM NORVA_PDV.ITEM ORDER BY ID");
        std::vector<qint64> values;
        while (statement.step()) {
            values.push_back(statement.value(0).toLongLong());
        }
        return values;
    }
    // What a second session sees: only committed values.
    qint64 nextValueInAnotherSession() {
        const auto other = Connection::open(options(false));
        return scalarOn(*other, "SELECT NORVA_PDV.SEQ_FORMA.NEXTVAL FROM DUAL").toLongLong();
    }
};

TEST_F(SequenceTest, StartsWhereCreatedAndGivesOneValuePerRow) {
    EXPECT_EQ(scalar("SELECT NORVA_PDV.SEQ_FORMA.NEXTVAL FROM DUAL").toLongLong(), 10);
    EXPECT_EQ(nextValuesPerRow(), (std::vector<qint64>{11, 12, 13}));
}

TEST_F(SequenceTest, ValuesTakenInAutocommitSelectAreCommitted) {
    EXPECT_EQ(nextValuesPerRow(), (std::vector<qint64>{10, 11, 12}));
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(nextValueInAnotherSession(), 13);
}

TEST_F(SequenceTest, WorksInsideATransactionAndInAnInsert) {
    connection->begin();
    connection->execute(
        "INSERT INTO NORVA_PDV.ITEM (ID, NOME) "
        "SELECT NORVA_PDV.SEQ_FORMA.NEXTVAL, NOME FROM NORVA_PDV.ITEM");
    connection->commit();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NORVA_PDV.ITEM WHERE ID BETWEEN 10 AND 12").toInt(), 3);
    EXPECT_EQ(nextValueInAnotherSession(), 13);
}

// One value per row, however often the row names NEXTVAL; the next row has its own.
TEST_F(SequenceTest, NextvalTwiceInARowIsOneValue) {
    Statement select(*connection,
                     "SELECT NORVA_PDV.SEQ_FORMA.NEXTVAL, NORVA_PDV.SEQ_FORMA.NEXTVAL "
                     "FROM NORVA_PDV.ITEM ORDER BY ID");
    std::vector<std::pair<qint64, qint64>> rows;
    while (select.step()) {
        rows.emplace_back(select.value(0).toLongLong(), select.value(1).toLongLong());
    }
    EXPECT_EQ(rows, (std::vector<std::pair<qint64, qint64>>{{10, 10}, {11, 11}, {12, 12}}));
    connection->execute(
        "INSERT INTO NORVA_PDV.ITEM (ID, NOME) "
        "VALUES (NORVA_PDV.SEQ_FORMA.NEXTVAL, NORVA_PDV.SEQ_FORMA.NEXTVAL)");
    EXPECT_EQ(render(scalar("SELECT NOME FROM NORVA_PDV.ITEM WHERE ID = 13")), "text:13");
}

// A rolled-back value is not handed out again, in this session or another; the highest value
// handed out lives in a file of the suite's owner only.
TEST_F(SequenceTest, ARolledBackValueIsNotHandedOutAgain) {
    for (qint64 expected : {10, 11}) {
        connection->begin();
        EXPECT_EQ(scalar("SELECT NORVA_PDV.SEQ_FORMA.NEXTVAL FROM DUAL").toLongLong(), expected);
        connection->rollback();
    }
    EXPECT_EQ(nextValueInAnotherSession(), 12);
    EXPECT_EQ(std::filesystem::status(path("sequences.db")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A suite made before the marks were kept goes on from its sequence rows.
TEST_F(SequenceTest, ASuiteWithoutMarksGoesOnFromItsRows) {
    connection->executeNative("UPDATE NORVA_PDV.SYS_SEQUENCE SET LAST_VALUE = 41");
    EXPECT_FALSE(std::filesystem::exists(path("sequences.db")));
    EXPECT_EQ(scalar("SELECT NORVA_PDV.SEQ_FORMA.NEXTVAL FROM DUAL").toLongLong(), 42);
}

TEST_F(SequenceTest, UnknownSequenceIsReported) {
    const std::string missing = "ORA-02289: sequence does not exist";
    EXPECT_EQ(failure([&] { scalar("SELECT NORVA_PDV.SEQ_NOPE.NEXTVAL FROM DUAL"); }), missing);
    // NORVA has no sequence table at all; NOPE is no schema.
    EXPECT_EQ(failure([&] { scalar("SELECT ORA_NEXTVAL('NORVA', 'SEQ_FORMA')"); }), missing);
    EXPECT_EQ(failure([&] { scalar("SELECT ORA_NEXTVAL('NOPE', 'SEQ_FORMA')"); }), missing);
    EXPECT_EQ(failure([&] { createSequence(*connection, "NORVA_PDV", "seq_forma"); }),
              "ORA-00955: name is already used by an existing object");
}

}  // namespace
}  // namespace oracle::testing
