#pragma once

#include <QtGlobal>
#include <chrono>

namespace soap {

/// Limits of a call: its WSDL fetch, its request and the reading of both documents.
struct CallLimits {
    /// Until a request is on the wire (TCP and TLS set up), for each request.
    std::chrono::milliseconds connectTimeout{5000};
    /// From the call's start to its result, shared by the WSDL fetch, the request and the
    /// reading of the documents, so neither a server that drips its answers nor XML that is slow
    /// to read can hold the caller longer than this.
    std::chrono::milliseconds callTimeout{15000};
    /// Larger documents (the WSDL, the answer) are cut off and fail. The real ones are a few KB.
    qint64 maxDocumentBytes = qint64{64} * 1024;
    /// A document with an element of more attributes (namespace declarations included), or
    /// nested deeper, fails before an XML reader works on it.
    int maxAttributes = 64;
    int maxDepth = 64;
};

}  // namespace soap
