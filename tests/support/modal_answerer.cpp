/*
 * Implements ModalAnswerer by polling QApplication::activeModalWidget on a 5 ms timer, since
 * timers still fire inside a modal dialog's own loop. A newly visible modal widget is recorded
 * once, through last_. It then gets the answer at the front of the queue, or is dismissed when
 * none is left. step runs its action from a zero-delay timer, so the current poll returns first
 * and later polls can answer the boxes the action raises, with stepping_ keeping the stepped
 * window out.
 */
#include "support/modal_answerer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <algorithm>

namespace uitest {

// last_ starts as the widget that is modal at construction, so that widget is never answered.
ModalAnswerer::ModalAnswerer(Unexpected unexpected)
    : last_(QApplication::activeModalWidget()), unexpected_(unexpected) {
    // Polling: the dialog runs its own loop, where only timers reach us.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::answer(QMessageBox::StandardButton button) {
    // Clicks the requested standard button. A widget that is not a message box, or lacks that
    // button, fails the test and is rejected or closed so the test cannot hang.
    answers_.push_back([button](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (QAbstractButton* b = box != nullptr ? box->button(button) : nullptr) {
            b->click();
            return;
        }
        ADD_FAILURE() << "modal " << widget->metaObject()->className() << " '"
                      << widget->objectName().toStdString() << "' has no button " << button;
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            dialog->reject();
        } else {
            widget->close();
        }
    });
}

void ModalAnswerer::handle(std::function<void(QWidget*)> handler) {
    answers_.push_back(std::move(handler));
}

void ModalAnswerer::step(std::function<void()> action) {
    // Polls skip the stepped window while the action runs. Clearing last_ afterwards makes the
    // same window count as new for the next step.
    answers_.push_back([this, action = std::move(action)](QWidget* window) {
        stepping_ = window;
        // From a timer of its own: this poll's timer does not fire again until it returns.
        QTimer::singleShot(0, this, [this, action] {
            action();
            stepping_ = nullptr;
            last_ = nullptr;  // a window still up is the next step's
        });
    });
}

QStringList ModalAnswerer::texts() const {
    QStringList texts;
    for (const Box& box : boxes_) {
        texts << box.text;
    }
    return texts;
}

int ModalAnswerer::unexpected() const {
    return static_cast<int>(
        std::count_if(boxes_.begin(), boxes_.end(), [](const Box& b) { return !b.expected; }));
}

// Forgets a hidden last widget, skips anything already seen or not showing, records the new one,
// then answers or dismisses it.
void ModalAnswerer::poll() {
    // A dialog that is hidden, not freed, between uses is a new one when it shows again.
    if (last_ && !last_->isVisible()) {
        last_ = nullptr;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || modal == stepping_ || !modal->isVisible()) {
        return;
    }
    last_ = modal;  // each dialog is answered once, even if it stays up a moment longer
    // A widget counts as expected exactly when an answer is waiting in the queue.
    const bool expected = !answers_.empty();
    if (!expected && unexpected_ == Unexpected::Leave) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box != nullptr) {
        boxes_.append(Box{box->objectName(), box->windowTitle(), box->text(), box->icon(),
                          box->standardButtons(), expected});
    } else if (!expected) {
        boxes_.append(Box{modal->objectName(), modal->windowTitle(), QString(), QMessageBox::NoIcon,
                          QMessageBox::NoButton, false});
    }
    if (!expected) {
        if (unexpected_ == Unexpected::Fail) {
            ADD_FAILURE() << "unexpected modal " << modal->metaObject()->className() << " '"
                          << modal->objectName().toStdString()
                          << "': " << (box != nullptr ? box->text().toStdString() : "");
        }
        // Dismissal tries the escape button, then reject for a dialog, then close.
        if (QAbstractButton* escape = box != nullptr ? box->escapeButton() : nullptr) {
            escape->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        return;
    }
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    // The answer may delete the widget, hence the QPointer. If it survives but is hidden,
    // forgetting it lets a reshow count as new.
    QPointer<QWidget> answered(modal);
    answer(modal);
    if (answered && !answered->isVisible()) {
        last_ = nullptr;
    }
}

// The icon prints as its enum value and the buttons as their integer flags.
void PrintTo(const ModalAnswerer::Box& box, std::ostream* out) {
    *out << "{" << box.objectName.toStdString() << " '" << box.caption.toStdString() << "' icon "
         << box.icon << " buttons " << box.buttons.toInt() << (box.expected ? "" : " unexpected")
         << ": " << box.text.toStdString() << "}";
}

}  // namespace uitest
