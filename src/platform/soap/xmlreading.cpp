/*
 * Shared XML guards for the SOAP readers. checkShape scans the raw bytes, skipping comments,
 * CDATA, processing instructions and declarations, and counts attributes and depth in tags without
 * parsing, before a QXmlStreamReader sees the document. readToRootElement and readToEnd then step
 * the reader and throw on any DTD or entity reference. throwBadXml builds the message from the
 * reader's error or from a given problem.
 */
#include "xmlreading.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include "calllimits.h"
#include "error.h"

namespace soap::detail {

namespace {

void refuseDeclarations(const QXmlStreamReader& reader, ErrorKind kind, const QString& what) {
    // Both readers check every token they see, so a DTD fails before the root element, and an
    // entity reference fails wherever it appears.
    if (reader.tokenType() == QXmlStreamReader::DTD) {
        throw SoapError(kind, QStringLiteral("%1 contains a DTD, which is not accepted").arg(what));
    }
    if (reader.tokenType() == QXmlStreamReader::EntityReference) {
        throw SoapError(kind, QStringLiteral("%1 refers to entity \"%2\", which is not accepted")
                                  .arg(what, reader.name().toString()));
    }
}

}  // namespace

void checkShape(const QByteArray& document, const CallLimits& limits, ErrorKind kind,
                const QString& what) {
    const qsizetype size = document.size();
    // Where a construct ends; the rest of the document when it does not.
    const auto after = [&](qsizetype from, const char* end) {
        const qsizetype at = document.indexOf(end, from);
        // Returns the index just past the terminator. For example, for "<!--x-->" at 0, searching
        // "-->" from 4 finds 5 and gives 8.
        return at < 0 ? size : at + qsizetype(qstrlen(end));
    };
    int depth = 0;
    qsizetype i = document.indexOf('<');
    while (i >= 0 && i < size) {
        const QByteArrayView rest = QByteArrayView(document).sliced(i);
        if (rest.startsWith("<!--")) {
            i = after(i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = after(i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = after(i + 2, "?>");
        } else if (rest.startsWith("<!")) {
            i = after(i + 2, ">");  // a declaration: the reader refuses it
        } else if (rest.startsWith("</")) {
            // An end tag lowers the depth; only start tags are checked against the limit.
            --depth;
            i = after(i + 2, ">");
        } else {
            // A start tag: every "=" outside a quoted value begins an attribute.
            int attributes = 0;
            char quote = 0;
            qsizetype j = i + 1;
            for (; j < size; ++j) {
                const char c = document[j];
                if (quote != 0) {
                    // Inside a quoted value only the same quote ends it, so '>' and '=' within a
                    // value, as in a="x>y=z", are not counted.
                    quote = c == quote ? '\0' : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                } else if (c == '=' && ++attributes > limits.maxAttributes) {
                    throw SoapError(kind, QStringLiteral("%1 has an element with more than %2 "
                                                         "attributes, which is not accepted")
                                              .arg(what)
                                              .arg(limits.maxAttributes));
                }
            }
            // A tag ending in "/>" opens no level, and a tag that reaches the end of the document
            // without '>' is not counted.
            if (j < size && document[j - 1] != '/' && ++depth > limits.maxDepth) {
                throw SoapError(kind, QStringLiteral("%1 nests elements more than %2 deep, which "
                                                     "is not accepted")
                                          .arg(what)
                                          .arg(limits.maxDepth));
            }
            i = j + 1;
        }
        // Text between tags is skipped by searching for the next '<'; once i passes the end the
        // loop stops.
        i = i < size ? document.indexOf('<', i) : -1;
    }
}

void readToRootElement(QXmlStreamReader& reader, ErrorKind kind, const QString& what) {
    while (!reader.atEnd()) {
        reader.readNext();
        refuseDeclarations(reader, kind, what);
        if (reader.isStartElement()) {
            return;
        }
    }
    // The loop ended without a start element. The message is the reader's error if it has one,
    // otherwise "is empty".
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
