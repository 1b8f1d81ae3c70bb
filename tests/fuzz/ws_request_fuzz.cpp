// pdv-ws-sim's request reader: the HTTP request as a client's bytes bring it, in pieces whose
// sizes the input's first byte chooses, then the SOAP envelope of its body.
#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "httprequestparser.h"
#include "isdmdocuments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto piece = static_cast<qsizetype>(data[0]) + 1;
    const QByteArrayView bytes(data + 1, static_cast<qsizetype>(size - 1));
    HttpRequestParser parser;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        parser.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
    }
    if (parser.state() == HttpRequestParser::State::Complete) {
        (void)isdm::requestedOperation(parser.request().body);
    }
    return 0;
}
