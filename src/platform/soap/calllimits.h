#pragma once

#include <QtGlobal>
#include <chrono>

namespace soap {

/// Limits of every HTTP exchange of a call (the WSDL fetch and the call each get their own).
struct CallLimits {
    /// Until the request is on the wire (TCP and TLS set up).
    std::chrono::milliseconds connectTimeout{5000};
    /// From the request's start to the answer's last byte, so a server that drips its answer
    /// cannot hold the caller longer than this.
    std::chrono::milliseconds exchangeTimeout{15000};
    /// Larger answers are cut off and fail.
    qint64 maxAnswerBytes = 1024 * 1024;
};

}  // namespace soap
