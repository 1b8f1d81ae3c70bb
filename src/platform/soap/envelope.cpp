/*
 * Writes the SOAP 1.1 rpc/encoded request for an operation without parameters, and reads the
 * boolean result from the answer. readBooleanReturn checks the answer's shape first, then requires
 * a SOAP Envelope as the root. It reads only the first Body: a Fault there raises SoapFault, and
 * the first matching response element yields its first `return`. The rest of the document is
 * always read through before any missing part is reported, so bad XML anywhere fails first.
 */
#include "envelope.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>

#include "error.h"
#include "interfacedescription.h"
#include "xmlreading.h"

namespace soap::detail {

namespace {

QString envelopeNamespace() {
    return QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
}
QString encodingNamespace() {
    return QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
}

// Names the answer in the errors raised by the shared XML helpers.
QString answerName() {
    return QStringLiteral("the answer");
}

// Matches by namespace URI and local name, so any prefix the service chose is accepted.
bool isEnvelopeElement(const QXmlStreamReader& reader, QLatin1String name) {
    return reader.namespaceUri() == envelopeNamespace() && reader.name() == name;
}

/// faultcode, faultstring and the rest of a Fault are unqualified in SOAP 1.1.
bool isUnqualified(const QXmlStreamReader& reader, QLatin1String name) {
    return reader.namespaceUri().isEmpty() && reader.name() == name;
}

QString readText(QXmlStreamReader& reader) {
    // A child element inside a text field puts the reader in error, and this is reported as a bad
    // answer.
    QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (reader.hasError()) {
        throwBadXml(reader, ErrorKind::Answer, answerName(), QString());
    }
    return text;
}

/// A service's text as it goes into a message: its first few hundred characters, so a huge
/// fault neither floods a message box nor a log.
QString excerpt(const QString& text) {
    constexpr qsizetype kMaxCharacters = 300;
    if (text.size() <= kMaxCharacters) {
        return text;
    }
    // Cuts at 300 characters unless that would split a surrogate pair. If index 299 holds a high
    // surrogate, the cut moves to 299 so the pair is not broken.
    const qsizetype cut =
        text[kMaxCharacters - 1].isHighSurrogate() ? kMaxCharacters - 1 : kMaxCharacters;
    return text.left(cut) + QStringLiteral("…");
}

[[noreturn]] void throwFault(QXmlStreamReader& reader) {
    QString code;
    QString text;
    // A repeated faultcode or faultstring overwrites the earlier one. Children such as detail are
    // skipped.
    while (reader.readNextStartElement()) {
        if (isUnqualified(reader, QLatin1String("faultcode"))) {
            code = readText(reader).trimmed();
        } else if (isUnqualified(reader, QLatin1String("faultstring"))) {
            text = readText(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
    // A fault counts only when the whole answer is well-formed.
    readToEnd(reader, ErrorKind::Answer, answerName());
    // The message shows only an excerpt, while the SoapFault keeps the full code and text.
    const QString message =
        text.isEmpty()
            ? QStringLiteral("the service answered with a fault without text (faultcode %1)")
                  .arg(excerpt(code))
            : QStringLiteral("the service answered with a fault: %1").arg(excerpt(text));
    throw SoapFault(message, code, text);
}

bool parseBoolean(const QString& text) {
    const QString value = text.trimmed();
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        value == QLatin1String("1")) {
        return true;
    }
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
        value == QLatin1String("0")) {
        return false;
    }
    throw SoapError(
        ErrorKind::Answer,
        QStringLiteral("the answer's return value \"%1\" is not a boolean").arg(text.left(40)));
}

/// Inside the operation's response element: its unqualified `return`.
std::optional<bool> readReturn(QXmlStreamReader& reader) {
    std::optional<bool> result;
    while (reader.readNextStartElement()) {
        // Only the first unqualified `return` counts. With none, the caller gets nullopt and
        // reports it.
        if (!result && isUnqualified(reader, QLatin1String("return"))) {
            result = parseBoolean(readText(reader));
        } else {
            reader.skipCurrentElement();
        }
    }
    return result;
}

}  // namespace

QByteArray requestEnvelope(const InterfaceDescription& interface, const Operation& operation) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    // Namespaces declared before the first start element are written on Envelope.
    writer.writeNamespace(envelopeNamespace(), QStringLiteral("soap"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"),
                          QStringLiteral("xsd"));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                          QStringLiteral("xsi"));
    writer.writeNamespace(encodingNamespace(), QStringLiteral("soapenc"));
    writer.writeStartElement(envelopeNamespace(), QStringLiteral("Envelope"));
    writer.writeStartElement(envelopeNamespace(), QStringLiteral("Body"));
    // Written by hand so the declaration sits on the operation element, as services expect.
    writer.writeEmptyElement(QStringLiteral("NS1:") + operation.name);
    // Attributes written after writeEmptyElement land on that element, until the next element is
    // written.
    writer.writeAttribute(QStringLiteral("xmlns:NS1"), interface.namespaceUri);
    writer.writeAttribute(envelopeNamespace(), QStringLiteral("encodingStyle"),
                          encodingNamespace());
    // Closes Body, then Envelope.
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

bool readBooleanReturn(const QByteArray& answer, const InterfaceDescription& interface,
                       const Operation& operation, const CallLimits& limits) {
    // The answer is checked against the attribute and depth limits before any reader walks it.
    checkShape(answer, limits, ErrorKind::Answer, answerName());
    QXmlStreamReader reader(answer);
    readToRootElement(reader, ErrorKind::Answer, answerName());
    if (!isEnvelopeElement(reader, QLatin1String("Envelope"))) {
        throw SoapError(
            ErrorKind::Answer,
            QStringLiteral("the answer is not a SOAP 1.1 envelope (its root element is <%1>)")
                .arg(reader.qualifiedName().toString()));
    }
    // An operation "ping" expects a "pingResponse" element.
    const QString responseName = operation.name + QLatin1String("Response");
    bool bodyFound = false;
    bool responseFound = false;
    std::optional<bool> result;
    while (reader.readNextStartElement()) {
        // The Header, a second Body and any other elements are skipped whole.
        if (bodyFound || !isEnvelopeElement(reader, QLatin1String("Body"))) {
            reader.skipCurrentElement();  // the Header, and anything after the Body
            continue;
        }
        bodyFound = true;
        while (reader.readNextStartElement()) {
            // Any Fault in the Body raises an error, even one that comes after the response.
            if (isEnvelopeElement(reader, QLatin1String("Fault"))) {
                throwFault(reader);
            }
            // The namespace must equal the interface's namespace exactly. Only the first matching
            // response is read.
            if (!responseFound && reader.namespaceUri() == interface.namespaceUri &&
                reader.name() == responseName) {
                responseFound = true;
                result = readReturn(reader);
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // Read before the checks below, so not-well-formed trailing XML is reported as bad XML rather
    // than as a missing element.
    readToEnd(reader, ErrorKind::Answer, answerName());
    if (!bodyFound) {
        throw SoapError(ErrorKind::Answer, QStringLiteral("the answer has no SOAP Body"));
    }
    if (!responseFound) {
        throw SoapError(ErrorKind::Answer,
                        QStringLiteral("the answer has no %1 element in namespace %2")
                            .arg(responseName, interface.namespaceUri));
    }
    if (!result) {
        throw SoapError(ErrorKind::Answer,
                        QStringLiteral("the answer's %1 has no return element").arg(responseName));
    }
    return *result;
}

}  // namespace soap::detail
