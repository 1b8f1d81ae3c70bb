/*
 * Reads a request incrementally. feed appends bytes to buffer_ and looks for the blank line that
 * ends the head. It then parses the head once into request_ and bodyLength_, drops the head bytes
 * and waits until the buffer holds the whole body. A bodyLength_ of -1 marks that the head is not
 * read yet. refuse clears the buffer and fixes the state, after which feed returns that state and
 * ignores its input.
 */
#include "httprequestparser.h"

#include <algorithm>

HttpRequestParser::State HttpRequestParser::feed(QByteArrayView bytes) {
    if (state_ != State::Incomplete) {
        return state_;
    }
    buffer_ += bytes;
    if (bodyLength_ < 0) {
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n", searchFrom_);
        // The terminator is four bytes, so a match may begin in the last three bytes already
        // searched. The next search starts there instead of rescanning everything: a 10-byte
        // buffer ending in "\r\n\r" is searched again from 7.
        searchFrom_ = std::max<qsizetype>(0, buffer_.size() - 3);
        // A head that ends in the bytes just read may still be longer than the limit.
        if ((headEnd < 0 && buffer_.size() > maxHeadBytes) || headEnd > maxHeadBytes) {
            return refuse(431, "Request Header Fields Too Large");
        }
        if (headEnd < 0) {
            return state_;
        }
        if (parseHead(headEnd) != State::Incomplete) {
            return state_;
        }
        // Removes the head and its blank line, leaving only body bytes, possibly none.
        buffer_.remove(0, headEnd + 4);
    }
    // With no Content-Length the body length is 0, so the request completes here at once. Bytes
    // beyond the body are dropped with the buffer.
    if (buffer_.size() >= bodyLength_) {
        request_.body = buffer_.left(bodyLength_);
        buffer_.clear();
        state_ = State::Complete;
    }
    return state_;
}

HttpRequestParser::State HttpRequestParser::refuse(int status, const char* reason) {
    buffer_.clear();
    status_ = status;
    reason_ = reason;
    state_ = State::Refused;
    return state_;
}

HttpRequestParser::State HttpRequestParser::parseHead(qsizetype headEnd) {
    // Splitting on '\n' leaves the '\r' on each line; the trimmed calls below remove it.
    const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
    // Exactly three space-separated parts are needed. Two spaces in a row give an empty part and
    // fail the count.
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        return refuse(400, "Bad Request");
    }
    request_.method = requestLine[0];
    request_.path = requestLine[1];
    request_.version = requestLine[2];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines without a colon, or with nothing before it, are skipped silently. A repeated
        // header name keeps its last value.
        if (colon > 0) {
            request_.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                    lines[i].mid(colon + 1).trimmed());
        }
    }
    // Any Transfer-Encoding header is refused, whatever its value, so only Content-Length bodies
    // are read.
    if (request_.headers.contains("transfer-encoding")) {
        return refuse(501, "Not Implemented");
    }
    bool ok = true;
    // A missing Content-Length means an empty body.
    const QByteArray length = request_.headers.value("content-length", "0");
    bodyLength_ = length.toLongLong(&ok);
    if (!ok || bodyLength_ < 0) {
        return refuse(400, "Bad Request");
    }
    if (bodyLength_ > maxBodyBytes) {
        return refuse(413, "Payload Too Large");
    }
    return state_;
}
