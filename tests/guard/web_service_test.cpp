// The client side of the offline PDVs' integration web service: the IsDM interface, a
// terminal's settings, building a client and the status check.
#include <QScopeGuard>
#include <memory>
#include <vector>

#include "guard/U_ISDM_LogsIntegracaoPDVOffline.h"
#include "guard_fixture.h"
#include "platform/soap/error.h"
#include "platform/soap/httpclient.h"
#include "platform/soap/interfacedescription.h"
#include "platform/soap/invokableregistry.h"
#include "simulatorprocess.h"

// Readable settings in failure messages (found by argument-dependent lookup).
void PrintTo(const TParametroWebService& p, std::ostream* out) {
    *out << "{" << p.Host.toStdString() << ", " << p.URL.toStdString() << ", "
         << p.Servico.toStdString() << ", " << p.Porta.toStdString() << "}";
}

namespace pdvtest {
namespace {

using testsupport::SimulatorProcess;

// All four fields must match, empty ones included.
bool sameSettings(const TParametroWebService& p, const Endpoint& e) {
    return p.Host == e.host && p.URL == e.url && p.Servico == e.service && p.Porta == e.port;
}

// One letter yields a distinct WSDL, URL, service and port, so a match shows which group of PDVs
// the settings came from.
Endpoint combination(char name) {
    const QString n{QLatin1Char(name)};
    return {"http://pdv-" + n + ".loja/wsdl/IsDM", "http://pdv-" + n + ".loja/soap/IsDM",
            "Servico" + n, "Porta" + n};
}

TEST(WebService, IsDMIsRegisteredAsTheTerminalsDeclareIt) {
    RegistraIsDM();  // once more, as a second load would: nothing changes
    const soap::InterfaceDescription isdm = soap::InvokableRegistry::instance().find("IsDM");
    EXPECT_EQ(isdm.guid, "{8A5B0E05-478B-4B76-9DA2-1ACC24122093}");
    EXPECT_EQ(isdm.namespaceUri, "urn:u_sDM-IsDM");
    EXPECT_EQ(isdm.encoding, "utf-8");
    EXPECT_EQ(isdm.soapAction("statusWS"), "urn:u_sDM-IsDM#statusWS");
    QStringList names;
    for (const soap::Operation& operation : isdm.operations) {
        names.append(operation.name);
    }
    // The operations must come in their declared order.
    EXPECT_EQ(names,
              (QStringList{"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest",
                           "AS_GetProviderNames", "AS_GetParams", "AS_RowRequest", "AS_Execute",
                           "statusWS", "RecepcaoFechamento", "CaixaAbertoConsulta"}));
    const soap::Operation* status = isdm.findOperation("statusWS");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->parameters.empty());
    EXPECT_EQ(status->result, soap::ValueType::Boolean);
    const soap::Operation* apply = isdm.findOperation("AS_ApplyUpdates");
    ASSERT_NE(apply, nullptr);
    // The fourth of AS_ApplyUpdates' five parameters is in-out and the fifth is out.
    ASSERT_EQ(apply->parameters.size(), 5u);
    EXPECT_EQ(apply->parameters[3].name, "OwnerData");
    EXPECT_EQ(apply->parameters[3].mode, soap::ParameterMode::InOut);
    EXPECT_EQ(apply->parameters[4].mode, soap::ParameterMode::Out);
    EXPECT_EQ(isdm.findOperation("AS_Execute")->result, soap::ValueType::None);

    // Declared, never called: invoking one says so instead of sending something wrong.
    soap::HttpClient client;
    client.setUrl("http://127.0.0.1:9/soap/IsDM");
    try {
        // ADD_FAILURE runs only if the call returns. A Usage error that names the operation is
        // what passes.
        client.call("IsDM", "CaixaAbertoConsulta");
        ADD_FAILURE() << "CaixaAbertoConsulta was sent";
    } catch (const soap::SoapError& error) {
        EXPECT_EQ(error.kind(), soap::ErrorKind::Usage);
        EXPECT_TRUE(error.message().contains("CaixaAbertoConsulta")) << error.what();
    }
}

TEST(WebService, SettingsAreTheTerminalsOwnOrTheMostShared) {
    Installation shop;
    int next = 1;
    const auto add = [&](int count, const char* mode, const QVariant& ativo, Endpoint e) {
        for (int i = 0; i < count; ++i, ++next) {
            shop.pdv(next, 1, next, mode, ativo, e);
        }
    };
    add(3, "OFFLINE", 1, combination('A'));           // 1-3
    add(2, "OFFLINE", 1, combination('B'));           // 4-5
    add(4, "OFFLINE", 0, combination('C'));           // 6-9: inactive
    add(4, "OFFLINE", QVariant(), combination('C'));  // 10-13: inactive, empty flag
    add(4, "ONLINE", 1, combination('D'));            // 14-17
    add(4, "offline", 1, combination('D'));           // 18-21
    Endpoint noPort = combination('E');
    noPort.port.clear();
    add(4, "OFFLINE", 1, noPort);  // 22-25
    struct Case {
        // A double, as BuscaParametroWebService takes it.
        double terminal;
        Endpoint expected;
    };
    // Terminal 0 gets the settings shared by the most PDVs that count. A's three beat B's two,
    // since C's eight are inactive, D's are ONLINE or in lower case and E's lack a port name. PDVs
    // in those groups and the unknown 99 get empty settings.
    for (const Case& c :
         {Case{0, combination('A')}, Case{1, combination('A')}, Case{4, combination('B')},
          Case{6, {}}, Case{10, {}}, Case{14, {}}, Case{18, {}}, Case{22, {}}, Case{99, {}}}) {
        SCOPED_TRACE(c.terminal);
        const TParametroWebService found = BuscaParametroWebService(c.terminal);
        EXPECT_TRUE(sameSettings(found, c.expected)) << ::testing::PrintToString(found);
    }
}

TEST(WebService, ClientIsBuiltFromTheDefaultsOrTheTerminalsSettings) {
    Installation shop;
    // Only PDV 4 is set up, with B's settings, so terminal 5 has no row.
    shop.pdv(4, 1, 1, "OFFLINE", 1, combination('B'));
    const Endpoint b = combination('B');
    struct Case {
        const char* name;
        bool usaWsdl;
        QString endereco;
        QString wsdlPadrao;
        QString urlPadrao;
        double terminal;
        bool usesWsdl;
        QString location;  // WSDL location or URL
        QString service;
        QString port;
    };
    // An address of the caller's replaces only the location. Given defaults replace the terminal's
    // settings, and with WSDL they come with fixed service and port names. A terminal without
    // settings yields an empty client.
    const std::vector<Case> cases = {
        {"the terminal's WSDL", true, "", "", "", 4, true, b.host, b.service, b.port},
        {"the terminal's URL", false, "", "", "", 4, false, b.url, "", ""},
        {"an address of the caller's", true, "http://outro/wsdl", "", "", 4, true,
         "http://outro/wsdl", b.service, b.port},
        {"the default WSDL", true, "", "http://padrao/wsdl", "http://padrao/soap", 4, true,
         "http://padrao/wsdl", "IsDMservice", "IsDMPort"},
        {"the default URL", false, "", "http://padrao/wsdl", "http://padrao/soap", 4, false,
         "http://padrao/soap", "", ""},
        {"a terminal without settings", true, "", "", "", 5, true, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<IsDM> service =
            CriaServicoIsDM(c.usaWsdl, c.endereco, nullptr, c.wsdlPadrao, c.urlPadrao, c.terminal);
        ASSERT_NE(service, nullptr);
        const soap::HttpClient& client = service->client();
        EXPECT_EQ(client.usesWsdl(), c.usesWsdl);
        EXPECT_EQ(c.usesWsdl ? client.wsdlLocation() : client.url(), c.location);
        EXPECT_EQ(client.service(), c.service);
        EXPECT_EQ(client.port(), c.port);
    }

    // A client of the caller's is used and stays the caller's.
    auto mine = std::make_unique<soap::HttpClient>();
    // The caller's client receives the terminal's WSDL location and outlives the service, which is
    // reset at once.
    CriaServicoIsDM(true, "", mine.get(), "", "", 4).reset();
    EXPECT_EQ(mine->wsdlLocation(), b.host);
}

TEST(WebService, StatusCheckAnswersTrueOnlyForATrueAnswer) {
    // Three terminals, answering true, false and a fault.
    SimulatorProcess simulator(
        {"--terminal", "0:true", "--terminal", "0:false", "--terminal", "0:fault"}, 3);
    const quint16 nobody = closedPort();
    Installation shop;
    shop.pdv(1, 1, 1, "OFFLINE", 1, endpointOf(simulator, 0));
    shop.pdv(2, 1, 2, "OFFLINE", 1, endpointOf(simulator, 1));
    shop.pdv(3, 1, 3, "OFFLINE", 1, endpointOf(simulator, 2));
    shop.pdv(4, 1, 4, "OFFLINE", 1, endpointAt(nobody));
    // PDV 5 has no web-service settings.
    shop.pdv(5, 1, 5, "OFFLINE");
    // The URL setting is not the way in: only the WSDL document is.
    Endpoint urlOnly = endpointOf(simulator, 0);
    // Only the WSDL location points at the closed port. The URL still reaches a terminal answering
    // true, yet the check answers false.
    urlOnly.host = endpointAt(nobody).host;
    shop.pdv(6, 1, 6, "OFFLINE", 1, urlOnly);
    EXPECT_TRUE(WebServicePDVAtivo(1));
    // A false answer, a fault, nothing listening, no settings and a URL alone all yield false
    // rather than an exception.
    for (double terminal : {2, 3, 4, 5, 6}) {
        EXPECT_FALSE(WebServicePDVAtivo(terminal)) << terminal;
    }
}

TEST(WebService, StatusCheckLetsSetUpFailuresThrough) {
    Installation shop;
    shop.pdv(1, 1, 1, "OFFLINE", 1, combination('A'));
    {
        // Without IsDM registered, building the client fails with a SoapError, which the check
        // passes on instead of answering false.
        soap::InvokableRegistry::instance().unregisterInterface("IsDM");
        // Registers IsDM again on leaving the block, even if the expectation fails, so later tests
        // still find it.
        const auto again = qScopeGuard([] { RegistraIsDM(); });
        EXPECT_THROW(WebServicePDVAtivo(1), soap::SoapError);
    }
    // Settings that cannot be read also surface as an exception.
    shop.exec("ALTER TABLE NORVA_PDV.PDV RENAME COLUMN WS_WSEPDV_URL TO URL_ANTIGA");
    EXPECT_THROW(WebServicePDVAtivo(1), std::exception);
}

}  // namespace
}  // namespace pdvtest
