// pdv-guard, the guard headless: its exit codes and what it prints, on a demo suite.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>
#include <string>

#include "guard_fixture.h"
#include "simulatorprocess.h"
#include "support/program_runner.h"
#include "support/suite_fixture.h"

namespace pdvtest {
namespace {

using Result = testsupport::ProgramResult;

// Standard output expected when PDV 1 of company 1 has an open cash register: the online refusal
// text, then the PDV line, ending in a newline.
constexpr char kOnlinePdv1[] =
    "Operação não permitida! Já existe Caixa Aberto no PDV Online! Para alterar os dados é "
    "necessário que todos os \"Caixas\" estejam fechados!\nPDV: 1 Empresa:1\n";
// Standard output expected when the service of PDV 1 of company 2 is down.
constexpr char kServiceDownCompany2[] =
    "Operação não permitida! Webservice do PDV fora de operação! Para alterar os dados é "
    "necessário que o WebServie esteja Ativo!\nPDV: 1 Empresa:2\n";

/// A demo suite whose offline PDVs reach a simulated service, and pdv-guard run on it with a
/// settings file holding the suite's administrator password.
class PdvGuardTool : public ::testing::Test {
protected:
    QString suiteDir() const { return QString::fromStdString(suite_.dir().string()); }

    /// Points the demo's offline PDVs at a simulator answering `status`.
    void startService(const char* status) {
        // Port 0 lets the simulator pick a free port, which is read back through endpointOf.
        simulator_ = std::make_unique<testsupport::SimulatorProcess>(
            QStringList{"--port", "0", "--status", status});
        const Endpoint endpoint = endpointOf(*simulator_);
        auto db = suite_.connect();
        // Only host and URL are set. Every database check here expects an empty error text.
        ASSERT_EQ(testsupport::executeError(
                      *db,
                      "UPDATE NORVA_PDV.PDV SET WS_WSEPDV_HOST = :H, WS_WSEPDV_URL = :U"
                      " WHERE MODO_INTEGRACAO = 'OFFLINE'",
                      {{"H", endpoint.host}, {"U", endpoint.url}}),
                  "");
    }

    void closeCashRegisters() {
        auto db = suite_.connect();
        // Marks every opening closed, so no ONLINE PDV has an open cash register.
        ASSERT_EQ(testsupport::executeError(*db, "UPDATE NORVA_PDV.ABERTURA SET SITUACAO = 'F'"),
                  "");
    }

    Result run(const QStringList& arguments) const {
        // The PDV_GUARD name or the built path locates the program. SUITEDB_CONFIG points it at
        // the settings file that holds the administrator password.
        return testsupport::runProgram(testsupport::programPath("PDV_GUARD", PDV_GUARD_PATH),
                                       arguments,
                                       {{QStringLiteral("SUITEDB_CONFIG"), settings_.path()}});
    }

    // Each test gets a fresh demo suite.
    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Demo};
    testsupport::SettingsFile settings_;
    // Stays empty until startService runs, so only tests that start it may terminate it.
    std::unique_ptr<testsupport::SimulatorProcess> simulator_;
};

TEST_F(PdvGuardTool, PrintsTheMessageAndExits1WhenAChangeWouldBeRefused) {
    startService("true");
    // Exit 1, with the first refusal on stdout and nothing on stderr.
    Result result = run({"--suite", suiteDir()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out, kOnlinePdv1);
    EXPECT_EQ(result.err, "");

    // Company 2 sells offline with its service up and nothing pending.
    result = run({"--suite", suiteDir(), "--company", "2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");

    closeCashRegisters();
    result = run({"--suite", suiteDir()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");

    // With the simulator gone, the status check of company 2's PDV 1 (terminal 4) fails and now
    // refuses the change.
    simulator_->terminate();
    result = run({"--suite", suiteDir()});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out, kServiceDownCompany2);
}

TEST_F(PdvGuardTool, AllListsEveryPdvTheGuardWalksWithItsState) {
    startService("true");
    // --all prints one tab-separated row for each PDV walked, with its state. It still exits 1
    // because company 1 has an open cash register.
    Result result = run({"--suite", suiteDir(), "--all"});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.out,
              "company\tpdv\tterminal\tmode\tstate\n"
              "1\t1\t1\tONLINE\topen cash register\n"
              "1\t2\t2\tONLINE\tfree\n"
              "2\t1\t4\tOFFLINE\tfree\n"
              "2\t2\t5\tOFFLINE\tfree\n"
              "3\t1\t7\tONLINE\tfree\n");

    // A coupon of PDV 5 that no closing covers; PDV 4's service stops answering true.
    simulator_->terminate();
    auto db = suite_.connect();
    ASSERT_EQ(testsupport::executeError(
                  *db,
                  "INSERT INTO NORVA_PDV.CUPOM (SEQUENCIAL_PDV, CRIACAO_DATA, ID_CUPOM_OFFLINE)"
                  " VALUES (5, TO_DATE('2024-03-16 10:00:00', 'YYYY-MM-DD HH24:MI:SS'), 50003)"),
              "");
    // The first simulator was terminated, so two new ones give PDV 4 a false answer and PDV 5 a
    // true one.
    testsupport::SimulatorProcess falseFor4({"--port", "0", "--status", "false"});
    testsupport::SimulatorProcess trueFor5({"--port", "0", "--status", "true"});
    const Endpoint e4 = endpointOf(falseFor4);
    const Endpoint e5 = endpointOf(trueFor5);
    // DECODE gives sequential 4 the host H4 and the other listed PDV the host H5, leaving the URLs
    // as they were.
    ASSERT_EQ(testsupport::executeError(
                  *db,
                  "UPDATE NORVA_PDV.PDV SET WS_WSEPDV_HOST = DECODE(SEQUENCIAL_PDV, 4, :H4, :H5)"
                  " WHERE SEQUENCIAL_PDV IN (4, 5)",
                  {{"H4", e4.host}, {"H5", e5.host}}),
              "");
    result = run({"--suite", suiteDir(), "--all", "--company", "2"});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // With --all both PDVs are listed even though the first already blocks, whereas the plain run
    // prints only the first refusal.
    EXPECT_EQ(result.out,
              "company\tpdv\tterminal\tmode\tstate\n"
              "2\t1\t4\tOFFLINE\tservice down\n"
              "2\t2\t5\tOFFLINE\tpending coupons\n");

    result = run({"--suite", suiteDir(), "--all", "--company", "3"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "company\tpdv\tterminal\tmode\tstate\n3\t1\t7\tONLINE\tfree\n");
}

TEST_F(PdvGuardTool, WrongCommandLinesExit2AndFailuresExit3) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* err;  // what stderr must hold
    };
    // A directory under the suite that does not exist.
    const QString missing = suiteDir() + "/nao-existe";
    for (const Case& c : {
             // Exit 2 for command lines that cannot be used; exit 3 when the run itself fails,
             // here on a missing suite.
             Case{{}, 2, "--suite DIR is missing"},
             Case{{"--suite"}, 2, "--suite needs a value"},
             Case{{"--suite", suiteDir(), "--company", "dois"}, 2, "--company needs"},
             Case{{"--suite", suiteDir(), "--company", "nan"}, 2, "usage: pdv-guard"},
             Case{{"--suite", suiteDir(), "--company", "inf"}, 2, "--company needs"},
             Case{{"--suite", suiteDir(), "--company", "1.5"}, 2, "--company needs"},
             Case{{"--suite", suiteDir(), "--company", "-1"}, 2, "--company needs"},
             Case{{"--suite", suiteDir(), "--verbose"}, 2, "unknown argument"},
             Case{{"--suite", missing}, 3, "pdv-guard: "},
         }) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // Each case needs only its fragment to appear somewhere in stderr.
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }

    QFile file(settings_.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Overwrites the settings with a wrong administrator password.
    file.write("administrator_password = outra-senha\n");
    file.close();
    const Result wrong = run({"--suite", suiteDir()});
    EXPECT_EQ(wrong.exitCode, 3);
    // Oracle's logon-denied error must reach stderr, with exit 3.
    EXPECT_NE(wrong.err.find("ORA-01017"), std::string::npos) << wrong.err;
}

}  // namespace
}  // namespace pdvtest
