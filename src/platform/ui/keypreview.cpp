#include "keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "exception_guard.h"

namespace ui {
namespace {

// An application-wide filter, as a key goes to the focused control directly; it answers only
// for keys of its own window, and only on their first delivery (an ignored key travels on to
// the parents and passes the filter again).
class KeyPreviewFilter final : public QObject {
public:
    KeyPreviewFilter(QWidget* window, KeyPreview handler)
        : QObject(window), window_(window), handler_(std::move(handler)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
            return false;
        }
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focused = QApplication::focusWidget();
        const bool first = focused != nullptr ? target == focused : target == window_;
        if (!first || target->window() != window_) {
            return false;
        }
        return guardedOr(window_, false,
                         [&] { return handler_(target, static_cast<QKeyEvent&>(*event)); });
    }

private:
    QWidget* window_;
    KeyPreview handler_;
};

bool takesTab(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() &&
           w->isVisibleTo(window) && w->focusProxy() == nullptr;
}

}  // namespace

void installKeyPreview(QWidget* window, KeyPreview handler) {
    new KeyPreviewFilter(window, std::move(handler));
}

QWidget* focusNextControl(QWidget* window) {
    QWidget* start = QApplication::focusWidget();
    if (start == nullptr || start->window() != window) {
        start = window;
    }
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if (takesTab(w, window)) {
            // Qt draws the focus mark only after a focus change by the keyboard's own Tab.
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            w->setFocus(Qt::TabFocusReason);
            return w;
        }
    }
    return nullptr;
}

}  // namespace ui
