/*
 * Checks the message-box helpers. Each row pairs a box kind with its object name, caption, icon
 * and buttons, and with the ModalResult that the pressed button maps to. ModalAnswerer plays the
 * user: it presses a preset button on each modal box and records what the box showed. Any box that
 * appears without a preset answer is counted by unexpected(). The shared text rule also holds:
 * carriage returns become newlines, and HTML markup stays literal text.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <functional>

#include "platform/ui/messages.h"
#include "support/modal_answerer.h"

namespace {

using Buttons = QMessageBox::StandardButtons;

// One box kind: how to show it, how it must look, the button the answerer presses, and the
// ModalResult expected back.
struct Form {
    const char* name;
    std::function<ui::ModalResult(const QString&)> show;
    const char* objectName;
    QString caption;
    QMessageBox::Icon icon;
    Buttons buttons;
    QMessageBox::StandardButton answer;
    ui::ModalResult result;
};

// The show functions return nothing, so this adapter calls one with no parent and reports None;
// that lets them share a table with the confirm helpers.
ui::ModalResult shown(void (*show)(QWidget*, const QString&), const QString& text) {
    show(nullptr, text);
    return ui::ModalResult::None;
}

TEST(Messages, EachFormShowsItsCaptionIconAndButtons) {
    // The Atenção caption has a space on each side, and the Yes-button warning still yields None
    // because showWarningYes returns nothing.
    const std::vector<Form> forms = {
        {"atenção", [](const QString& t) { return shown(ui::showAtencao, t); }, ui::kAtencaoBoxName,
         QStringLiteral(" Atenção "), QMessageBox::Warning, Buttons(QMessageBox::Ok),
         QMessageBox::Ok, ui::ModalResult::None},
        {"warning", [](const QString& t) { return shown(ui::showWarning, t); }, ui::kWarningBoxName,
         QStringLiteral("Aviso"), QMessageBox::Warning, Buttons(QMessageBox::Ok), QMessageBox::Ok,
         ui::ModalResult::None},
        {"warning yes", [](const QString& t) { return shown(ui::showWarningYes, t); },
         ui::kWarningBoxName, QStringLiteral("Aviso"), QMessageBox::Warning,
         Buttons(QMessageBox::Yes), QMessageBox::Yes, ui::ModalResult::None},
        {"error", [](const QString& t) { return shown(ui::showErrorMessage, t); },
         ui::kErrorBoxName, QStringLiteral("Erro"), QMessageBox::Critical, Buttons(QMessageBox::Ok),
         QMessageBox::Ok, ui::ModalResult::None},
        {"yes/no answered yes", [](const QString& t) { return ui::confirmYesNo(nullptr, t); },
         ui::kConfirmBoxName, QStringLiteral("Confirmação"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ui::ModalResult::Yes},
        {"yes/no answered no", [](const QString& t) { return ui::confirmYesNo(nullptr, t); },
         ui::kConfirmBoxName, QStringLiteral("Confirmação"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, ui::ModalResult::No},
        {"yes/no/cancel answered cancel",
         [](const QString& t) { return ui::confirmYesNoCancel(nullptr, t); }, ui::kConfirmBoxName,
         QStringLiteral("Confirmação"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
         ui::ModalResult::Cancel},
        {"yes/no/cancel answered no",
         [](const QString& t) { return ui::confirmYesNoCancel(nullptr, t); }, ui::kConfirmBoxName,
         QStringLiteral("Confirmação"), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No,
         ui::ModalResult::No},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        uitest::ModalAnswerer answerer;
        // A new answerer for each form, preset with the button this row's user presses.
        answerer.answer(form.answer);
        // A carriage return breaks the line; markup stays text.
        EXPECT_EQ(form.show(QStringLiteral("Primeira linha\rSegunda <b>linha</b>")), form.result);
        // Exactly one box per call; a second box from the same helper fails here.
        ASSERT_EQ(answerer.boxes().size(), 1);
        const auto& box = answerer.boxes().front();
        EXPECT_EQ(box.objectName, QString::fromLatin1(form.objectName));
        EXPECT_EQ(box.caption, form.caption);
        EXPECT_EQ(box.icon, form.icon);
        EXPECT_EQ(box.buttons, form.buttons);
        // Only the \r changed into \n; the <b> tags are compared as plain characters.
        EXPECT_EQ(box.text, QStringLiteral("Primeira linha\nSegunda <b>linha</b>"));
    }
}

TEST(Messages, ClosingAQuestionWithoutAnAnswerRefusesIt) {
    // Escape (the box's escape button) stands for No without a Cancel button, else for Cancel.
    uitest::ModalAnswerer answerer;
    EXPECT_EQ(ui::confirmYesNo(nullptr, QStringLiteral("Sair?")), ui::ModalResult::No);
    EXPECT_EQ(ui::confirmYesNoCancel(nullptr, QStringLiteral("Gravar?")), ui::ModalResult::Cancel);
    // Both boxes came up with no preset answer, so the answerer counts two unexpected boxes.
    EXPECT_EQ(answerer.unexpected(), 2);
}

TEST(Messages, CarriageReturnsBreakLines) {
    // A lone \r and a \r\n pair each become a single \n, and an existing \n is kept, so
    // "a\rb\r\nc\nd" gives four lines, not five.
    EXPECT_EQ(ui::messageText(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
}

}  // namespace
