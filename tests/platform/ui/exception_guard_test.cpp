/*
 * Checks the exception guard around slots, event handlers and timers. An exception thrown inside
 * is caught, and its what() text goes to the installed hook together with the sender.
 * platform::Abort passes without any report. HookRecorder, built before the work runs, gathers the
 * messages and senders the hook receives. With no hook, the guard shows a critical message box,
 * which ModalAnswerer answers here. guarded reports failure through its result, and guardedOr
 * returns a fallback value instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "platform/abort.h"
#include "platform/data/error.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/messages.h"
#include "support/input.h"
#include "support/modal_answerer.h"
#include "ui_fixture.h"

namespace {

using uitest::HookRecorder;

// One row of the table: a label for SCOPED_TRACE, the work run inside the slot, and the exact
// messages the hook must get; an empty list means nothing may be reported.
struct ThrowCase {
    const char* name;
    std::function<void()> body;
    QStringList reported;
};

// A function-local static builds the table once; the cases cover no throw, a std::exception, the
// library's DataError, the silent Abort and a thrown int, which is reported with the fixed text
// "Unknown exception".
const std::vector<ThrowCase>& throwCases() {
    static const std::vector<ThrowCase> cases = {
        {"nothing", [] {}, {}},
        {"runtime error",
         [] { throw std::runtime_error("Falhou a gravação"); },
         {QStringLiteral("Falhou a gravação")}},
        {"data error",
         [] { throw data::DataError("Field 'X' not found"); },
         {QStringLiteral("Field 'X' not found")}},
        {"silent abort", [] { throw platform::Abort(); }, {}},
        {"not an std::exception", [] { throw 42; }, {QStringLiteral("Unknown exception")}},
    };
    return cases;
}

TEST(Guard, SlotExceptionsGoToTheHookExceptTheAbort) {
    for (const ThrowCase& c : throwCases()) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case, so reports from one case never leak into the next case's
        // comparison.
        HookRecorder hook;
        QAction action;
        int runs = 0;
        // The receiver is the action itself, so every report checked below must name it as the
        // sender.
        ui::connectGuarded(&action, &QAction::triggered, &action, [&] {
            ++runs;
            c.body();
        });
        // trigger() runs the slot at once, so the guard must keep any exception, even the int,
        // from reaching this caller.
        EXPECT_NO_THROW(action.trigger());
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(hook.messages, c.reported);
        for (QObject* sender : hook.senders) {
            EXPECT_EQ(sender, &action);
        }
    }
}

TEST(Guard, GuardedSlotTakesTheSignalArgumentsItWants) {
    HookRecorder hook;
    QAction action;
    action.setCheckable(true);
    bool seen = false;
    // The lambda takes the bool of triggered(bool); on a checkable action the first trigger checks
    // it, so true arrives, and the throw after it is still reported.
    ui::connectGuarded(&action, &QAction::triggered, &action, [&](bool checked) {
        seen = checked;
        throw std::runtime_error("depois");
    });
    action.trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(hook.messages, QStringList{QStringLiteral("depois")});
}

TEST(Guard, EventOverrideAndTimerRunInsideTheGuard) {
    // A key handler that fails, as a window's key preview may.
    struct Failing : QWidget {
        void keyPressEvent(QKeyEvent*) override {
            // An event override is not a connection, so the handler wraps its own body with
            // guarded and passes the widget as sender.
            ui::guarded(this, [] { throw std::runtime_error("tecla"); });
        }
    } widget;
    HookRecorder hook;
    uitest::showActive(&widget);
    uitest::keyClick(&widget, Qt::Key_A);
    // Zero-delay timers fire only when the event loop runs; the second one throws Abort, which
    // must add no report.
    ui::singleShotGuarded(0, &widget, [] { throw std::runtime_error("relógio"); });
    ui::singleShotGuarded(0, &widget, [] { throw platform::Abort(); });
    // Waits for exactly two reports: first the key's message, then the first timer's, with nothing
    // from the Abort timer.
    ASSERT_TRUE(uitest::processUntil([&] { return hook.messages.size() == 2; }));
    EXPECT_EQ(hook.messages, (QStringList{QStringLiteral("tecla"), QStringLiteral("relógio")}));
    EXPECT_EQ(hook.senders, (QList<QObject*>{&widget, &widget}));
}

TEST(Guard, HookThatFailsIsSwallowed) {
    // A hook that throws itself: the guard must still return and report failure rather than let
    // the logic_error escape.
    ui::setExceptionHook([](QObject*, const std::exception&) { throw std::logic_error("hook"); });
    EXPECT_TRUE(!ui::guarded(nullptr, [] { throw std::runtime_error("x"); }));
    // Clears the hook so later tests start without one.
    ui::setExceptionHook({});
}

TEST(Guard, GuardedOrGivesTheFallbackOnFailure) {
    HookRecorder hook;
    // On success guardedOr returns the work's value, 7; on a throw it reports once through the
    // hook and returns the fallback, -1.
    EXPECT_EQ(ui::guardedOr(nullptr, -1, [] { return 7; }), 7);
    EXPECT_EQ(ui::guardedOr(nullptr, -1, []() -> int { throw std::runtime_error("x"); }), -1);
    EXPECT_EQ(hook.messages.size(), 1);
}

TEST(Guard, WithoutAHookAnErrorBoxShowsTheText) {
    uitest::ModalAnswerer answerer;
    answerer.answer(QMessageBox::Ok);
    // No recorder here, so the box appears, and the carriage return in the text comes out as a
    // newline in the box.
    ui::guarded(nullptr, [] { throw std::runtime_error("Erro inesperado\rsegunda linha"); });
    ASSERT_EQ(answerer.boxes().size(), 1);
    const auto& box = answerer.boxes().front();
    EXPECT_EQ(box.objectName, QString::fromLatin1(ui::kExceptionBoxName));
    EXPECT_EQ(box.text, QStringLiteral("Erro inesperado\nsegunda linha"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
