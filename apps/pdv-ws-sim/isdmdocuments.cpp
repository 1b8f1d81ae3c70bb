/*
 * Builds the XML of the simulated service from one table, operations(). The WSDL lists each
 * operation's request and response messages, a portType and an rpc/encoded SOAP binding, all in
 * the table's order, followed by the service address on the given port. statusAnswer and
 * faultAnswer wrap their content in one shared SOAP 1.1 envelope writer. requestedOperation reads
 * a request body only as far as the first element inside Body. isOperation checks a name against
 * the same table, so a new row changes both the WSDL and which names count as operations.
 */
#include "isdmdocuments.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <vector>

#include "xmllimits.h"

namespace isdm {

// This namespace names the operation elements, each binding body, and the part of every soapAction
// before the '#'.
const QLatin1String interfaceNamespace("urn:u_sDM-IsDM");

namespace {

const QString wsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString soapBindingNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString envelopeNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString encodingNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString schemaNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString instanceNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
// The WSDL's target namespace, bound to the prefix tns, so messages and the binding are referenced
// as tns:Name.
const QString targetNs = QStringLiteral("http://tempuri.org/");

// The direction decides which message a part appears in: In only in the request, Out only in the
// response, InOut in both.
enum class Direction { In, InOut, Out };

// Names and types are Latin-1 literals. The type is written with the prefix xs:, e.g. "int" as
// xs:int.
struct Part {
    const char* name;
    const char* type;  // xs: type
    Direction direction = Direction::In;
};

// One table row: the parameters in call order and the xs: type of the return value.
struct OperationShape {
    const char* name;
    std::vector<Part> parameters;
    const char* result;  // nullptr for a procedure
};

// The interface's operations in declaration order.
const std::vector<OperationShape>& operations() {
    // Built once, on the first call. It has ten rows, and the header's promise that isOperation
    // accepts ten names rests on that count.
    static const std::vector<OperationShape> list = {
        {"AS_ApplyUpdates",
         {{"ProviderName", "string"},
          {"Delta", "anyType"},
          {"MaxErrors", "int"},
          {"OwnerData", "anyType", Direction::InOut},
          {"ErrorCount", "int", Direction::Out}},
         "anyType"},
        {"AS_GetRecords",
         {{"ProviderName", "string"},
          {"Count", "int"},
          {"Options", "int"},
          {"CommandText", "string"},
          {"Params", "anyType", Direction::InOut},
          {"OwnerData", "anyType", Direction::InOut},
          {"RecsOut", "int", Direction::Out}},
         "anyType"},
        {"AS_DataRequest", {{"ProviderName", "string"}, {"Data", "anyType"}}, "anyType"},
        {"AS_GetProviderNames", {}, "anyType"},
        {"AS_GetParams",
         {{"ProviderName", "string"}, {"OwnerData", "anyType", Direction::InOut}},
         "anyType"},
        {"AS_RowRequest",
         {{"ProviderName", "string"},
          {"Row", "anyType"},
          {"RequestType", "int"},
          {"OwnerData", "anyType", Direction::InOut}},
         "anyType"},
        {"AS_Execute",
         {{"ProviderName", "string"},
          {"CommandText", "string"},
          {"Params", "anyType", Direction::InOut},
          {"OwnerData", "anyType", Direction::InOut}},
         nullptr},
        {"statusWS", {}, "boolean"},
        {"RecepcaoFechamento",
         {{"PacoteFechamento", "string"}, {"Id_Fechamento", "double"}},
         "string"},
        {"CaixaAbertoConsulta", {{"Sequencial_PDV", "double"}}, "string"},
    };
    return list;
}

// The table's strings are Latin-1 literals, converted here for QXmlStreamWriter.
QString latin(const char* text) {
    return QString::fromLatin1(text);
}

void writePart(QXmlStreamWriter& writer, const char* name, const char* type) {
    writer.writeEmptyElement(wsdlNs, QStringLiteral("part"));
    writer.writeAttribute(QStringLiteral("name"), latin(name));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("xs:") + latin(type));
}

// For AS_GetParams this writes AS_GetParamsRequest with ProviderName and OwnerData, then
// AS_GetParamsResponse with OwnerData and a return part of xs:anyType.
void writeMessages(QXmlStreamWriter& writer, const OperationShape& operation) {
    writer.writeStartElement(wsdlNs, QStringLiteral("message"));
    writer.writeAttribute(QStringLiteral("name"),
                          latin(operation.name) + QStringLiteral("Request"));
    for (const Part& part : operation.parameters) {
        if (part.direction != Direction::Out) {
            writePart(writer, part.name, part.type);
        }
    }
    writer.writeEndElement();
    writer.writeStartElement(wsdlNs, QStringLiteral("message"));
    writer.writeAttribute(QStringLiteral("name"),
                          latin(operation.name) + QStringLiteral("Response"));
    for (const Part& part : operation.parameters) {
        if (part.direction != Direction::In) {
            writePart(writer, part.name, part.type);
        }
    }
    // Procedures have no return part, so AS_Execute's response message holds only Params and
    // OwnerData.
    if (operation.result != nullptr) {
        writePart(writer, "return", operation.result);
    }
    writer.writeEndElement();
}

// The input and output of every operation use this same encoded body in the interface namespace.
void writeBody(QXmlStreamWriter& writer, const QString& element) {
    writer.writeStartElement(wsdlNs, element);
    writer.writeEmptyElement(soapBindingNs, QStringLiteral("body"));
    writer.writeAttribute(QStringLiteral("use"), QStringLiteral("encoded"));
    writer.writeAttribute(QStringLiteral("encodingStyle"), encodingNs);
    writer.writeAttribute(QStringLiteral("namespace"), interfaceNamespace);
    writer.writeEndElement();
}

void writeBindingOperation(QXmlStreamWriter& writer, const OperationShape& operation) {
    writer.writeStartElement(wsdlNs, QStringLiteral("operation"));
    writer.writeAttribute(QStringLiteral("name"), latin(operation.name));
    writer.writeEmptyElement(soapBindingNs, QStringLiteral("operation"));
    // For example "urn:u_sDM-IsDM#statusWS".
    writer.writeAttribute(QStringLiteral("soapAction"),
                          interfaceNamespace + QLatin1Char('#') + latin(operation.name));
    writer.writeAttribute(QStringLiteral("style"), QStringLiteral("rpc"));
    writeBody(writer, QStringLiteral("input"));
    writeBody(writer, QStringLiteral("output"));
    writer.writeEndElement();
}

// Declares the four prefixes, opens Envelope and Body, lets body write the content, then closes
// both elements. There is no auto-formatting, so answers carry no added whitespace.
QByteArray envelope(const std::function<void(QXmlStreamWriter&)>& body) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    // Declarations written before the next start element are placed on it, so all four prefixes
    // land on Envelope and can be used anywhere inside.
    writer.writeNamespace(envelopeNs, QStringLiteral("SOAP-ENV"));
    writer.writeNamespace(schemaNs, QStringLiteral("xsd"));
    writer.writeNamespace(instanceNs, QStringLiteral("xsi"));
    writer.writeNamespace(encodingNs, QStringLiteral("SOAP-ENC"));
    writer.writeStartElement(envelopeNs, QStringLiteral("Envelope"));
    writer.writeStartElement(envelopeNs, QStringLiteral("Body"));
    body(writer);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

}  // namespace

// Writes the parts in the order messages, portType, binding, service. Each of the first three
// walks the same table, so the names tns:XRequest and tns:XResponse always match their message
// elements.
QByteArray wsdlDocument(quint16 port) {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    // Indented output, unlike the SOAP answers.
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDefaultNamespace(wsdlNs);
    writer.writeNamespace(schemaNs, QStringLiteral("xs"));
    writer.writeNamespace(targetNs, QStringLiteral("tns"));
    writer.writeNamespace(soapBindingNs, QStringLiteral("soap"));
    writer.writeNamespace(encodingNs, QStringLiteral("soapenc"));
    writer.writeStartElement(wsdlNs, QStringLiteral("definitions"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("IsDMservice"));
    writer.writeAttribute(QStringLiteral("targetNamespace"), targetNs);
    for (const OperationShape& operation : operations()) {
        writeMessages(writer, operation);
    }
    writer.writeStartElement(wsdlNs, QStringLiteral("portType"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("IsDM"));
    for (const OperationShape& operation : operations()) {
        writer.writeStartElement(wsdlNs, QStringLiteral("operation"));
        writer.writeAttribute(QStringLiteral("name"), latin(operation.name));
        writer.writeEmptyElement(wsdlNs, QStringLiteral("input"));
        writer.writeAttribute(
            QStringLiteral("message"),
            QStringLiteral("tns:") + latin(operation.name) + QStringLiteral("Request"));
        writer.writeEmptyElement(wsdlNs, QStringLiteral("output"));
        writer.writeAttribute(
            QStringLiteral("message"),
            QStringLiteral("tns:") + latin(operation.name) + QStringLiteral("Response"));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeStartElement(wsdlNs, QStringLiteral("binding"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("IsDMbinding"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("tns:IsDM"));
    writer.writeEmptyElement(soapBindingNs, QStringLiteral("binding"));
    writer.writeAttribute(QStringLiteral("style"), QStringLiteral("rpc"));
    writer.writeAttribute(QStringLiteral("transport"),
                          QStringLiteral("http://schemas.xmlsoap.org/soap/http"));
    for (const OperationShape& operation : operations()) {
        writeBindingOperation(writer, operation);
    }
    writer.writeEndElement();
    writer.writeStartElement(wsdlNs, QStringLiteral("service"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("IsDMservice"));
    writer.writeStartElement(wsdlNs, QStringLiteral("port"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("IsDMPort"));
    writer.writeAttribute(QStringLiteral("binding"), QStringLiteral("tns:IsDMbinding"));
    writer.writeEmptyElement(soapBindingNs, QStringLiteral("address"));
    // This is the same /soap/IsDM path that SimulatorProcess::soapUrl builds for a terminal's
    // port.
    writer.writeAttribute(QStringLiteral("location"),
                          QStringLiteral("http://127.0.0.1:%1/soap/IsDM").arg(port));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

QByteArray statusAnswer(bool status) {
    return envelope([status](QXmlStreamWriter& writer) {
        // The prefix is written literally, with its own xmlns:NS1 attribute, so the element is
        // named NS1:statusWSResponse exactly.
        writer.writeStartElement(QStringLiteral("NS1:statusWSResponse"));
        writer.writeAttribute(QStringLiteral("xmlns:NS1"), interfaceNamespace);
        // Written through envelopeNs, so it comes out as SOAP-ENV:encodingStyle using the prefix
        // declared on Envelope.
        writer.writeAttribute(envelopeNs, QStringLiteral("encodingStyle"), encodingNs);
        writer.writeStartElement(QStringLiteral("return"));
        // Written through instanceNs, so it comes out as xsi:type="xsd:boolean".
        writer.writeAttribute(instanceNs, QStringLiteral("type"), QStringLiteral("xsd:boolean"));
        writer.writeCharacters(status ? QStringLiteral("true") : QStringLiteral("false"));
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

QByteArray faultAnswer(const QString& faultCode, const QString& faultString) {
    // Capturing by reference is sound here because the lambda runs inside envelope, before the
    // arguments go out of scope. faultcode and faultstring are left without a namespace.
    return envelope([&](QXmlStreamWriter& writer) {
        writer.writeStartElement(envelopeNs, QStringLiteral("Fault"));
        writer.writeTextElement(QStringLiteral("faultcode"), faultCode);
        writer.writeTextElement(QStringLiteral("faultstring"), faultString);
        writer.writeEndElement();
    });
}

// The size and shape limits are checked before any parsing. depth counts the elements open at the
// current token: 1 for Envelope, 2 for its children, 3 for theirs.
std::optional<RequestedOperation> requestedOperation(const QByteArray& body) {
    if (!withinXmlLimits(body)) {
        return std::nullopt;
    }
    QXmlStreamReader reader(body);
    int depth = 0;
    bool inBody = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Any document that carries a DOCTYPE is refused.
        if (reader.tokenType() == QXmlStreamReader::DTD) {
            return std::nullopt;
        }
        if (reader.isEndElement()) {
            --depth;
            continue;
        }
        if (!reader.isStartElement()) {
            continue;
        }
        ++depth;
        const bool envelopeElement = reader.namespaceUri() == envelopeNs;
        // The root must be Envelope in the SOAP 1.1 envelope namespace. Any other root ends the
        // read at once.
        if (depth == 1 && !(envelopeElement && reader.name() == QLatin1String("Envelope"))) {
            return std::nullopt;
        }
        if (depth == 2) {
            // inBody is set again at each child of Envelope, so Header's children, which also
            // reach depth 3, are passed over.
            inBody = envelopeElement && reader.name() == QLatin1String("Body");
        }
        if (depth == 3 && inBody) {
            // Returns the first child of Body without checking its namespace and without reading
            // the rest of the document.
            return RequestedOperation{reader.namespaceUri().toString(), reader.name().toString()};
        }
    }
    // Reached at the end, or on an XML error, since atEnd is also true after an error. A body that
    // is malformed before the operation element gives nothing.
    return std::nullopt;
}

// A linear, case-sensitive comparison with each row's name.
bool isOperation(const QString& name) {
    for (const OperationShape& operation : operations()) {
        if (name == QLatin1String(operation.name)) {
            return true;
        }
    }
    return false;
}

}  // namespace isdm
