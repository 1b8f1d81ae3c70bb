/*
 * Checks the HTTP request the SOAP client sends: method, version, headers and an RPC-style
 * envelope whose element namespaces are compared through a streaming XML reader. It also checks
 * that a WSDL-based client picks the soap:address of the exact service and port named, and that
 * the application-wide Qt proxy is bypassed. Each test runs its own FakeHttpServer and reads back
 * what it recorded.
 */
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QXmlStreamReader>

#include "fake_http_server.h"
#include "soap_documents.h"
#include "soap_fixture.h"

namespace soaptest {
namespace {

const QString envelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

class Request : public SoapTest {};

/// The {namespace}name of every element of a document, depth-first, and the operation element's
/// encodingStyle.
struct Shape {
    // Each start element as "{namespace}name", so prefixes do not matter.
    QStringList elements;
    QString encodingStyle;
    bool wellFormed = false;
};

// Reads the whole document. The third start element is taken as the operation (Envelope, Body,
// operation), and its encodingStyle attribute is read in the envelope namespace.
Shape shapeOf(const QByteArray& xml) {
    Shape shape;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            shape.elements << QStringLiteral("{%1}%2").arg(reader.namespaceUri(), reader.name());
            if (shape.elements.size() == 3) {
                shape.encodingStyle = reader.attributes()
                                          .value(envelopeNs, QStringLiteral("encodingStyle"))
                                          .toString();
            }
        }
    }
    // After a parse error, elements holds only what came before it.
    shape.wellFormed = !reader.hasError();
    return shape;
}

TEST_F(Request, IsAnRpcEnvelopeWithTheQuotedSoapAction) {
    FakeHttpServer server;
    server.on("/soap/IsDM", Reaction::answer(200, statusAnswer("true")));
    auto client = urlClient(server.url("/soap/IsDM"), patientLimits());
    ASSERT_EQ(call(*client).value, true);

    ASSERT_EQ(server.requests().size(), 1u);
    const RecordedRequest& request = server.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.headers.value("content-type"), "text/xml; charset=utf-8");
    // The SOAPAction value is the pattern result wrapped in double quotes.
    EXPECT_EQ(request.headers.value("soapaction"), "\"urn:u_sDM-IsDM#statusWS\"");
    const Shape shape = shapeOf(request.body);
    EXPECT_TRUE(shape.wellFormed) << request.body.toStdString();
    EXPECT_EQ(shape.elements, (QStringList{"{http://schemas.xmlsoap.org/soap/envelope/}Envelope",
                                           "{http://schemas.xmlsoap.org/soap/envelope/}Body",
                                           "{urn:u_sDM-IsDM}statusWS"}));
    EXPECT_EQ(shape.encodingStyle, QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
    // The literal NS1 prefix is checked on the raw bytes, since Shape compares namespaces only.
    EXPECT_TRUE(request.body.contains("<NS1:statusWS xmlns:NS1=\"urn:u_sDM-IsDM\""))
        << request.body.toStdString();
}

TEST_F(Request, GoesThroughTheWsdlToTheAddressOfTheNamedPort) {
    FakeHttpServer server;
    // Decoys first: another service with the same port name, another port of the same service.
    const QByteArray wsdl =
        "<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\">"
        "<service name=\"Other\"><port name=\"IsDMPort\"><soap:address location=\"" +
        server.url("/wrong-service").toUtf8() +
        "\"/></port></service>"
        "<service name=\"IsDMservice\">"
        "<port name=\"OtherPort\"><soap:address location=\"" +
        server.url("/wrong-port").toUtf8() +
        "\"/></port>"
        "<port name=\"IsDMPort\"><soap:address location=\"" +
        server.url("/soap/IsDM").toUtf8() + "\"/></port></service></definitions>";
    // Serves the WSDL itself, on the same server that counts every request.
    server.on("/wsdl/IsDM", Reaction::answer(200, wsdl));
    server.on("/soap/IsDM", Reaction::answer(200, statusAnswer("false")));
    auto client = wsdlClient(server.url("/wsdl/IsDM"), QStringLiteral("IsDMservice"),
                             QStringLiteral("IsDMPort"), patientLimits());

    EXPECT_EQ(call(*client).value, false);
    // Only these two paths were requested, so neither decoy address was used.
    EXPECT_EQ(server.requestedPaths(), (std::vector<QByteArray>{"/wsdl/IsDM", "/soap/IsDM"}));
    // The WSDL is fetched with GET, and the call itself is checked as POST in the test above.
    EXPECT_EQ(server.requests().front().method, "GET");
}

TEST_F(Request, IgnoresTheApplicationProxy) {
    // Qt never proxies loopback addresses, so the service must sit on another one.
    QHostAddress local;
    // Takes the first non-loopback IPv4 address of this machine.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            local = address;
            break;
        }
    }
    // Without such an address the test cannot tell a bypassed proxy from one Qt skips anyway.
    if (local.isNull()) {
        GTEST_SKIP() << "no network address but loopback";
    }
    // The proxy is a fake server whose only job is to count connections.
    FakeHttpServer proxy;
    FakeHttpServer server(local);
    server.on("/soap/IsDM", Reaction::answer(200, statusAnswer("true")));
    const QNetworkProxy previous = QNetworkProxy::applicationProxy();
    // Restores the previous proxy even when an assertion below ends the test early, so other tests
    // are not affected.
    const auto restore = qScopeGuard([&previous] { QNetworkProxy::setApplicationProxy(previous); });
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    auto client = urlClient(server.url("/soap/IsDM"), patientLimits());

    EXPECT_EQ(call(*client).value, true);
    // The call succeeded and the proxy saw no connection, so the request went straight to the
    // service.
    EXPECT_EQ(proxy.connections(), 0);
}

}  // namespace
}  // namespace soaptest
