#include "fake_http_server.h"
#include "soap_documents.h"
#include "soap_fixture.h"

namespace soaptest {
namespace {

using soap::ErrorKind;

const QString service = QStringLiteral("IsDMservice");
const QString portName = QStringLiteral("IsDMPort");

struct WsdlCase {
    const char* label;
    /// The document served at /wsdl/IsDM, given the server's address of /soap/IsDM.
    QByteArray (*document)(const QString& soapUrl);
    std::optional<ErrorKind> error;  // nothing: the call reaches /soap/IsDM and answers true
    friend void PrintTo(const WsdlCase& c, std::ostream* out) { *out << c.label; }
};

class Wsdl : public SoapTest, public ::testing::WithParamInterface<WsdlCase> {};

TEST_P(Wsdl, DocumentDecidesWhereTheCallGoes) {
    FakeHttpServer server;
    server.on("/wsdl/IsDM", Reaction::answer(200, GetParam().document(server.url("/soap/IsDM"))));
    server.on("/soap/IsDM", Reaction::answer(200, statusAnswer("true")));
    auto client = wsdlClient(server.url("/wsdl/IsDM"), service, portName, patientLimits());
    const Outcome outcome = call(*client);
    if (!GetParam().error) {
        EXPECT_EQ(outcome.value, true) << outcome.message.toStdString();
        return;
    }
    EXPECT_EQ(outcome.error, GetParam().error) << outcome.message.toStdString();
    EXPECT_EQ(server.requestedPaths(), std::vector<QByteArray>{"/wsdl/IsDM"});
}

INSTANTIATE_TEST_SUITE_P(
    Documents, Wsdl,
    ::testing::Values(
        WsdlCase{"valid", [](const QString& soap) { return wsdlDocument(service, portName, soap); },
                 std::nullopt},
        WsdlCase{"relative address",
                 [](const QString&) { return wsdlDocument(service, portName, "/soap/IsDM"); },
                 std::nullopt},
        WsdlCase{"html page",
                 [](const QString&) {
                     return QByteArray("<html><head><title>IsDM</title></head><body/></html>");
                 },
                 ErrorKind::Wsdl},
        WsdlCase{"html page with doctype",
                 [](const QString&) {
                     return QByteArray("<!DOCTYPE html><html><body>IsDM</body></html>");
                 },
                 ErrorKind::Wsdl},
        WsdlCase{
            "not well-formed",
            [](const QString& soap) { return wsdlDocument(service, portName, soap).chopped(3); },
            ErrorKind::Wsdl},
        WsdlCase{"service missing",
                 [](const QString& soap) { return wsdlDocument("Other", portName, soap); },
                 ErrorKind::Wsdl},
        WsdlCase{"port missing",
                 [](const QString& soap) { return wsdlDocument(service, "Other", soap); },
                 ErrorKind::Wsdl},
        WsdlCase{"port without soap:address",
                 [](const QString&) { return wsdlDocument(service, portName, {}); },
                 ErrorKind::Wsdl},
        WsdlCase{
            "SOAP 1.2 address only",
            [](const QString& soap) {
                return wsdlDocument(service, portName, soap)
                    .replace("soap:address", "soap12:address")
                    .replace(
                        "<definitions ",
                        "<definitions xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\" ");
            },
            ErrorKind::Wsdl},
        WsdlCase{"WSDL namespace missing",
                 [](const QString& soap) {
                     return wsdlDocument(service, portName, soap)
                         .replace("xmlns=\"http://schemas.xmlsoap.org/wsdl/\"", "");
                 },
                 ErrorKind::Wsdl},
        WsdlCase{"windows-1252",
                 [](const QString& soap) {
                     return wsdlDocument(service, portName, soap)
                         .replace("encoding=\"utf-8\"", "encoding=\"windows-1252\"")
                         .replace("<portType name=\"IsDM\"/>",
                                  "<documentation>Servi\xe7o \x80</documentation>");
                 },
                 std::nullopt},
        WsdlCase{"entity from a DTD",
                 [](const QString& soap) {
                     return wsdlDocument(service, portName, soap)
                         .replace("<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                  "<!DOCTYPE d [<!ENTITY s SYSTEM \"file:///etc/hostname\">]>")
                         .replace("<portType name=\"IsDM\"/>", "<portType name=\"&s;\"/>");
                 },
                 ErrorKind::Wsdl},
        WsdlCase{"undeclared entity",
                 [](const QString& soap) {
                     return wsdlDocument(service, portName, soap)
                         .replace("<portType name=\"IsDM\"/>",
                                  "<documentation>&s;</documentation>");
                 },
                 ErrorKind::Wsdl},
        WsdlCase{"element of too many attributes",
                 [](const QString& soap) {
                     QByteArray attributes;
                     for (int i = 0; i <= soap::CallLimits{}.maxAttributes; ++i) {
                         attributes += " a" + QByteArray::number(i) + "=\"\"";
                     }
                     return wsdlDocument(service, portName, soap)
                         .replace("<portType name=\"IsDM\"/>", "<portType" + attributes + "/>");
                 },
                 ErrorKind::Wsdl},
        WsdlCase{"elements nested too deep",
                 [](const QString& soap) {
                     const int depth = soap::CallLimits{}.maxDepth;
                     return wsdlDocument(service, portName, soap)
                         .replace("<portType name=\"IsDM\"/>",
                                  QByteArray("<d>").repeated(depth) +
                                      QByteArray("</d>").repeated(depth));
                 },
                 ErrorKind::Wsdl},
        WsdlCase{"address not http",
                 [](const QString& soap) {
                     return wsdlDocument(service, portName, QString(soap).replace("http:", "ftp:"));
                 },
                 ErrorKind::Address}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.label);
        name.replace(QLatin1Char(' '), QLatin1Char('_'))
            .remove(QLatin1Char('-'))
            .remove(QLatin1Char(':'))
            .remove(QLatin1Char('.'));
        return name.toStdString();
    });

class WsdlFetch : public SoapTest {};

TEST_F(WsdlFetch, UnreachableDocumentIsAnError) {
    FakeHttpServer server;
    server.on("/moved",
              Reaction::answer(200, wsdlDocument(service, portName, server.url("/soap/IsDM"))));
    server.on("/wsdl/IsDM", Reaction::answer(302, {}, "text/plain", "Location: /moved\r\n"));
    for (const char* path : {"/wsdl/missing", "/wsdl/IsDM"}) {
        auto client = wsdlClient(server.url(path), service, portName, patientLimits());
        const Outcome outcome = call(*client);
        EXPECT_EQ(outcome.error, ErrorKind::Http) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("WSDL")))
            << outcome.message.toStdString();
    }
    EXPECT_EQ(server.requestedPaths(), (std::vector<QByteArray>{"/wsdl/missing", "/wsdl/IsDM"}));
}

}  // namespace
}  // namespace soaptest
