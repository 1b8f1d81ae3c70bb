/*
 * Checks the process-wide InvokableRegistry, which looks up interface descriptions, builds
 * SOAPAction values from a pattern and refuses malformed descriptions with Usage errors. It also
 * checks that the client rejects calls it cannot make before any network traffic. The ClientUsage
 * cases run against a FakeHttpServer, which counts connections to prove nothing was sent. Tests
 * that register the Probe interface unregister it again, because the registry outlives each test.
 */
#include "fake_http_server.h"
#include "platform/soap/invokableregistry.h"
#include "soap_fixture.h"

namespace soaptest {
namespace {

using soap::ErrorKind;
using soap::InterfaceDescription;
using soap::InvokableRegistry;

class Registry : public SoapTest {};

// "%operationName%" in the pattern is replaced by the operation name. Lookup is case-sensitive, so
// "statusws" finds nothing.
TEST_F(Registry, SoapActionComesFromThePattern) {
    const InterfaceDescription isdm = InvokableRegistry::instance().find(QStringLiteral("IsDM"));
    EXPECT_EQ(isdm.soapAction(QStringLiteral("statusWS")),
              QStringLiteral("urn:u_sDM-IsDM#statusWS"));
    EXPECT_EQ(isdm.findOperation(QStringLiteral("statusws")), nullptr);
}

TEST_F(Registry, RefusesDescriptionsTheClientCannotWrite) {
    // Builds a fresh registrable description each time, so each case below breaks exactly one
    // rule.
    const auto valid = [] {
        InterfaceDescription description;
        description.name = QStringLiteral("Probe");
        description.namespaceUri = QStringLiteral("urn:probe");
        description.soapActionPattern = QStringLiteral("urn:probe#%operationName%");
        description.operations = {{QStringLiteral("ping"), {}, soap::ValueType::Boolean}};
        return description;
    };
    // Each case pairs a label, used in failure messages, with a description that differs from
    // valid() in one point.
    std::vector<std::pair<const char*, InterfaceDescription>> cases;
    cases.emplace_back("no name", valid());
    cases.back().second.name.clear();
    cases.emplace_back("no namespace", valid());
    cases.back().second.namespaceUri.clear();
    cases.emplace_back("Latin-1", valid());
    cases.back().second.encoding = QStringLiteral("iso-8859-1");
    cases.emplace_back("operation name with a blank", valid());
    cases.back().second.operations.push_back(
        {QStringLiteral("two words"), {}, soap::ValueType::Boolean});
    cases.emplace_back("operation twice", valid());
    cases.back().second.operations.push_back({QStringLiteral("ping"), {}, soap::ValueType::Text});
    // A case that registers is reported and the loop goes on, so one run shows every rule the
    // registry does not enforce.
    for (const auto& [label, description] : cases) {
        try {
            InvokableRegistry::instance().registerInterface(description);
            ADD_FAILURE() << label << " was registered";
        } catch (const soap::SoapError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Usage) << label;
        }
    }
    // Failed registrations must not leave a partial entry behind.
    EXPECT_FALSE(InvokableRegistry::instance().contains(QStringLiteral("Probe")));
    // The unchanged description does register, so the failures above come from the one change in
    // each case.
    EXPECT_NO_THROW(InvokableRegistry::instance().registerInterface(valid()));
    // Removes Probe so the shared registry does not carry it into later tests.
    InvokableRegistry::instance().unregisterInterface(QStringLiteral("Probe"));
}

struct UsageCase {
    const char* interface;
    const char* operation;
    // Lets gtest show a case as Interface.operation in failure messages.
    friend void PrintTo(const UsageCase& c, std::ostream* out) {
        *out << c.interface << '.' << c.operation;
    }
};

class ClientUsage : public SoapTest, public ::testing::WithParamInterface<UsageCase> {};

// The Usage error must name the operation, and zero connections prove it was raised before any
// connect.
TEST_P(ClientUsage, OperationsTheClientCannotCallFailAtOnceWithoutTraffic) {
    FakeHttpServer server;
    auto client = urlClient(server.url("/soap"), shortLimits());
    const QString interface = QString::fromLatin1(GetParam().interface);
    const QString operation = QString::fromLatin1(GetParam().operation);
    try {
        client->call(interface, operation);
        ADD_FAILURE() << "the call started";
    } catch (const soap::SoapError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Usage);
        EXPECT_TRUE(error.message().contains(operation)) << error.what();
    }
    EXPECT_EQ(server.connections(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ClientUsage,
    ::testing::Values(UsageCase{"IsDM", "CaixaAbertoConsulta"},  // has a parameter
                      UsageCase{"IsDM", "AS_GetProviderNames"},  // answers a Variant
                      UsageCase{"IsDM", "statusws"},             // not declared
                      UsageCase{"NotRegistered", "statusWS"}),
    [](const auto& info) {
        // Names such as IsDM_statusws: gtest test names allow only letters, digits and
        // underscores, so the dot from PrintTo cannot be used.
        return std::string(info.param.interface) + "_" + info.param.operation;
    });

}  // namespace
}  // namespace soaptest
