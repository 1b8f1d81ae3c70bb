#pragma once

#include <QObject>

class QSocketNotifier;

/// Turns SIGTERM and SIGINT into a clean quit of the event loop (a signal handler may only
/// write to a pipe; the notifier reads it on the main thread).
class SignalWatcher final : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr);
    ~SignalWatcher() override;

private:
    static void onSignal(int signal);
    void onNotified();

    QSocketNotifier* notifier_ = nullptr;
};
