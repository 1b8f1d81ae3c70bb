#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>

/// One HTTP/1.1 request: method, path, version, headers (names in lower case) and body.
struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QByteArray version;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

/// Reads one request from a connection's bytes as they arrive: the head, at most 16 KiB, then a
/// Content-Length body, at most 64 KiB. Whatever arrives once the request is complete or
/// refused is ignored, so one connection never holds more than those bytes.
class HttpRequestParser final {
public:
    enum class State { Incomplete, Complete, Refused };

    static constexpr qsizetype maxHeadBytes = qsizetype{16} * 1024;
    static constexpr qsizetype maxBodyBytes = qsizetype{64} * 1024;

    /// Takes the next bytes and tells where the request stands.
    State feed(QByteArrayView bytes);

    State state() const { return state_; }
    /// The request, once Complete.
    const HttpRequest& request() const { return request_; }
    /// The status and reason to answer a Refused request with.
    int status() const { return status_; }
    const QByteArray& reason() const { return reason_; }

private:
    State refuse(int status, const char* reason);
    State parseHead(qsizetype headEnd);

    State state_ = State::Incomplete;
    QByteArray buffer_;
    HttpRequest request_;
    qsizetype searchFrom_ = 0;   // where the end of the head may start, bytes read so far
    qsizetype bodyLength_ = -1;  // known once the head is read
    int status_ = 0;
    QByteArray reason_;
};
