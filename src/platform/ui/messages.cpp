/*
 * Every box goes through run(), which picks the parent, creates the QMessageBox, runs it modally,
 * deletes it and maps the pressed button to a ModalResult. The public functions differ only in
 * form name, caption, icon, buttons and Escape button. Their captions are marked with
 * QT_TRANSLATE_NOOP for extraction and translated by caption() at the moment of the call. The
 * exception box takes the application's display name as its caption instead.
 */
#include "messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace ui {
namespace {

// The captions the toolkit's own dialogs carry, in the language chosen.
QString caption(const char* text) {
    // Translated on each call, so a box shown after a language switch gets the new caption.
    return QCoreApplication::translate("ui::Mensagens", text);
}

ModalResult resultOf(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return ModalResult::Ok;
        case QMessageBox::Yes:
            return ModalResult::Yes;
        case QMessageBox::No:
            return ModalResult::No;
        case QMessageBox::Cancel:
            return ModalResult::Cancel;
        // Any value not listed above maps to None.
        default:
            return ModalResult::None;
    }
}

ModalResult run(QWidget* parent, const char* name, const QString& caption, QMessageBox::Icon icon,
                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape,
                const QString& text) {
    if (parent == nullptr) {
        // The active window may itself be null, and the box then has no parent.
        parent = QApplication::activeWindow();
    }
    // On the heap behind a QPointer: the parent may die while the box runs its own loop.
    QPointer<QMessageBox> box = new QMessageBox(icon, caption, messageText(text), buttons, parent);
    box->setObjectName(QString::fromLatin1(name));
    // Plain text, so characters that look like markup in a message show exactly as typed.
    box->setTextFormat(Qt::PlainText);
    box->setEscapeButton(escape);
    const int answer = box->exec();
    // Deleting through a null QPointer does nothing, so a box already destroyed along with its
    // parent is not freed twice.
    delete box.data();
    return resultOf(answer);
}

}  // namespace

void showAtencao(QWidget* parent, const QString& text) {
    run(parent, kAtencaoBoxName, caption(QT_TRANSLATE_NOOP("ui::Mensagens", " Atenção ")),
        QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, text);
}

void showWarning(QWidget* parent, const QString& text) {
    run(parent, kWarningBoxName, caption(QT_TRANSLATE_NOOP("ui::Mensagens", "Aviso")),
        QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, text);
}

void showWarningYes(QWidget* parent, const QString& text) {
    run(parent, kWarningBoxName, caption(QT_TRANSLATE_NOOP("ui::Mensagens", "Aviso")),
        QMessageBox::Warning, QMessageBox::Yes, QMessageBox::Yes, text);
}

void showErrorMessage(QWidget* parent, const QString& text) {
    run(parent, kErrorBoxName, caption(QT_TRANSLATE_NOOP("ui::Mensagens", "Erro")),
        QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, text);
}

ModalResult confirmYesNo(QWidget* parent, const QString& text) {
    return run(parent, kConfirmBoxName, caption(QT_TRANSLATE_NOOP("ui::Mensagens", "Confirmação")),
               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, text);
}

ModalResult confirmYesNoCancel(QWidget* parent, const QString& text) {
    return run(parent, kConfirmBoxName, caption(QT_TRANSLATE_NOOP("ui::Mensagens", "Confirmação")),
               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Cancel, text);
}

void showExceptionMessage(QWidget* parent, const QString& text) {
    QString caption = QApplication::applicationDisplayName();
    run(parent, kExceptionBoxName, caption, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
        text);
}

}  // namespace ui
