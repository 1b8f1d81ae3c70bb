// Each function against what the server answers for the same call.
#include "oracle_fixture.h"

namespace oracle::testing {
namespace {

// The expected text is either render()'s "type:value" or NULL, or, in expectErrors, the full
// failure message.
struct Case {
    const char* sql;
    const char* expected;  // as render() writes it
};

class FunctionsTest : public OracleTest {
protected:
    // EXPECT rather than ASSERT, so one run reports every failing case in the table along with its
    // SQL.
    void expectAll(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(render(scalar(c.sql)), c.expected) << c.sql;
        }
    }
    void expectErrors(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(failure([&] { scalar(c.sql); }), c.expected) << c.sql;
        }
    }
};

// The result keeps the type of the argument chosen: NVL(1, 2) is int:1, and two NULLs stay NULL.
TEST_F(FunctionsTest, Nvl) {
    expectAll({
        {"SELECT NVL(NULL, 'x') FROM DUAL", "text:x"},
        {"SELECT NVL('a', 'x') FROM DUAL", "text:a"},
        {"SELECT NVL(1, 2) FROM DUAL", "int:1"},
        {"SELECT NVL(NULL, NULL) FROM DUAL", "NULL"},
    });
}

// Unlike =, DECODE matches NULL with NULL. A number and text are compared as numbers ('0' with 0,
// 1 with '1.0', 2.5 with 2.50), text with text compares case by case, and with no match and no
// default the result is NULL.
TEST_F(FunctionsTest, DecodeMatchesNullAndComparesNumbersAsNumbers) {
    expectAll({
        {"SELECT DECODE(1, 1, 'one', 2, 'two', 'other') FROM DUAL", "text:one"},
        {"SELECT DECODE(2, 1, 'one', 2, 'two', 'other') FROM DUAL", "text:two"},
        {"SELECT DECODE(3, 1, 'one', 2, 'two', 'other') FROM DUAL", "text:other"},
        {"SELECT DECODE(3, 1, 'one') FROM DUAL", "NULL"},
        {"SELECT DECODE(NULL, NULL, 'null', 'not null') FROM DUAL", "text:null"},
        {"SELECT DECODE(1, NULL, 'null', 'not null') FROM DUAL", "text:not null"},
        {"SELECT DECODE('0', 0, 'zero', 'other') FROM DUAL", "text:zero"},
        {"SELECT DECODE(1, '1.0', 'one', 'other') FROM DUAL", "text:one"},
        {"SELECT DECODE(2.5, 2.50, 'same', 'other') FROM DUAL", "text:same"},
        {"SELECT DECODE('A', 'a', 'lower', 'A', 'upper') FROM DUAL", "text:upper"},
        {"SELECT DECODE('x', 'y', 1, 0) FROM DUAL", "int:0"},
    });
    // A bound real against an integer literal, as the screens compare flags.
    EXPECT_EQ(render(scalar("SELECT DECODE(:V, 0, 'zero', 'other') FROM DUAL", {{"V", 0.0}})),
              "text:zero");
}

// Lengths count characters, not bytes: 'ção' has 3, so two dots reach 5, and 'ação' cut to 2 is
// 'aç'. A padding of 'xy' repeats and is cut, as in 'ab' + 'xyxyx'. 4.9 truncates to 4, and a
// number is padded as text ('5' becomes '500'). A zero, negative or NULL length gives NULL.
TEST_F(FunctionsTest, RpadCountsCharacters) {
    expectAll({
        {"SELECT RPAD('abc', 5) FROM DUAL", "text:abc  "},
        {"SELECT RPAD('abc', 5, '*') FROM DUAL", "text:abc**"},
        {"SELECT RPAD('ab', 7, 'xy') FROM DUAL", "text:abxyxyx"},
        {"SELECT RPAD('abcdef', 3) FROM DUAL", "text:abc"},
        {"SELECT RPAD('ção', 5, '.') FROM DUAL", "text:ção.."},
        {"SELECT RPAD('ação', 2) FROM DUAL", "text:aç"},
        {"SELECT RPAD('abc', 4.9) FROM DUAL", "text:abc "},
        {"SELECT RPAD(5, 3, '0') FROM DUAL", "text:500"},
        {"SELECT RPAD('abc', 0) FROM DUAL", "NULL"},
        {"SELECT RPAD('abc', -1) FROM DUAL", "NULL"},
        {"SELECT RPAD('abc', NULL) FROM DUAL", "NULL"},
        {"SELECT RPAD(NULL, 3) FROM DUAL", "NULL"},
    });
}

// 'ç' takes two bytes in UTF-8, so 4,000 bytes hold 2,000 of them. 'a' plus 1,999 'ç' is 3,999
// bytes, one more would be 4,001, so it stops at 2,000 characters. Even the largest 64-bit length
// is capped at 4,000.
TEST_F(FunctionsTest, TextStopsAtTheServersLimit) {
    // RPAD cuts at 4,000 bytes, never inside a character; a longer || is refused.
    expectAll({
        {"SELECT LENGTH(RPAD('x', 100000000)) FROM DUAL", "int:4000"},
        {"SELECT LENGTH(RPAD('x', 9223372036854775807, 'ab')) FROM DUAL", "int:4000"},
        {"SELECT LENGTH(RPAD('ç', 4000, 'ç')) FROM DUAL", "int:2000"},
        {"SELECT LENGTH(RPAD('a', 4000, 'ç')) FROM DUAL", "int:2000"},
        {"SELECT LENGTH(RPAD('x', 4000) || '') FROM DUAL", "int:4000"},
    });
    // RPAD('x', 4000) is already 4,000 bytes, so one more byte from || exceeds the limit, while
    // appending '' above does not.
    expectErrors({
        {"SELECT RPAD('x', 4000) || 'y' FROM DUAL",
         "ORA-01489: result of string concatenation is too long"},
    });
}

// Start 0 counts as 1, and a negative start counts from the end: -3 on 'abcdef' is 'd', so two
// characters give 'de'. 2.9 and 1.5 truncate to 2 and 1, giving 'b'. Numbers become text first, so
// 0.5 is '.5'. Starting past either end, or a length of zero or less, gives NULL.
TEST_F(FunctionsTest, SubstrFollowsTheServer) {
    expectAll({
        {"SELECT SUBSTR('abcdef', 0, 2) FROM DUAL", "text:ab"},
        {"SELECT SUBSTR('abcdef', 1, 2) FROM DUAL", "text:ab"},
        {"SELECT SUBSTR('abcdef', 3) FROM DUAL", "text:cdef"},
        {"SELECT SUBSTR('abcdef', 5, 10) FROM DUAL", "text:ef"},
        {"SELECT SUBSTR('abcdef', -2) FROM DUAL", "text:ef"},
        {"SELECT SUBSTR('abcdef', -3, 2) FROM DUAL", "text:de"},
        {"SELECT SUBSTR('abcdef', 2.9, 1.5) FROM DUAL", "text:b"},
        {"SELECT SUBSTR('abcdef', 7) FROM DUAL", "NULL"},
        {"SELECT SUBSTR('abcdef', -7) FROM DUAL", "NULL"},
        {"SELECT SUBSTR('abcdef', 2, 0) FROM DUAL", "NULL"},
        {"SELECT SUBSTR('abcdef', 2, -1) FROM DUAL", "NULL"},
        {"SELECT SUBSTR(NULL, 1) FROM DUAL", "NULL"},
        {"SELECT SUBSTR('ação', 2, 2) FROM DUAL", "text:çã"},
        {"SELECT SUBSTR(12345, 2, 3) FROM DUAL", "text:234"},
        {"SELECT SUBSTR(0.5, 1, 2) FROM DUAL", "text:.5"},
    });
}

// SQLite's built-in upper and lower change only ASCII letters, so these cases check that accented
// letters fold too and that the function names are case-blind.
TEST_F(FunctionsTest, UpperAndLowerFoldAccentedLetters) {
    expectAll({
        {"SELECT UPPER('ção') FROM DUAL", "text:ÇÃO"},
        {"SELECT UPPER('água é Útil') FROM DUAL", "text:ÁGUA É ÚTIL"},
        {"SELECT LOWER('ÇÃO É') FROM DUAL", "text:ção é"},
        {"SELECT upper('abc') FROM DUAL", "text:ABC"},
        {"SELECT UPPER(NULL) FROM DUAL", "NULL"},
    });
}

// SQLite's own LIKE ignores ASCII case, while here case counts. '_' takes one character, so 'ção',
// which is three characters in four bytes, matches '_ão'. '%iss%ipp' fails because 'i' follows the
// last 'ipp'. Results come back as int 1 or 0, and NULL as NULL.
TEST_F(FunctionsTest, LikeIsCaseSensitiveAndCountsCharacters) {
    expectAll({
        {"SELECT 'abc' LIKE 'a%' FROM DUAL", "int:1"},
        {"SELECT 'Abc' LIKE 'a%' FROM DUAL", "int:0"},
        {"SELECT 'ÇÃO' LIKE 'ção' FROM DUAL", "int:0"},
        {"SELECT 'ção' LIKE '_ão' FROM DUAL", "int:1"},
        {"SELECT 'ção' LIKE '__o' FROM DUAL", "int:1"},
        {"SELECT 'abc' LIKE 'a_' FROM DUAL", "int:0"},
        {"SELECT 'abc' LIKE '%b%' FROM DUAL", "int:1"},
        {"SELECT 'mississippi' LIKE '%iss%ipp%' FROM DUAL", "int:1"},
        {"SELECT 'mississippi' LIKE '%iss%ipp' FROM DUAL", "int:0"},
        {"SELECT 'a%c' LIKE 'a\\%c' ESCAPE '\\' FROM DUAL", "int:1"},
        {"SELECT 'abc' LIKE 'a\\%c' ESCAPE '\\' FROM DUAL", "int:0"},
        {"SELECT 'abc' NOT LIKE 'A%' FROM DUAL", "int:1"},
        {"SELECT NULL LIKE 'a%' FROM DUAL", "NULL"},
    });
    // The escape character followed by 'b', which has no special meaning, gives ORA-01424, and an
    // escape of two characters gives ORA-01425.
    expectErrors({
        {"SELECT 'a' LIKE 'a\\b' ESCAPE '\\' FROM DUAL",
         "ORA-01424: missing or illegal character following the escape character"},
        {"SELECT 'a' LIKE 'a' ESCAPE 'xy' FROM DUAL",
         "ORA-01425: escape character must be character string of length 1"},
    });
}

// An index on the column must not bring back SQLite's case-blind LIKE optimisation.
TEST_F(FunctionsTest, LikeInWhereUsesTheOverride) {
    connection->executeNative(
        "CREATE TABLE NORVA.PESSOA(NOME VARCHAR2(40));"
        "CREATE INDEX NORVA.PESSOA_NOME ON PESSOA(NOME);"
        "INSERT INTO NORVA.PESSOA VALUES ('Ana'), ('ana'), ('ANA'), ('Bia')");
    // Of Ana, ana, ANA and Bia, only 'ana' starts with lowercase 'an', so the count is 1; once
    // UPPER folds them, the three spellings of Ana all match.
    EXPECT_EQ(render(scalar("SELECT COUNT(*) FROM NORVA.PESSOA WHERE NOME LIKE 'an%'")), "int:1");
    EXPECT_EQ(render(scalar("SELECT COUNT(*) FROM NORVA.PESSOA WHERE UPPER(NOME) LIKE 'AN%'")),
              "int:3");
}

// Numbers print with no leading zero (.5, -.5) and no trailing zeros (2.5, 3), and 1e20 prints in
// full digits. 0.1 + 0.2 prints as .3 even though the double sum is 0.30000000000000004.
// ORA_CONCAT is also called without FROM DUAL.
TEST_F(FunctionsTest, ConcatenationSkipsNullAndPrintsNumbersAsTheServer) {
    expectAll({
        {"SELECT 'a' || NULL FROM DUAL", "text:a"},
        {"SELECT NULL || NULL FROM DUAL", "NULL"},
        {"SELECT 'n=' || 5 FROM DUAL", "text:n=5"},
        {"SELECT ORA_CONCAT('a', NULL, 'b')", "text:ab"},
        {"SELECT ORA_CONCAT(0.5)", "text:.5"},
        {"SELECT ORA_CONCAT(-0.5)", "text:-.5"},
        {"SELECT ORA_CONCAT(2.50)", "text:2.5"},
        {"SELECT ORA_CONCAT(3.0)", "text:3"},
        {"SELECT ORA_CONCAT(-12)", "text:-12"},
        {"SELECT ORA_CONCAT(0.1 + 0.2)", "text:.3"},
        {"SELECT ORA_CONCAT(1234.5678)", "text:1234.5678"},
        {"SELECT ORA_CONCAT(0.001)", "text:.001"},
        {"SELECT ORA_CONCAT(1e20)", "text:100000000000000000000"},
    });
}

// Separators in the input need not match the format's ('/' is read against '-'), and without
// separators the digits are read by field width. A single-digit day or month is accepted, format
// letters may be lowercase, a missing time part reads as midnight, a number is read as its digits,
// and with no format an ISO date-time is read. Results render as text 'YYYY-MM-DD HH:MM:SS', and
// an empty string is NULL.
TEST_F(FunctionsTest, ToDateReadsTheFormatsInUse) {
    expectAll({
        {"SELECT TO_DATE('14/03/2024', 'DD/MM/YYYY') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE('14-03-2024', 'DD-MM-YYYY') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE('14/03/2024', 'DD-MM-YYYY') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE('14032024', 'DD/MM/YYYY') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE('1/3/2024', 'DD/MM/YYYY') FROM DUAL", "text:2024-03-01 00:00:00"},
        {"SELECT TO_DATE('29/02/2024', 'dd/mm/yyyy') FROM DUAL", "text:2024-02-29 00:00:00"},
        {"SELECT TO_DATE('14/03/2024 13:45:10', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL",
         "text:2024-03-14 13:45:10"},
        {"SELECT TO_DATE('14/03/2024', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL",
         "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE('2024-03-14', 'YYYY-MM-DD') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE('2024-03-14 08:05:00', 'YYYY-MM-DD HH24:MI:SS') FROM DUAL",
         "text:2024-03-14 08:05:00"},
        {"SELECT TO_DATE('20240314', 'YYYYMMDD') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE(20240314, 'YYYYMMDD') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TO_DATE('2024-03-14 08:05:00') FROM DUAL", "text:2024-03-14 08:05:00"},
        {"SELECT TO_DATE(NULL, 'DD/MM/YYYY') FROM DUAL", "NULL"},
        {"SELECT TO_DATE('', 'DD/MM/YYYY') FROM DUAL", "NULL"},
    });
    // A bound null string gives NULL too, the same as the literal cases.
    EXPECT_EQ(render(scalar("SELECT TO_DATE(:D, 'DD/MM/YYYY') FROM DUAL", {{"D", QString()}})),
              "NULL");
}

// Each kind of bad input has its own code: month 13, day 32 or 00, 31 February even in the leap
// year 2024, a letter inside a number, letters only, a time left over, a missing year, hour 24,
// and an unknown format element.
TEST_F(FunctionsTest, ToDateRaisesTheServersErrors) {
    expectErrors({
        {"SELECT TO_DATE('14/13/2024', 'DD/MM/YYYY') FROM DUAL", "ORA-01843: not a valid month"},
        {"SELECT TO_DATE('2024-03-14', 'DD/MM/YYYY') FROM DUAL", "ORA-01843: not a valid month"},
        {"SELECT TO_DATE('32/01/2024', 'DD/MM/YYYY') FROM DUAL",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"SELECT TO_DATE('00/01/2024', 'DD/MM/YYYY') FROM DUAL",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY') FROM DUAL",
         "ORA-01839: date not valid for month specified"},
        {"SELECT TO_DATE('1x/03/2024', 'DD/MM/YYYY') FROM DUAL",
         "ORA-01861: literal does not match format string"},
        {"SELECT TO_DATE('abc', 'DD/MM/YYYY') FROM DUAL",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"SELECT TO_DATE('14/03/2024 10:00', 'DD/MM/YYYY') FROM DUAL",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"SELECT TO_DATE('14/03', 'DD/MM/YYYY') FROM DUAL",
         "ORA-01840: input value not long enough for date format"},
        {"SELECT TO_DATE('14/03/2024 24:00:00', 'DD/MM/YYYY HH24:MI:SS') FROM DUAL",
         "ORA-01850: hour must be between 0 and 23"},
        {"SELECT TO_DATE('14/03/2024', 'DD/XX/YYYY') FROM DUAL",
         "ORA-01821: date format not recognized"},
    });
}

// Text that reads as a date is cut as a date, to the day unless a unit is given. 'year' works in
// lowercase, and 'Q' takes August back to 1 July, the start of its quarter. Numbers cut toward
// zero: -2.7 gives -2, '5.9' gives 5, and with -1 places -15 gives -10. Cutting to decimals
// returns the nearest double, so 1.1 renders as 1.1000000000000001, while cutting to zero or fewer
// places gives an int.
TEST_F(FunctionsTest, TruncTellsDatesFromNumbersByValue) {
    expectAll({
        {"SELECT TRUNC('2024-03-14 13:45:10') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TRUNC('2024-03-14') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TRUNC('2024-03-14 13:45:10', 'DD') FROM DUAL", "text:2024-03-14 00:00:00"},
        {"SELECT TRUNC('2024-03-14 13:45:10', 'MM') FROM DUAL", "text:2024-03-01 00:00:00"},
        {"SELECT TRUNC('2024-03-14 13:45:10', 'YYYY') FROM DUAL", "text:2024-01-01 00:00:00"},
        {"SELECT TRUNC('2024-03-14 13:45:10', 'year') FROM DUAL", "text:2024-01-01 00:00:00"},
        {"SELECT TRUNC('2024-08-14 13:45:10', 'Q') FROM DUAL", "text:2024-07-01 00:00:00"},
        {"SELECT TRUNC('2024-03-14 13:45:10', 'HH24') FROM DUAL", "text:2024-03-14 13:00:00"},
        {"SELECT TRUNC(TO_DATE('14/03/2024 10:00:00', 'DD/MM/YYYY HH24:MI:SS')) FROM DUAL",
         "text:2024-03-14 00:00:00"},
        {"SELECT TRUNC(2.7) FROM DUAL", "int:2"},
        {"SELECT TRUNC(-2.7) FROM DUAL", "int:-2"},
        {"SELECT TRUNC(5) FROM DUAL", "int:5"},
        {"SELECT TRUNC('5.9') FROM DUAL", "int:5"},
        {"SELECT TRUNC(1.15, 1) FROM DUAL", "real:1.1000000000000001"},
        {"SELECT TRUNC(-1.159, 2) FROM DUAL", "real:-1.1499999999999999"},
        {"SELECT TRUNC(1234.5, -2) FROM DUAL", "int:1200"},
        {"SELECT TRUNC(15, -1) FROM DUAL", "int:10"},
        {"SELECT TRUNC(-15, -1) FROM DUAL", "int:-10"},
        {"SELECT TRUNC(NULL) FROM DUAL", "NULL"},
    });
    // 'abc' is neither a date nor a number, so it gets ORA-01722, while an unknown unit on a valid
    // date gets ORA-01821.
    expectErrors({
        {"SELECT TRUNC('abc') FROM DUAL", "ORA-01722: invalid number"},
        {"SELECT TRUNC('2024-03-14', 'XX') FROM DUAL", "ORA-01821: date format not recognized"},
    });
}

}  // namespace
}  // namespace oracle::testing
