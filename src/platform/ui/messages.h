#pragma once

#include <QString>

#include "platform/message_text.h"

class QWidget;

// Every message box, warning and question the library shows, in the forms the system uses. Each
// is a real modal QMessageBox with an objectName of its form, parented to `parent` (or to the
// active window when null). A carriage return in a text breaks the line.
namespace ui {

/// What a dialog returned, with the toolkit's numbers (the detail screen compares with 6).
enum class ModalResult : int { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// objectNames of the boxes, by form.
inline constexpr char kAtencaoBoxName[] = "AtencaoBox";
inline constexpr char kWarningBoxName[] = "WarningBox";
inline constexpr char kErrorBoxName[] = "ErrorBox";
inline constexpr char kConfirmBoxName[] = "ConfirmBox";
inline constexpr char kExceptionBoxName[] = "ExceptionBox";

/// Caption " Atenção ", exclamation icon, OK.
void showAtencao(QWidget* parent, const QString& text);
/// The warning dialog: caption "Warning", warning icon, a single OK.
void showWarning(QWidget* parent, const QString& text);
/// The warning dialog with a single Yes.
void showWarningYes(QWidget* parent, const QString& text);
/// The error box of the dialogs: caption "Error", error icon, OK.
void showErrorMessage(QWidget* parent, const QString& text);
/// Caption "Confirm", question icon, Yes and No; Escape or closing answers No.
ModalResult confirmYesNo(QWidget* parent, const QString& text);
/// Caption "Confirm", question icon, Yes, No and Cancel; Escape or closing answers Cancel.
ModalResult confirmYesNoCancel(QWidget* parent, const QString& text);
/// The plain box of an exception nobody else handles: the application's name as caption, error
/// icon, OK.
void showExceptionMessage(QWidget* parent, const QString& text);

/// A message text with its carriage returns turned into line breaks.
using platform::messageText;

}  // namespace ui
