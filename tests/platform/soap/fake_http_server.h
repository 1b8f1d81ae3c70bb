#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>
#include <map>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace soaptest {

/// A request as the fake server received it; header names in lower case.
struct RecordedRequest {
    QByteArray method;
    QByteArray path;
    QByteArray version;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

/// What the fake server does with a request for one path.
struct Reaction {
    enum class Kind { Send, Drip, Silent };
    Kind kind = Kind::Send;
    QByteArray bytes;  // the whole answer, status line included; the connection closes after it
    int delayMs = 0;   // before the reaction starts
    bool keepOpen = false;  // after a Send, the connection waits for the next request

    /// An answer with Content-Length and the given Content-Type.
    static Reaction answer(int status, const QByteArray& body,
                           const QByteArray& contentType = "text/xml; charset=utf-8",
                           const QByteArray& extraHeaders = {});
    static Reaction raw(const QByteArray& bytes) { return {Kind::Send, bytes}; }
    /// An answer with Content-Length and no "Connection: close"; the connection stays open.
    static Reaction keptOpen(int status, const QByteArray& body);
    /// The answer one byte at a time, one every few milliseconds.
    static Reaction drip(const QByteArray& bytes) { return {Kind::Drip, bytes}; }
    /// Reads the request and never answers.
    static Reaction silent() { return {Kind::Silent, {}}; }
    /// `reaction`, once `delayMs` passed after the request.
    static Reaction after(int delayMs, Reaction reaction) {
        reaction.delayMs = delayMs;
        return reaction;
    }
};

/// An HTTP server on a free port (of 127.0.0.1 unless told otherwise) that misbehaves on purpose;
/// unknown paths get a 404.
/// It records every connection and request, so a test can tell that nothing was sent.
// No Q_OBJECT: the test target does not run moc, and nothing here needs it.
class FakeHttpServer final : public QObject {
public:
    explicit FakeHttpServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
    ~FakeHttpServer() override;

    void on(const QByteArray& path, const Reaction& reaction) { reactions_[path] = reaction; }
    quint16 port() const;
    QString url(const QByteArray& path) const;
    int connections() const { return connections_; }
    const std::vector<RecordedRequest>& requests() const { return requests_; }
    std::vector<QByteArray> requestedPaths() const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void react(QTcpSocket* socket, const RecordedRequest& request);
    static void perform(QTcpSocket* socket, const Reaction& reaction);

    QTcpServer* server_;
    std::map<QByteArray, Reaction> reactions_;
    std::map<QTcpSocket*, QByteArray> pending_;  // bytes read so far, per connection
    std::vector<RecordedRequest> requests_;
    int connections_ = 0;
};

}  // namespace soaptest
