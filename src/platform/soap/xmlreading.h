#pragma once

#include <QString>

#include "error.h"

class QByteArray;
class QXmlStreamReader;

namespace soap {
struct CallLimits;
}  // namespace soap

namespace soap::detail {

/// Refuses a document with an element of more attributes than `limits.maxAttributes` or nested
/// deeper than `limits.maxDepth`, in one pass over its bytes, before an XML reader, whose work
/// grows with the square of an element's attributes, reads it. Throws SoapError of `kind`.
void checkShape(const QByteArray& document, const CallLimits& limits, ErrorKind kind,
                const QString& what);

/// Moves the reader onto the root element. A DTD is refused, so no entity is ever declared, let
/// alone expanded. Throws SoapError of `kind`; `what` names the document in the message.
void readToRootElement(QXmlStreamReader& reader, ErrorKind kind, const QString& what);
/// Reads the rest of the document, so a document is used only when all of it is well-formed.
void readToEnd(QXmlStreamReader& reader, ErrorKind kind, const QString& what);
/// Throws the reader's error, or `problem` when the reader has none.
[[noreturn]] void throwBadXml(const QXmlStreamReader& reader, ErrorKind kind, const QString& what,
                              const QString& problem);

}  // namespace soap::detail
