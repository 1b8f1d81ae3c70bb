#include "wsdl.h"

#include <QXmlStreamReader>
#include <optional>

#include "error.h"
#include "xmlreading.h"

namespace soap::detail {

namespace {

QString wsdlNamespace() {
    return QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
}
QString soapBindingNamespace() {
    return QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
}

bool isElement(const QXmlStreamReader& reader, const QString& ns, QLatin1String name) {
    return reader.namespaceUri() == ns && reader.name() == name;
}

bool isNamed(const QXmlStreamReader& reader, const QString& name) {
    return reader.attributes().value(QLatin1String("name")) == name;
}

/// Inside the port element: the location of its first soap:address.
std::optional<QString> readAddress(QXmlStreamReader& reader) {
    std::optional<QString> location;
    while (reader.readNextStartElement()) {
        if (!location && isElement(reader, soapBindingNamespace(), QLatin1String("address")) &&
            reader.attributes().hasAttribute(QLatin1String("location"))) {
            location = reader.attributes().value(QLatin1String("location")).toString();
        }
        reader.skipCurrentElement();
    }
    return location;
}

}  // namespace

QString findSoapAddress(const QByteArray& document, const QString& service, const QString& port,
                        const QString& what, const CallLimits& limits) {
    checkShape(document, limits, ErrorKind::Wsdl, what);
    QXmlStreamReader reader(document);
    readToRootElement(reader, ErrorKind::Wsdl, what);
    if (!isElement(reader, wsdlNamespace(), QLatin1String("definitions"))) {
        throw SoapError(ErrorKind::Wsdl,
                        QStringLiteral("%1 is not a WSDL document (its root element is <%2>)")
                            .arg(what, reader.qualifiedName().toString()));
    }
    bool serviceFound = false;
    bool portFound = false;
    std::optional<QString> location;
    while (reader.readNextStartElement()) {
        if (serviceFound || !isElement(reader, wsdlNamespace(), QLatin1String("service")) ||
            !isNamed(reader, service)) {
            reader.skipCurrentElement();
            continue;
        }
        serviceFound = true;
        while (reader.readNextStartElement()) {
            if (portFound || !isElement(reader, wsdlNamespace(), QLatin1String("port")) ||
                !isNamed(reader, port)) {
                reader.skipCurrentElement();
                continue;
            }
            portFound = true;
            location = readAddress(reader);
        }
    }
    readToEnd(reader, ErrorKind::Wsdl, what);
    if (!serviceFound) {
        throw SoapError(ErrorKind::Wsdl,
                        QStringLiteral("%1 has no service \"%2\"").arg(what, service));
    }
    if (!portFound) {
        throw SoapError(
            ErrorKind::Wsdl,
            QStringLiteral("%1 has no port \"%2\" in service \"%3\"").arg(what, port, service));
    }
    if (!location || location->trimmed().isEmpty()) {
        throw SoapError(ErrorKind::Wsdl,
                        QStringLiteral("port \"%1\" of service \"%2\" in %3 has no soap:address")
                            .arg(port, service, what));
    }
    return location->trimmed();
}

}  // namespace soap::detail
