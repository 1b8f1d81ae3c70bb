/*
 * Runs the external SOAP simulator program through SimulatorProcess and calls it with the real
 * client, by WSDL or by direct URL. Parameterised suites cover answer statuses, exact matching of
 * service and port names and refused command lines. Single tests cover faults, delays, hangs,
 * several terminals served at once, port ranges, shutdown and a port already in use. Outcomes come
 * from the fixture's call helper. The multi-terminal test drives SoapCall objects directly,
 * waiting on one while the others run.
 */
#include <QPointer>
#include <QProcess>
#include <QTcpServer>
#include <random>

#include "platform/soap/soapcall.h"
#include "soap_fixture.h"
#include "simulatorprocess.h"

namespace soaptest {
namespace {

using soap::ErrorKind;
using testsupport::SimulatorProcess;

class Simulator : public SoapTest {};

const QString service = QStringLiteral("IsDMservice");
const QString portName = QStringLiteral("IsDMPort");

// Exactly one of value and error is set per case.
struct StatusCase {
    const char* status;
    std::optional<bool> value;
    std::optional<ErrorKind> error;
    friend void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.status; }
};

class SimulatorStatus : public Simulator, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SimulatorStatus, AnswersThroughItsOwnWsdl) {
    // With "--port 0" the test names no port and takes the URLs from sim.
    SimulatorProcess sim({"--port", "0", "--status", GetParam().status});
    auto client = wsdlClient(sim.wsdlUrl(), service, portName, patientLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.value, GetParam().value) << outcome.message.toStdString();
    EXPECT_EQ(outcome.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Statuses, SimulatorStatus,
                         ::testing::Values(StatusCase{"true", true, std::nullopt},
                                           StatusCase{"false", false, std::nullopt},
                                           StatusCase{"fault", std::nullopt, ErrorKind::Fault}),
                         [](const auto& info) { return std::string(info.param.status); });

TEST_F(Simulator, FaultCarriesTheServicesFaultString) {
    SimulatorProcess sim({"--port", "0", "--status", "fault"});
    // A direct URL skips the WSDL, so only the SOAP exchange is tested.
    auto client = urlClient(sim.soapUrl(), patientLimits());
    const Outcome outcome = call(*client);
    ASSERT_EQ(outcome.error, ErrorKind::Fault);
    // The fault string has non-ASCII characters, so it also checks the answer's decoding.
    EXPECT_EQ(outcome.faultString, QStringLiteral("Serviço indisponível"));
    EXPECT_EQ(outcome.faultCode, QStringLiteral("SOAP-ENV:Server"));
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("Serviço indisponível")))
        << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("IsDM.statusWS")))
        << outcome.message.toStdString();
}

TEST_F(Simulator, DelayedAnswerWithinTheTimeOutArrives) {
    // Expects patientLimits to allow a 200 ms delay.
    SimulatorProcess sim({"--port", "0", "--status", "false", "--delay-ms", "200"});
    auto client = wsdlClient(sim.wsdlUrl(), service, portName, patientLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.value, false) << outcome.message.toStdString();
}

TEST_F(Simulator, HangingServiceEndsInATimeOut) {
    SimulatorProcess sim({"--port", "0", "--status", "hang"});
    // shortLimits keeps the wait for the hanging service short.
    auto client = wsdlClient(sim.wsdlUrl(), service, portName, shortLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::Timeout) << outcome.message.toStdString();
    // The WSDL came; the call to the address it names did not.
    EXPECT_TRUE(outcome.message.contains(sim.soapUrl())) << outcome.message.toStdString();
}

struct NamesCase {
    const char* service;
    const char* port;
    bool found;
    friend void PrintTo(const NamesCase& c, std::ostream* out) {
        *out << '"' << c.service << "\" \"" << c.port << '"';
    }
};

class SimulatorWsdlNames : public Simulator, public ::testing::WithParamInterface<NamesCase> {};

// Service and port names must match exactly: case and a trailing blank count.
TEST_P(SimulatorWsdlNames, MatchExactly) {
    SimulatorProcess sim({"--port", "0"});
    auto client = wsdlClient(sim.wsdlUrl(), QString::fromLatin1(GetParam().service),
                             QString::fromLatin1(GetParam().port), patientLimits());
    const Outcome outcome = call(*client);
    if (GetParam().found) {
        EXPECT_EQ(outcome.value, true) << outcome.message.toStdString();
    } else {
        // A name that does not match is a Wsdl error whose message names the requested service.
        EXPECT_EQ(outcome.error, ErrorKind::Wsdl) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QString::fromLatin1(GetParam().service)))
            << outcome.message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Names, SimulatorWsdlNames,
                         ::testing::Values(NamesCase{"IsDMservice", "IsDMPort", true},
                                           NamesCase{"isdmservice", "IsDMPort", false},
                                           NamesCase{"IsDMService", "IsDMPort", false},
                                           NamesCase{"IsDMservice", "isdmport", false},
                                           NamesCase{"IsDMservice", "IsDMport", false},
                                           NamesCase{"IsDMservice ", "IsDMPort", false}),
                         [](const auto& info) {
                             // Names come from the index, since the service strings hold
                             // characters gtest names do not allow, such as a blank.
                             return std::to_string(info.index) +
                                    (info.param.found ? "_exact" : "_other");
                         });

TEST_F(Simulator, ManyTerminalsAnswerConcurrentlyOnOneThread) {
    // Terminals are indexed 0 to 3 in the order given. Terminal 2 hangs and terminal 3 answers
    // with a fault.
    SimulatorProcess sim({"--terminal", "0:true:300", "--terminal", "0:false", "--terminal",
                          "0:hang", "--terminal", "0:fault:100"},
                         4);
    std::vector<std::unique_ptr<soap::HttpClient>> clients;
    std::vector<soap::SoapCall*> calls;
    for (int terminal = 0; terminal < 4; ++terminal) {
        clients.push_back(wsdlClient(sim.wsdlUrl(terminal), service, portName, patientLimits()));
        // call returns a SoapCall without blocking, so all four are in flight before any wait.
        calls.push_back(clients.back()->call(QStringLiteral("IsDM"), QStringLiteral("statusWS")));
    }
    int hangFinished = 0;
    // Counts finished signals of the hanging call, to check that abort emits exactly one.
    QObject::connect(calls[2], &soap::SoapCall::finished, [&hangFinished] { ++hangFinished; });

    // Waiting for one lets the others run meanwhile.
    calls[1]->waitForFinished();
    // false for terminal 1, true for terminal 0, and a SoapFault from result() for terminal 3.
    EXPECT_FALSE(calls[1]->result());
    calls[0]->waitForFinished();
    EXPECT_TRUE(calls[0]->result());
    calls[3]->waitForFinished();
    EXPECT_THROW(calls[3]->result(), soap::SoapFault);

    // Still running after the others finished, because terminal 2 never answers.
    EXPECT_FALSE(calls[2]->isFinished());
    calls[2]->abort();
    // abort finishes the call at once and emits finished, as hangFinished shows.
    EXPECT_TRUE(calls[2]->isFinished());
    EXPECT_EQ(hangFinished, 1);
    try {
        calls[2]->result();
        ADD_FAILURE() << "an aborted call has no result";
    } catch (const soap::SoapError& error) {
        // result() on an aborted call throws with kind Aborted.
        EXPECT_EQ(error.kind(), ErrorKind::Aborted);
    }
}

TEST_F(Simulator, PortRangeStandsForManyTerminals) {
    // A free range cannot be reserved; try a few random ones.
    std::mt19937 random(std::random_device{}());
    // The upper bound keeps first + 2 below the largest port number, 65535.
    std::uniform_int_distribution<int> base(20000, 60000);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int first = base(random);
        const QString range = QStringLiteral("%1-%2").arg(first).arg(first + 2);
        std::unique_ptr<SimulatorProcess> sim;
        try {
            sim = std::make_unique<SimulatorProcess>(
                QStringList{"--ports", range, "--status", "false"}, 3);
        } catch (const std::runtime_error&) {
            // The constructor throws when the simulator cannot start, so another range is tried.
            continue;  // a port of the range was taken
        }
        // Terminal 0 takes the range's first port and terminal 2 its last.
        EXPECT_EQ(sim->port(0), first);
        EXPECT_EQ(sim->port(2), first + 2);
        auto client = wsdlClient(sim->wsdlUrl(2), service, portName, patientLimits());
        const Outcome outcome = call(*client);
        EXPECT_EQ(outcome.value, false) << outcome.message.toStdString();
        // One working range is enough. The test skips only after ten failed attempts.
        return;
    }
    GTEST_SKIP() << "no free range of three ports found";
}

TEST_F(Simulator, RefusesARequestWhoseSoapActionDoesNotMatch) {
    SimulatorProcess sim({"--port", "0"});
    auto client = urlClient(sim.soapUrl(), patientLimits());
    const Outcome outcome = call(*client, QStringLiteral("Elsewhere"));
    // A Fault rather than a Network or Usage error shows the simulator read the request and
    // refused it.
    EXPECT_EQ(outcome.error, ErrorKind::Fault) << outcome.message.toStdString();
}

TEST_F(Simulator, ExitsCleanlyOnSigterm) {
    SimulatorProcess sim({"--port", "0"});
    sim.terminate();
    // A normal exit with code 0 shows the process handled the signal and quit rather than being
    // killed.
    EXPECT_EQ(sim.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.process().exitCode(), 0);
}

class SimulatorArguments : public Simulator, public ::testing::WithParamInterface<QStringList> {};

TEST_P(SimulatorArguments, WrongOnesAreRefusedWithAMessage) {
    QProcess process;
    process.start(SimulatorProcess::program(), GetParam());
    // A 30-second bound, so a simulator that ignores bad arguments fails the test instead of
    // blocking it.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    // Code 2 is for wrong arguments, unlike code 1 for a port in use below.
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().startsWith("pdv-ws-sim: "));
    // Errors go to standard error only, behind the program's name prefix.
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}

// For example a missing port value, an unknown status, port 70000 above 65535, the reversed range
// 5-1, a delay that is not a number, and an extra option.
INSTANTIATE_TEST_SUITE_P(Arguments, SimulatorArguments,
                         ::testing::Values(QStringList{}, QStringList{"--port"},
                                           QStringList{"--port", "0", "--status", "maybe"},
                                           QStringList{"--port", "70000"},
                                           QStringList{"--ports", "5-1"},
                                           QStringList{"--terminal", "0:true:soon"},
                                           QStringList{"--port", "0", "--verbose"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Simulator, APortInUseIsAnError) {
    // taken holds the port for the whole test, so the simulator cannot listen on it.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    QProcess process;
    process.start(SimulatorProcess::program(), {"--port", QString::number(taken.serverPort())});
    ASSERT_TRUE(process.waitForFinished(30000));
    // A port in use ends with code 1 and a "cannot listen" message.
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("cannot listen"));
}

}  // namespace
}  // namespace soaptest
