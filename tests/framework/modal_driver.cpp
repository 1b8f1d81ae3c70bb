/*
 * Polls every 5 ms for the active modal widget. A message box not seen before has its text
 * recorded and is clicked with the next queued answer; with no answer left, or no such button, the
 * test fails and the box is escaped. When the driven window is the active modal and no step is
 * running, the next step runs, and a window left up with no steps is rejected with a failure.
 */
#include "modal_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace fwtest {

ModalDriver::ModalDriver(QWidget* window) : window_(window) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

void ModalDriver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // A box stays the active modal until its click closes it, so later polls see it again and
        // must not answer it twice.
        if (box == lastBox_) {
            return;
        }
        lastBox_ = box;
        boxes << box->text();
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected box: " << box->text().toStdString();
            box->escapeButton()->click();
            return;
        }
        const QMessageBox::StandardButton button = answers_.front();
        answers_.pop_front();
        if (QAbstractButton* b = box->button(button)) {
            b->click();
        } else {
            ADD_FAILURE() << "box without the button " << button;
            box->escapeButton()->click();
        }
        return;
    }
    // running_ keeps the window from getting a second step while the first is still inside its
    // action.
    if (modal != window_ || running_) {
        return;
    }
    if (steps_.empty()) {
        ADD_FAILURE() << "window left up with nothing more to do";
        static_cast<QDialog*>(modal)->done(QDialog::Rejected);
        return;
    }
    running_ = true;
    auto action = std::move(steps_.front());
    steps_.pop_front();
    // From a timer of its own, so that this poll goes on answering boxes the step raises.
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        action();
        running_ = false;
    });
}

}  // namespace fwtest
