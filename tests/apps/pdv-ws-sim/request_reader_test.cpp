// pdv-ws-sim's request reader: what one client may make the simulator read and keep.
#include <gtest/gtest.h>

#include <QByteArray>

#include "httprequestparser.h"
#include "isdmdocuments.h"
#include "platform/soap/envelope.h"
#include "platform/soap/interfacedescription.h"

namespace {

using State = HttpRequestParser::State;

// Content-Length is taken from the body, so "<x/>" gives Content-Length: 4. extraHeaders must end
// in \r\n.
QByteArray post(const QByteArray& body, const QByteArray& extraHeaders = {}) {
    return "POST /soap/IsDM HTTP/1.1\r\nContent-Type: text/xml\r\n" + extraHeaders +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

TEST(HttpRequestParser, ReadsARequestInAnyPieces) {
    const QByteArray whole = post("<x/>", "SOAPAction: \"a#b\"\r\n");
    // Pieces of 1 and 3 bytes split the head and its blank line across calls; the whole size feeds
    // everything in one call.
    for (qsizetype piece : {qsizetype{1}, qsizetype{3}, whole.size()}) {
        HttpRequestParser parser;
        State state = State::Incomplete;
        for (qsizetype at = 0; at < whole.size(); at += piece) {
            // Every call before the last must leave the parser Incomplete, and only the final one
            // may complete it.
            ASSERT_EQ(state, State::Incomplete) << piece;
            state = parser.feed(whole.mid(at, piece));
        }
        ASSERT_EQ(state, State::Complete) << piece;
        EXPECT_EQ(parser.request().method, "POST");
        // The header is sent as SOAPAction and found under "soapaction", so the lookup does not
        // depend on the case of its name.
        EXPECT_EQ(parser.request().headers.value("soapaction"), "\"a#b\"");
        EXPECT_EQ(parser.request().body, "<x/>");
    }
}

TEST(HttpRequestParser, RefusesWhatGoesBeyondItsLimits) {
    // This one header line alone is longer than maxHeadBytes.
    const QByteArray longHeader =
        "X-Filler: " + QByteArray(HttpRequestParser::maxHeadBytes, 'a') + "\r\n";
    const struct {
        const char* label;
        QByteArray bytes;
        int status;
    } cases[] = {
        // The head ends in the same read that brings it over the limit.
        {"long head in one read", post("<x/>", longHeader), 431},
        {"long head without its end", "GET /wsdl/IsDM HTTP/1.1\r\n" + longHeader, 431},
        {"body over 64 KiB", "POST /soap/IsDM HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", 413},
        {"negative length", "POST /soap/IsDM HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"chunked", "POST /soap/IsDM HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
        {"not HTTP", "HELLO\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        HttpRequestParser parser;
        EXPECT_EQ(parser.feed(c.bytes), State::Refused) << c.label;
        EXPECT_EQ(parser.status(), c.status) << c.label;
        // Nothing more is read or kept.
        EXPECT_EQ(parser.feed(QByteArray(1000, 'x')), State::Refused) << c.label;
    }
    // A body of exactly maxBodyBytes is still accepted, so the limit is inclusive.
    HttpRequestParser atTheLimit;
    EXPECT_EQ(atTheLimit.feed(post(QByteArray(HttpRequestParser::maxBodyBytes, ' '))),
              State::Complete);
}

QByteArray envelopeAround(const QByteArray& operationElement) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
           operationElement + "</s:Body></s:Envelope>";
}

// nested(2) gives "<a><a></a></a>".
QByteArray nested(int depth) {
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// The namespace declaration counts as the first attribute, so count 32 yields xmlns plus a1 to
// a31.
QByteArray withAttributes(int count) {
    QByteArray element = "<NS1:statusWS xmlns:NS1=\"urn:u_sDM-IsDM\"";
    for (int i = 1; i < count; ++i) {
        element += " a" + QByteArray::number(i) + "=''";
    }
    return element + "/>";
}

TEST(RequestedOperation, IsReadFromTheClientsOwnEnvelope) {
    soap::InterfaceDescription interface;
    interface.namespaceUri = QString(isdm::interfaceNamespace);
    soap::Operation statusWS;
    statusWS.name = QStringLiteral("statusWS");
    // The envelope built by the SOAP client's own code for statusWS must be read back with that
    // name and the interface namespace.
    const auto operation =
        isdm::requestedOperation(soap::detail::requestEnvelope(interface, statusWS));
    ASSERT_TRUE(operation);
    EXPECT_EQ(operation->name, QStringLiteral("statusWS"));
    EXPECT_EQ(operation->namespaceUri, QString(isdm::interfaceNamespace));
}

TEST(RequestedOperation, BoundsTheWorkPerElement) {
    const struct {
        const char* label;
        QByteArray body;
        bool read;
    } cases[] = {
        {"32 attributes", envelopeAround(withAttributes(32)), true},
        // Qt's reader compares each attribute with the others: ten thousand take seconds.
        {"33 attributes", envelopeAround(withAttributes(33)), false},
        {"10,000 attributes", envelopeAround(withAttributes(10'000)), false},
        {"signs in values and comments",
         envelopeAround("<!-- a=1 b=2 --><NS1:statusWS xmlns:NS1=\"urn:u_sDM-IsDM\" v='" +
                        QByteArray(100, '=') + "' w=\">=\"/>"),
         true},
        {"32 levels", "<s:Header>" + nested(30) + "</s:Header>", true},
        {"33 levels", "<s:Header>" + nested(31) + "</s:Header>", false},
    };
    for (const auto& c : cases) {
        QByteArray body = c.body;
        // Header cases are wrapped in an Envelope and a Body holding a valid operation, so only
        // depth decides the outcome. Envelope, Header and nested(30) make 32 levels, and
        // nested(31) makes 33.
        if (body.startsWith("<s:Header>")) {
            body = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">" + body +
                   "<s:Body><NS1:statusWS xmlns:NS1=\"urn:u_sDM-IsDM\"/></s:Body></s:Envelope>";
        }
        EXPECT_EQ(isdm::requestedOperation(body).has_value(), c.read) << c.label;
    }
}

}  // namespace
