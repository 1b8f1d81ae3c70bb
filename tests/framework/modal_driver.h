#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

namespace fwtest {

/// Drives a window while it runs modally: each step runs once the window is the active modal
/// widget again (after the previous step and any box it raised), and message boxes get the
/// queued answers. A window left up with no step, or a box with no answer, fails the test and
/// is closed, so no test hangs.
class ModalDriver final : public QObject {
public:
    explicit ModalDriver(QWidget* window);

    void step(std::function<void()> action) { steps_.push_back(std::move(action)); }
    void answer(QMessageBox::StandardButton button) { answers_.push_back(button); }

    /// The texts of the boxes that came up.
    QStringList boxes;

private:
    void poll();

    QPointer<QWidget> window_;
    std::deque<std::function<void()>> steps_;
    std::deque<QMessageBox::StandardButton> answers_;
    QPointer<QWidget> lastBox_;
    bool running_ = false;
    QTimer timer_;
};

}  // namespace fwtest
