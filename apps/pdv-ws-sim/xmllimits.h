#pragma once

#include <QByteArrayView>

/// How much an XML document may ask of its reader, per element.
struct XmlLimits {
    int maxAttributes = 32;  // namespace declarations included
    int maxDepth = 32;
};

/// True when no element of `document` has more attributes, or lies deeper, than `limits` allow.
/// One pass over the bytes, before an XML reader sees them: a reader checks a start tag's
/// attributes against each other, which takes minutes for tens of thousands of them. Comments,
/// CDATA, processing instructions and a DTD are skipped; whether the document is well-formed
/// is left to the reader.
bool withinXmlLimits(QByteArrayView document, const XmlLimits& limits = {});
