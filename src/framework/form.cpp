/*
 * Base window that sends every close through the overridable formClose and runs the show,
 * activation and language handlers under the exception guard; a refused or failed close keeps the
 * window open.
 */
#include "form.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/ui/exception_guard.h"

namespace framework {

Form::Form(QWidget* parent) : QDialog(parent), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setSizeGripEnabled(false);
}

int Form::showModal() {
    // exec runs a nested event loop in which the window may be deleted; a window gone by then
    // reports Rejected.
    QPointer<Form> self(this);
    const int result = exec();
    return self ? result : QDialog::Rejected;
}

void Form::reject() {
    close();
}

void Form::closeEvent(QCloseEvent* event) {
    // A throwing formClose yields the fallback false, so the close is refused.
    if (!ui::guardedOr(this, false, [this] { return formClose(); })) {
        event->ignore();
        return;
    }
    event->accept();
    // Not QDialog::closeEvent: it would come back through reject().
    QDialog::done(QDialog::Rejected);
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows the program asks for run formShow; shows that come from the window system do not.
    if (!event->spontaneous()) {
        ui::guarded(this, [this] { formShow(); });
    }
}

void Form::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui::guarded(this, [this] { applyTexts(); });
    }
}

bool Form::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        ui::guarded(this, [this] { formActivate(); });
    }
    return handled;
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Past QDialog on purpose: its Escape and Enter defaults are what this window goes without.
    QWidget::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace framework
