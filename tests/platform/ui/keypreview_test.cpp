/*
 * Checks the key preview, which lets a window see each key press before the focused control does,
 * and focusNextControl, which moves focus forward as Tab does. The preview callback receives the
 * control the key is meant for and the event. It returns true to swallow the key or false to let
 * it through. A throw inside the callback goes to the exception hook, and the key still reaches
 * the control. focusNextControl skips hidden and disabled controls, wraps from the last control to
 * the first, and returns the control it focused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QVBoxLayout>
#include <stdexcept>

#include "platform/ui/keypreview.h"
#include "support/input.h"
#include "ui_fixture.h"

namespace {

TEST(KeyPreview, WindowSeesKeysFirstAndMaySwallowThem) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* hidden = new QLineEdit(&window);
    auto* disabled = new QLineEdit(&window);
    auto* memo = new QPlainTextEdit(&window);
    layout->addWidget(first);
    layout->addWidget(hidden);
    layout->addWidget(disabled);
    layout->addWidget(memo);
    hidden->hide();
    disabled->setEnabled(false);
    // Every control the preview was called for, one entry per key press, in the order pressed.
    QList<QWidget*> seen;
    // Enter moves to the next control except in a multi-line text, which gets the key.
    ui::installKeyPreview(&window, [&](QWidget* focused, QKeyEvent& key) {
        seen << focused;
        // Only Return outside a QPlainTextEdit is swallowed; letters, and Return inside the memo,
        // go on to the control.
        if (key.key() != Qt::Key_Return || qobject_cast<QPlainTextEdit*>(focused) != nullptr) {
            return false;
        }
        ui::focusNextControl(&window);
        return true;
    });
    uitest::showActive(&window);
    first->setFocus();

    // Trace: 'a', 'b' and Return are all seen for first, and Return is swallowed, so the edit
    // keeps "ab" while focus jumps past hidden and disabled to memo; then 'x' and Return are seen
    // for memo and both reach it, giving "x\n".
    uitest::keyClicks(first, QStringLiteral("ab"));
    uitest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), QStringLiteral("ab"));
    EXPECT_EQ(QApplication::focusWidget(), memo) << "hidden and disabled controls are passed by";
    uitest::keyClicks(memo, QStringLiteral("x"));
    uitest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("x\n"));
    EXPECT_EQ(seen, (QList<QWidget*>{first, first, first, memo, memo}))
        << "each key once, for the control it is for";
}

TEST(KeyPreview, FailingHandlerLetsTheKeyThrough) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    (new QVBoxLayout(&window))->addWidget(edit);
    // The handler throws on every key: the key must still reach the edit, and the hook must get
    // the message exactly once.
    ui::installKeyPreview(&window,
                          [](QWidget*, QKeyEvent&) -> bool { throw std::runtime_error("prévia"); });
    uitest::HookRecorder hook;
    uitest::showActive(&window);
    edit->setFocus();
    uitest::keyClicks(edit, QStringLiteral("a"));
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_EQ(hook.messages, QStringList{QStringLiteral("prévia")});
}

TEST(KeyPreview, FocusNextControlWrapsAround) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    layout->addWidget(a);
    layout->addWidget(b);
    uitest::showActive(&window);
    // Focus on the last of the two edits, so the next control wraps round to the first.
    b->setFocus();
    EXPECT_EQ(ui::focusNextControl(&window), a);
    EXPECT_EQ(QApplication::focusWidget(), a);
}

}  // namespace

// A control reached by the Enter key shows the focus mark, as one reached by Tab does.
TEST(KeyPreview, FocusNextControlDrawsTheFocusMark) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* box = new QCheckBox(QStringLiteral("Ativa"), &window);
    layout->addWidget(edit);
    layout->addWidget(box);
    uitest::showActive(&window);
    // Focus is given for a non-keyboard reason, so the keyboard-focus flag checked below does not
    // come from this step.
    edit->setFocus(Qt::OtherFocusReason);
    // Focus arrives through the event loop; waiting for it means focusNextControl starts from the
    // edit.
    uitest::processUntil([edit] { return edit->hasFocus(); });

    EXPECT_EQ(ui::focusNextControl(&window), box);
    QStyleOption option;
    // initFrom copies the widget's focus state into the style option, which is the state a style
    // reads to draw the focus mark.
    option.initFrom(box);
    EXPECT_TRUE(option.state.testFlag(QStyle::State_HasFocus));
    EXPECT_TRUE(option.state.testFlag(QStyle::State_KeyboardFocusChange));
}
