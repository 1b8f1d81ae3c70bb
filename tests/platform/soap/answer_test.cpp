/*
 * Tests how the SOAP client reads what the statusWS call gets back, by pointing a client at a
 * FakeHttpServer and scripting the reply at /soap/IsDM or, in the WSDL cases, at /wsdl/IsDM. The
 * Answer fixture owns the server; answeredWith registers a Reaction, builds a URL client and
 * returns call's Outcome, whose value holds the boolean and whose error, message and faultString
 * describe a failure. Two parameterised suites cover the text inside return and the envelope's
 * namespaces; the other tests cover faults, HTTP statuses, XML that is not well-formed, DTDs, size
 * and shape limits, and redirects.
 */
#include "fake_http_server.h"
#include "soap_documents.h"
#include "soap_fixture.h"

namespace soaptest {
namespace {

using soap::ErrorKind;

// Each test gets a fresh server; the loops call answeredWith several times at the same path and
// expect each call's own reaction to be the one served.
class Answer : public SoapTest {
protected:
    /// statusWS against a server that sends `reaction` at /soap/IsDM.
    Outcome answeredWith(const Reaction& reaction,
                         const soap::CallLimits& limits = patientLimits()) {
        server_.on("/soap/IsDM", reaction);
        auto client = urlClient(server_.url("/soap/IsDM"), limits);
        return call(*client);
    }
    FakeHttpServer server_;
};

struct ReturnCase {
    const char* text;
    std::optional<bool> value;  // nothing: an error
    // Quotes around the text keep the whitespace cases readable in gtest's failure output.
    friend void PrintTo(const ReturnCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class AnswerReturn : public Answer, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(AnswerReturn, IsReadAsXsdBoolean) {
    const Outcome outcome = answeredWith(Reaction::answer(200, statusAnswer(GetParam().text)));
    EXPECT_EQ(outcome.value, GetParam().value) << outcome.message.toStdString();
    // An empty expected value means the text must be refused as an Answer error, not as an Http or
    // Fault one.
    if (!GetParam().value) {
        EXPECT_EQ(outcome.error, ErrorKind::Answer);
    }
}

// Accepted: true/false and 1/0 in any letter case, with surrounding whitespace trimmed. Refused:
// other words, empty text, two values, a child element, and text such as &amp;true that is no
// boolean once the entity is read.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnswerReturn,
    ::testing::Values(ReturnCase{"true", true}, ReturnCase{"false", false}, ReturnCase{"1", true},
                      ReturnCase{"0", false}, ReturnCase{"True", true}, ReturnCase{"FALSE", false},
                      ReturnCase{" true ", true}, ReturnCase{"\n\tfalse  ", false},
                      ReturnCase{"yes", std::nullopt}, ReturnCase{"", std::nullopt},
                      ReturnCase{"2", std::nullopt}, ReturnCase{"true false", std::nullopt},
                      ReturnCase{"<b>true</b>", std::nullopt},
                      ReturnCase{"&amp;true", std::nullopt}),
    [](const auto& info) {
        const auto& value = info.param.value;
        // Names look like 0_true or 8_error; the index keeps them unique, since many cases share a
        // value.
        return std::to_string(info.index) + (value ? (*value ? "_true" : "_false") : "_error");
    });

struct ShapeCase {
    const char* label;
    QByteArray body;
    std::optional<bool> value;
    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.label; }
};

class AnswerShape : public Answer, public ::testing::WithParamInterface<ShapeCase> {};

// The envelope and the response are matched by namespace URI, whatever the prefix, and return is
// expected in no namespace. The SOAP 1.2 envelope namespace or a response outside urn:u_sDM-IsDM
// is refused even under the usual prefixes.
TEST_P(AnswerShape, IsMatchedByNamespaceNotByPrefix) {
    const Outcome outcome = answeredWith(Reaction::answer(200, GetParam().body));
    EXPECT_EQ(outcome.value, GetParam().value) << outcome.message.toStdString();
    if (!GetParam().value) {
        EXPECT_EQ(outcome.error, ErrorKind::Answer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Envelopes, AnswerShape,
    ::testing::Values(
        ShapeCase{
            "other prefixes and a header",
            "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Header/><e:Body>"
            "<r:statusWSResponse xmlns:r=\"urn:u_sDM-IsDM\"><other>x</other><return>true</return>"
            "</r:statusWSResponse></e:Body></e:Envelope>",
            true},
        ShapeCase{"default namespaces",
                  "<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"><Body>"
                  "<statusWSResponse xmlns=\"urn:u_sDM-IsDM\"><return xmlns=\"\">false</return>"
                  "</statusWSResponse></Body></Envelope>",
                  false},
        ShapeCase{"the usual prefixes bound to other namespaces",
                  "<SOAP-ENV:Envelope "
                  "xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\"><SOAP-ENV:Body>"
                  "<NS1:statusWSResponse xmlns:NS1=\"urn:u_sDM-IsDM\"><return>true</return>"
                  "</NS1:statusWSResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                  std::nullopt},
        ShapeCase{"response in another namespace",
                  "<SOAP-ENV:Envelope "
                  "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                  "<NS1:statusWSResponse xmlns:NS1=\"urn:other\"><return>true</return>"
                  "</NS1:statusWSResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                  std::nullopt},
        ShapeCase{"no return",
                  "<SOAP-ENV:Envelope "
                  "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                  "<NS1:statusWSResponse "
                  "xmlns:NS1=\"urn:u_sDM-IsDM\"/></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                  std::nullopt},
        ShapeCase{"HTML", "<html><body>true</body></html>", std::nullopt},
        ShapeCase{"cut short", statusAnswer("true").chopped(10), std::nullopt},
        ShapeCase{"undeclared entity", statusAnswer("&status;"), std::nullopt}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.label);
        // gtest allows only letters, digits and underscores in test names, so spaces become
        // underscores.
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

// A 500 that carries a SOAP fault is reported as Fault, not Http, with the fault text in both
// faultString and message.
TEST_F(Answer, FaultWithStatus500CarriesItsFaultString) {
    const Outcome outcome =
        answeredWith(Reaction::answer(500, faultAnswer("Serviço indisponível")));
    ASSERT_EQ(outcome.error, ErrorKind::Fault) << outcome.message.toStdString();
    EXPECT_EQ(outcome.faultString, QStringLiteral("Serviço indisponível"));
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("Serviço indisponível")));
}

// faultString keeps all 60,000 characters, while message holds the first 300 followed by an
// ellipsis and stays under 500 characters.
TEST_F(Answer, LongFaultTextIsCutInTheMessageOnly) {
    const QByteArray text(60'000, 'x');
    const Outcome outcome = answeredWith(Reaction::answer(500, faultAnswer(text)));
    ASSERT_EQ(outcome.error, ErrorKind::Fault) << outcome.message.left(200).toStdString();
    EXPECT_EQ(outcome.faultString.size(), text.size());
    EXPECT_TRUE(outcome.message.contains(QString(300, QLatin1Char('x')) + QStringLiteral("…")))
        << outcome.message.left(200).toStdString();
    EXPECT_LT(outcome.message.size(), 500);
}

// The fault is recognised from the body, whatever the status.
TEST_F(Answer, FaultWithStatus200IsAFaultToo) {
    const Outcome outcome =
        answeredWith(Reaction::answer(200, faultAnswer("Base de dados fora do ar")));
    ASSERT_EQ(outcome.error, ErrorKind::Fault) << outcome.message.toStdString();
    EXPECT_EQ(outcome.faultString, QStringLiteral("Base de dados fora do ar"));
}

// Three ways to break the XML: no closing envelope tag, content after the root, and a stray end
// tag inside the fault text. Under either status none may be taken for a fault, and the message
// must say "not well-formed".
TEST_F(Answer, FaultBodyThatIsNotWellFormedIsNoFault) {
    const QByteArray unclosed =
        faultAnswer("Serviço indisponível").replace("</SOAP-ENV:Envelope>", "");
    const QByteArray trailing = faultAnswer("Serviço indisponível") + "<extra>";
    const QByteArray mismatched = faultAnswer("Serviço</b> indisponível");
    for (int status : {500, 200}) {
        for (const QByteArray& body : {unclosed, trailing, mismatched}) {
            const Outcome outcome = answeredWith(Reaction::answer(status, body));
            EXPECT_TRUE(outcome.error && *outcome.error != ErrorKind::Fault)
                << status << ": " << outcome.message.toStdString();
            EXPECT_TRUE(outcome.message.contains(QStringLiteral("not well-formed")))
                << outcome.message.toStdString();
        }
    }
}

// A 500 whose body is HTML, or even a well-formed answer holding true, is an Http error; the value
// inside is not read.
TEST_F(Answer, Status500WithoutAFaultIsAnHttpError) {
    for (const QByteArray& body :
         {QByteArray("<html><body>Internal error</body></html>"), statusAnswer("true")}) {
        const Outcome outcome = answeredWith(Reaction::answer(500, body));
        EXPECT_EQ(outcome.error, ErrorKind::Http) << outcome.message.toStdString();
    }
}

TEST_F(Answer, DtdIsRefusedWithoutExpandingItsEntities) {
    // lol3 stands for 100 copies of lol if expanded; the second prologue declares an entity read
    // from a file. The body references both, and the reply must be refused as an Answer whose
    // message names the DTD.
    const QByteArray laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
        "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
        "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>";
    const QByteArray external =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>";
    for (const QByteArray& prologue : {laughs, external}) {
        QByteArray body = statusAnswer("true&lol3;&secret;");
        // statusAnswer's own XML declaration is swapped for the prologue, so the DOCTYPE comes
        // before the envelope.
        body.replace("<?xml version=\"1.0\" encoding=\"utf-8\"?>", prologue);
        const Outcome outcome = answeredWith(Reaction::answer(200, body));
        EXPECT_EQ(outcome.error, ErrorKind::Answer) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("DTD")))
            << outcome.message.toStdString();
    }
}

TEST_F(Answer, TenMegabytesAreCutOff) {
    // The body is 10 MiB of spaces followed by true.
    const QByteArray huge = statusAnswer(QByteArray(10 * 1024 * 1024, ' ') + "true");
    // With no Content-Length and Connection: close, the size is known only by reading, which
    // exercises the second way of refusing.
    const QByteArray closeDelimited =
        "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + huge;
    // Refused on its announced length, or when the bytes read pass the cap.
    const std::pair<Reaction, QString> cases[] = {
        {Reaction::answer(200, huge), QStringLiteral("announces")},
        {Reaction::raw(closeDelimited), QStringLiteral("larger than")}};
    for (const auto& [reaction, why] : cases) {
        const Outcome outcome = answeredWith(reaction);
        EXPECT_EQ(outcome.error, ErrorKind::TooLarge) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(why)) << outcome.message.toStdString();
    }
}

// Documents that fit the old 1 MiB cap yet kept Qt's XML reader busy for seconds (it checks each
// attribute of an element against the others) or were far larger than any real one: the answer
// and the WSDL alike.
TEST_F(Answer, DocumentsBeyondTheirShapeOrSizeAreRefused) {
    // Each document stays under 1 MiB (the ASSERT below), so the refusals come from the 65536-byte
    // limit, the attribute count or the nesting depth.
    QByteArray attributes;
    for (int i = 0; i < 5000; ++i) {
        attributes += " a" + QByteArray::number(i) + "=''";
    }
    const auto nested = [](QByteArray inner) {
        for (int i = 0; i < 1000; ++i) {
            inner = "<d>" + inner + "</d>";
        }
        return inner;
    };
    // 70 × 1024 = 71,680 bytes of padding passes the 65536-byte limit named in the expected
    // message.
    const QByteArray padding(70 * 1024, ' ');
    const QByteArray wsdl = wsdlDocument(QStringLiteral("IsDMservice"), QStringLiteral("IsDMPort"),
                                         server_.url("/soap/IsDM"));
    const QByteArray wsdlTag = "<definitions";
    QByteArray answerAttributes = statusAnswer("true");
    answerAttributes.replace("<return", "<return" + attributes);
    QByteArray wsdlAttributes = wsdl;
    // The 5,000 attributes go right after <definitions, onto the WSDL's root element.
    wsdlAttributes.insert(wsdl.indexOf(wsdlTag) + wsdlTag.size(), attributes);
    QByteArray wsdlDeep = wsdl;
    // The 1,000 nested d elements go before the last end tag, inside the root.
    wsdlDeep.insert(wsdl.lastIndexOf("</"), nested({}));
    struct Case {
        const char* name;
        bool viaWsdl;
        QByteArray document;
        ErrorKind kind;
        const char* why;
    };
    const Case cases[] = {
        {"answer of 70 KB", false, statusAnswer(padding + "true"), ErrorKind::TooLarge,
         "limit of 65536"},
        {"answer with 5,000 attributes", false, answerAttributes, ErrorKind::Answer, "attributes"},
        {"answer 1,000 deep", false, statusAnswer(nested("true")), ErrorKind::Answer, "deep"},
        {"WSDL of 70 KB", true, wsdl + padding, ErrorKind::TooLarge, "limit of 65536"},
        {"WSDL with 5,000 attributes", true, wsdlAttributes, ErrorKind::Wsdl, "attributes"},
        {"WSDL 1,000 deep", true, wsdlDeep, ErrorKind::Wsdl, "deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.document.size(), 1024 * 1024);
        Outcome outcome;
        // The endpoint also answers true, so a WSDL that got through would yield a value instead
        // of the expected error.
        if (c.viaWsdl) {
            server_.on("/wsdl/IsDM", Reaction::answer(200, c.document));
            server_.on("/soap/IsDM", Reaction::answer(200, statusAnswer("true")));
            auto client = wsdlClient(server_.url("/wsdl/IsDM"), QStringLiteral("IsDMservice"),
                                     QStringLiteral("IsDMPort"), patientLimits());
            outcome = call(*client);
        } else {
            outcome = answeredWith(Reaction::answer(200, c.document));
        }
        EXPECT_EQ(outcome.error, c.kind) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QLatin1String(c.why)))
            << outcome.message.toStdString();
    }
}

TEST_F(Answer, HttpErrorStatusIsAnError) {
    const Outcome outcome = answeredWith(Reaction::answer(404, "Not here", "text/plain"));
    EXPECT_EQ(outcome.error, ErrorKind::Http) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("404"))) << outcome.message.toStdString();
}

// The 307 points to a path that would answer true; requestedPaths lists only /soap/IsDM, which
// shows the client stopped at the redirect.
TEST_F(Answer, RedirectIsNotFollowed) {
    server_.on("/moved", Reaction::answer(200, statusAnswer("true")));
    const Outcome outcome = answeredWith(Reaction::answer(
        307, {}, "text/plain", "Location: " + server_.url("/moved").toUtf8() + "\r\n"));
    EXPECT_EQ(outcome.error, ErrorKind::Http) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("redirect")))
        << outcome.message.toStdString();
    EXPECT_EQ(server_.requestedPaths(), std::vector<QByteArray>{"/soap/IsDM"});
}

}  // namespace
}  // namespace soaptest
