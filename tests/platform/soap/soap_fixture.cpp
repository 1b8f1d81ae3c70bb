#include "soap_fixture.h"

#include <QCoreApplication>

#include "platform/soap/invokableregistry.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace soap {

void PrintTo(ErrorKind kind, std::ostream* out) {
    static const char* const names[] = {"Usage",    "Address", "Network", "Timeout", "Http",
                                        "TooLarge", "Wsdl",    "Answer",  "Fault",   "Aborted"};
    *out << names[static_cast<int>(kind)];
}

}  // namespace soap

namespace soaptest {

using namespace std::chrono_literals;

void SoapTest::SetUpTestSuite() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "soap_tests";
        static char* argv[] = {name, nullptr};
        // Lives until the process ends; tests of every suite share it.
        new QCoreApplication(argc, argv);
    }
    soap::InterfaceDescription isdm;
    isdm.name = QStringLiteral("IsDM");
    isdm.guid = QStringLiteral("{8A5B0E05-478B-4B76-9DA2-1ACC24122093}");
    isdm.namespaceUri = QStringLiteral("urn:u_sDM-IsDM");
    isdm.encoding = QStringLiteral("utf-8");
    isdm.soapActionPattern = QStringLiteral("urn:u_sDM-IsDM#%operationName%");
    isdm.operations = {
        {QStringLiteral("AS_GetProviderNames"), {}, soap::ValueType::Variant},
        {QStringLiteral("statusWS"), {}, soap::ValueType::Boolean},
        {QStringLiteral("CaixaAbertoConsulta"),
         {{QStringLiteral("Sequencial_PDV"), soap::ValueType::Double}},
         soap::ValueType::Text},
    };
    soap::InvokableRegistry::instance().registerInterface(isdm);

    soap::InterfaceDescription elsewhere = isdm;
    elsewhere.name = QStringLiteral("Elsewhere");
    elsewhere.namespaceUri = QStringLiteral("urn:elsewhere");
    elsewhere.soapActionPattern = QStringLiteral("urn:elsewhere#%operationName%");
    soap::InvokableRegistry::instance().registerInterface(elsewhere);
}

soap::CallLimits SoapTest::shortLimits() {
    soap::CallLimits limits;
    limits.connectTimeout = 500ms;
    limits.callTimeout = 500ms;
    return limits;
}

soap::CallLimits SoapTest::patientLimits() {
    soap::CallLimits limits;
    limits.connectTimeout = 10s;
    limits.callTimeout = 20s;
    return limits;
}

std::unique_ptr<soap::HttpClient> SoapTest::urlClient(const QString& url,
                                                      const soap::CallLimits& limits) {
    auto client = std::make_unique<soap::HttpClient>();
    client->setUrl(url);
    client->setLimits(limits);
    return client;
}

std::unique_ptr<soap::HttpClient> SoapTest::wsdlClient(const QString& location,
                                                       const QString& service, const QString& port,
                                                       const soap::CallLimits& limits) {
    auto client = std::make_unique<soap::HttpClient>();
    client->setWsdl(location, service, port);
    client->setLimits(limits);
    return client;
}

Outcome SoapTest::call(soap::HttpClient& client, const QString& interface,
                       const QString& operation) {
    Outcome outcome;
    try {
        outcome.value = client.callBoolean(interface, operation);
    } catch (const soap::SoapFault& fault) {
        outcome.error = fault.kind();
        outcome.message = fault.message();
        outcome.faultCode = fault.faultCode();
        outcome.faultString = fault.faultString();
    } catch (const soap::SoapError& error) {
        outcome.error = error.kind();
        outcome.message = error.message();
    }
    return outcome;
}

}  // namespace soaptest
