#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <exception>
#include <memory>

class QTcpSocket;

namespace soap {

namespace detail {
struct CallSetup;
class HttpExchange;
}  // namespace detail

/// One remote call in flight: the WSDL fetch (when the client has a WSDL location) and the
/// request. It runs on the thread's event loop, so many calls may run at once on one thread.
/// Created by HttpClient::call, owned by that client (its parent); delete it (or `deleteLater`
/// it from a slot of its own `finished`) to drop it early, which aborts what still runs.
class SoapCall final : public QObject {
    Q_OBJECT
public:
    ~SoapCall() override;

    QString operationName() const;
    bool isFinished() const noexcept { return finished_; }
    /// Finished and failed: the result is an error.
    bool failed() const noexcept { return finished_ && error_ != nullptr; }
    /// The Boolean answer. Throws the call's SoapError when it failed, and SoapError (Usage)
    /// while it is still running.
    bool result() const;
    /// The call's SoapError (or SoapFault); null while running or when it succeeded.
    std::exception_ptr error() const { return error_; }
    /// The error's message; empty while running or when it succeeded.
    QString errorMessage() const;

    /// Stops the call; it finishes at once with a SoapError (Aborted). Nothing when finished.
    void abort();
    /// Runs a local event loop that excludes user input until the call finishes (the time-outs
    /// bound the wait). Other calls keep running meanwhile.
    void waitForFinished();

signals:
    /// Emitted once, when the answer, the error or the abort is known.
    void finished();

private:
    friend class HttpClient;
    SoapCall(std::unique_ptr<detail::CallSetup> setup, QObject* parent);
    void start();

    void onWsdlFetched();
    void onAnswered();
    void post(const QUrl& url);
    detail::HttpExchange* newExchange(void (SoapCall::*onDone)());
    void dropExchange();
    void dropConnection();
    void finish(std::exception_ptr error);
    void failWith(const std::exception_ptr& error);
    /// Throws SoapError (Timeout) once the call's time is up, reading included.
    void requireTimeLeft() const;

    std::unique_ptr<detail::CallSetup> setup_;
    /// How the messages of a failure begin, for the step the call is in; built only on failure.
    QString context() const;

    enum class Step { Starting, FetchingWsdl, ReadingWsdl, Posting };

    QDeadlineTimer deadline_;  // of the whole call
    Step step_ = Step::Starting;
    QUrl stepUrl_;  // of the step's request
    detail::HttpExchange* exchange_ = nullptr;
    QTcpSocket* connection_ = nullptr;  // the WSDL fetch's, kept open for the request
    bool finished_ = false;
    bool result_ = false;
    std::exception_ptr error_;
};

}  // namespace soap
