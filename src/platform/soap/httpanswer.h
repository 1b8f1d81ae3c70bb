#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

namespace soap::detail {

/// An HTTP/1.x answer read as its bytes arrive: the status line and the header, bounded, then
/// the body by its Content-Length, by chunks, or up to the connection's close, at most
/// `maxBodyBytes`. Informational answers (1xx) before the real one are skipped. Throws
/// SoapError: TooLarge above a limit, Network for bytes that are not an HTTP answer.
class HttpAnswer final {
public:
    /// A header longer than this is no answer of a service, only a way to keep a client busy.
    static constexpr qsizetype kMaxHeadBytes = qsizetype{16} * 1024;

    explicit HttpAnswer(qint64 maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

    /// Takes the next bytes; true once the answer is complete (bytes after it are ignored).
    bool feed(QByteArrayView bytes);
    /// The connection closed; true when that ends a body read up to the close. Throws SoapError
    /// (Network) when the answer is incomplete.
    bool closed();

    bool headRead() const { return state_ > State::Head; }
    /// Complete, delimited by its own length, HTTP/1.1 without "Connection: close" and with
    /// nothing after it: the connection may carry the next request.
    bool connectionReusable() const;
    int status() const { return status_; }
    const QByteArray& reason() const { return reason_; }
    /// The value of a header field (name without regard to case); empty when absent.
    QByteArray header(QByteArrayView name) const;
    const QByteArray& body() const { return body_; }

private:
    enum class State { Head, Sized, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose, Done };

    bool step();
    void readHead(qsizetype end);
    void append(QByteArrayView bytes);
    void requireRoom(qint64 bytes) const;

    qint64 maxBodyBytes_;
    State state_ = State::Head;
    QByteArray pending_;  // bytes received and not yet taken
    int status_ = 0;
    bool http11_ = false;
    bool untilClose_ = false;  // the body ended with the connection
    QByteArray reason_;
    QList<QPair<QByteArray, QByteArray>> headers_;
    qint64 remaining_ = 0;  // of the body or of the current chunk
    QByteArray body_;
};

}  // namespace soap::detail
