// Every statement the library runs, through `suitedb sql` on the demo suite, with the answer an
// Oracle server gives on the same data.

#include <gtest/gtest.h>

#include <regex>

#include "statement_cases.h"
#include "suitedb_runner.h"
#include "support/suite_fixture.h"

namespace {

using suitedbtest::Case;
using suitedbtest::Order;
using suitedbtest::Result;
using suitedbtest::Runner;
using suitedbtest::sortedRows;
using suitedbtest::Step;
using testsupport::TempSuite;

class Statements : public ::testing::TestWithParam<Case> {};

// Each case runs on a fresh demo suite, its steps in order.
TEST_P(Statements, AnswerAsOracleDoes) {
    const Runner suitedb;
    const TempSuite suite;
    const QString dir = QString::fromStdString(suite.dir().string());
    int number = 0;
    for (const Step& step : GetParam().steps) {
        const std::string where = "step " + std::to_string(++number);
        const Result result = suitedb.run(QStringList{"sql", dir} + step.options +
                                          QStringList{QString::fromStdString(step.statement)});
        if (step.fails) {
            EXPECT_EQ(result.exitCode, 1) << where;
            EXPECT_FALSE(result.err.empty()) << where;
            EXPECT_EQ(result.out, "") << where;
            continue;
        }
        EXPECT_EQ(result.exitCode, 0) << where << ": " << result.err;
        if (step.order == Order::Any) {
            EXPECT_EQ(sortedRows(result.out), sortedRows(step.expected)) << where;
        } else {
            EXPECT_EQ(result.out, step.expected) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Library, Statements, ::testing::ValuesIn(suitedbtest::statementCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(ServerStatements, ClockAndLogo) {
    const Runner suitedb;
    const TempSuite suite;
    const QString dir = QString::fromStdString(suite.dir().string());
    const Result clock = suitedb.run({"sql", dir, "SELECT SYSDATE \"Data\" FROM DUAL"});
    EXPECT_TRUE(std::regex_match(clock.out,
                                 std::regex("Data\n\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n")))
        << clock.out << clock.err;

    // Company 1's logo is a whole BMP file: "BM", then its size, 17334 bytes, little-endian.
    const Result logo = suitedb.run({"sql", dir,
                                     "SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA\n WHERE "
                                     "CODIGO_EMPRESA = NORVA.PKG_NORVA.GET_EMPRESA"});
    EXPECT_EQ(logo.out.substr(0, 21), "LOGOTIPO\n424DB6430000") << logo.err;
    EXPECT_EQ(logo.out.size(), std::string("LOGOTIPO\n").size() + 2 * 17334 + 1);
}

}  // namespace
