#include "xmlreading.h"

#include <QXmlStreamReader>

#include "error.h"

namespace soap::detail {

namespace {

void refuseDeclarations(const QXmlStreamReader& reader, ErrorKind kind, const QString& what) {
    if (reader.tokenType() == QXmlStreamReader::DTD) {
        throw SoapError(kind, QStringLiteral("%1 contains a DTD, which is not accepted").arg(what));
    }
    if (reader.tokenType() == QXmlStreamReader::EntityReference) {
        throw SoapError(kind, QStringLiteral("%1 refers to entity \"%2\", which is not accepted")
                                  .arg(what, reader.name().toString()));
    }
}

}  // namespace

void readToRootElement(QXmlStreamReader& reader, ErrorKind kind, const QString& what) {
    while (!reader.atEnd()) {
        reader.readNext();
        refuseDeclarations(reader, kind, what);
        if (reader.isStartElement()) {
            return;
        }
    }
    throwBadXml(reader, kind, what, QStringLiteral("is empty"));
}

void readToEnd(QXmlStreamReader& reader, ErrorKind kind, const QString& what) {
    while (!reader.atEnd()) {
        reader.readNext();
        refuseDeclarations(reader, kind, what);
    }
    if (reader.hasError()) {
        throwBadXml(reader, kind, what, QString());
    }
}

void throwBadXml(const QXmlStreamReader& reader, ErrorKind kind, const QString& what,
                 const QString& problem) {
    if (reader.hasError()) {
        throw SoapError(kind,
                        QStringLiteral("%1 is not well-formed XML: %2 (line %3)")
                            .arg(what, reader.errorString(), QString::number(reader.lineNumber())));
    }
    throw SoapError(kind, QStringLiteral("%1 %2").arg(what, problem));
}

}  // namespace soap::detail
