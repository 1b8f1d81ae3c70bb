#pragma once

#include "support/qt_printers.h"

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <ostream>

namespace uitest {

/// Answers the modal dialogs a test makes the code show, and drives a window while it runs
/// modally. Queue the answers and steps, in the order their widgets come up, before the action
/// that shows the first; while the answerer lives it watches the application's modal widget and,
/// when one comes up, records what it shows and applies the next answer. A message box that
/// comes up with no answer left is closed with its escape button and recorded as unexpected, so
/// a test never hangs on it.
class ModalAnswerer final : public QObject {
public:
    /// What a message box showed.
    struct Box {
        QString objectName;
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool expected = true;
        bool operator==(const Box&) const = default;
    };

    /// What becomes of a modal widget that comes up with no answer left.
    enum class Unexpected {
        Close,  // closed and recorded, so a test never hangs on it
        Fail,   // closed and recorded, and the test fails
        Leave,  // left alone: for an answerer made inside another's handler, whose window
                // becomes the modal one again once the answered dialogs are gone
    };

    /// The window that is modal when the answerer is made counts as answered already.
    explicit ModalAnswerer(Unexpected unexpected = Unexpected::Close);
    ~ModalAnswerer() override;

    /// The next message box gets `button` clicked.
    void answer(QMessageBox::StandardButton button);
    /// The next modal widget of any kind goes to `handler`, which must close it.
    void handle(std::function<void(QWidget*)> handler);
    /// `action` runs once the next modal widget comes up (a window run modally, again after the
    /// previous step and the boxes it raised), from the event loop, so that the boxes it raises
    /// get their answers meanwhile. The window may stay up for the next step.
    void step(std::function<void()> action);

    const QList<Box>& boxes() const { return boxes_; }
    /// The texts of the boxes that came up.
    QStringList texts() const;
    int unexpected() const;
    /// Answers still waiting for their dialog.
    int pending() const { return static_cast<int>(answers_.size()); }

private:
    void poll();

    std::deque<std::function<void(QWidget*)>> answers_;
    QList<Box> boxes_;
    QTimer timer_;
    QPointer<QWidget> last_;      // a box that died frees its address for the next one
    QPointer<QWidget> stepping_;  // the window a step is running on; boxes only meanwhile
    Unexpected unexpected_;
};

/// Readable boxes in failure messages (found by argument-dependent lookup).
void PrintTo(const ModalAnswerer::Box& box, std::ostream* out);

}  // namespace uitest
