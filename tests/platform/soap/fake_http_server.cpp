/*
 * Serves scripted HTTP answers over Qt TCP sockets so tests can watch how the SOAP client talks
 * HTTP. Each new connection gets a byte buffer in pending_. onReadyRead appends to it until parse
 * finds a complete request, then drops the buffer, records the request and hands it to react.
 * react looks up the Reaction registered for the path, or a 404 if there is none. It gives the
 * socket a fresh buffer only when the reaction keeps the connection open, waits delayMs if set,
 * and perform then writes, drips or stays silent.
 */
#include "fake_http_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <optional>
#include <stdexcept>

namespace soaptest {

namespace {

// Milliseconds between two dripped bytes, so a 100-byte answer takes about 200 ms.
constexpr int dripIntervalMs = 2;

/// A complete request at the start of `bytes`, or nothing yet.
std::optional<RecordedRequest> parse(const QByteArray& bytes) {
    // The head ends at the first blank line, so until that arrives nothing can be parsed.
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return std::nullopt;
    }
    RecordedRequest request;
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    // A request line that does not split into exactly three parts leaves method, path and version
    // empty, but the request is still recorded.
    const QList<QByteArray> first = lines.first().trimmed().split(' ');
    if (first.size() == 3) {
        request.method = first[0];
        request.path = first[1];
        request.version = first[2];
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // colon > 0 skips lines with no colon and lines whose name would be empty.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            // A repeated header name keeps only its last value, because QMap::insert replaces.
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
        }
    }
    // With no Content-Length the body is empty. Example: a head ending at index 100 with
    // "Content-Length: 20" needs 100 + 4 + 20 = 124 bytes, the 4 being the CRLFCRLF.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (bytes.size() < headEnd + 4 + length) {
        return std::nullopt;
    }
    request.body = bytes.mid(headEnd + 4, length);
    return request;
}

void drip(QTcpSocket* socket, const QByteArray& bytes) {
    // Parenting the timer to the socket makes it go with the socket, so it never fires on a
    // deleted socket.
    auto* timer = new QTimer(socket);
    // A shared counter, because the copies of the lambda the connection stores cannot change a
    // captured value.
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, bytes, sent] {
        // After the last byte the connection is always closed, whatever keepOpen says.
        if (*sent >= bytes.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(bytes.mid((*sent)++, 1));
    });
    timer->start(dripIntervalMs);
}

}  // namespace

Reaction Reaction::answer(int status, const QByteArray& body, const QByteArray& contentType,
                          const QByteArray& extraHeaders) {
    // The reason phrase is always "Status", whatever the code.
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    bytes += "Content-Type: " + contentType + "\r\n";
    bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += extraHeaders;
    // "Connection: close" is the last header line, so keptOpen can remove exactly that line and
    // leave the rest of the answer intact.
    bytes += "Connection: close\r\n\r\n";
    return {Kind::Send, bytes + body};
}

Reaction Reaction::keptOpen(int status, const QByteArray& body) {
    Reaction reaction = answer(status, body);
    reaction.bytes.replace("Connection: close\r\n", "");
    reaction.keepOpen = true;
    return reaction;
}

// Port 0 lets the system pick a free port, so parallel tests do not collide. A server that cannot
// listen throws rather than existing half-made.
FakeHttpServer::FakeHttpServer(const QHostAddress& address) : server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &FakeHttpServer::onNewConnection);
    if (!server_->listen(address, 0)) {
        throw std::runtime_error("the fake HTTP server cannot listen");
    }
}

// The sockets go while the bookkeeping their handlers touch still exists.
FakeHttpServer::~FakeHttpServer() {
    delete server_;
}

quint16 FakeHttpServer::port() const {
    return server_->serverPort();
}

// Built from the address the server actually listens on, so URLs also work when the constructor
// was given a non-loopback address.
QString FakeHttpServer::url(const QByteArray& path) const {
    return QStringLiteral("http://%1:%2%3")
        .arg(server_->serverAddress().toString())
        .arg(port())
        .arg(QString::fromLatin1(path));
}

std::vector<QByteArray> FakeHttpServer::requestedPaths() const {
    std::vector<QByteArray> paths;
    for (const RecordedRequest& request : requests_) {
        paths.push_back(request.path);
    }
    return paths;
}

void FakeHttpServer::onNewConnection() {
    // One newConnection signal can stand for several connections, so all waiting ones are taken.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        ++connections_;
        // operator[] creates an empty buffer, which marks the socket as ready to read a request.
        pending_[socket];
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Removes the buffer before the socket is deleted later, so the map never holds a dead
            // pointer key.
            pending_.erase(socket);
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::onReadyRead(QTcpSocket* socket) {
    auto it = pending_.find(socket);
    if (it == pending_.end()) {
        // A socket whose request is still being answered has no buffer. What it sends is read and
        // thrown away so readyRead does not keep firing.
        socket->readAll();
        return;
    }
    it->second += socket->readAll();
    const std::optional<RecordedRequest> request = parse(it->second);
    if (!request) {
        return;
    }
    // Bytes after the first complete request, such as a pipelined second one, are lost with the
    // buffer.
    pending_.erase(it);  // the next request only once this one is answered
    requests_.push_back(*request);
    react(socket, *request);
}

void FakeHttpServer::react(QTcpSocket* socket, const RecordedRequest& request) {
    const auto it = reactions_.find(request.path);
    // A copy, so later changes through on() do not affect an answer that is waiting on a delay.
    const Reaction reaction =
        it != reactions_.end() ? it->second : Reaction::answer(404, "Not found", "text/plain");
    if (reaction.keepOpen) {
        // The buffer comes back before the answer is written, so a request the client sends right
        // after the answer is read.
        pending_[socket];
    }
    if (reaction.delayMs > 0) {
        // With the socket as context, the delayed reaction is dropped if the socket is deleted
        // first.
        QTimer::singleShot(reaction.delayMs, socket,
                           [socket, reaction] { perform(socket, reaction); });
        return;
    }
    perform(socket, reaction);
}

void FakeHttpServer::perform(QTcpSocket* socket, const Reaction& reaction) {
    switch (reaction.kind) {
        case Reaction::Kind::Send:
            socket->write(reaction.bytes);
            // Without keepOpen the server closes after writing, whether or not the bytes announce
            // it. The closed_without_saying case relies on this.
            if (!reaction.keepOpen) {
                socket->disconnectFromHost();
            }
            break;
        case Reaction::Kind::Drip:
            drip(socket, reaction.bytes);
            break;
        // The request stays read and unanswered until the client gives up or the server is
        // destroyed.
        case Reaction::Kind::Silent:
            break;
    }
}

}  // namespace soaptest
