#include "guardprogress.h"

#include <QProgressDialog>

#include "platform/ui/messages.h"

namespace pdv {

GuardProgress::GuardProgress(QWidget* window, int delayMs) : window_(window), delayMs_(delayMs) {}

GuardProgress::~GuardProgress() {
    delete dialog_;
}

void GuardProgress::progress(const QString& codigoPdv, const QString& codigoEmpresa, int index,
                             int total) {
    if (!dialog_) {
        dialog_ = new QProgressDialog(window_);
        dialog_->setObjectName(QStringLiteral("GuardProgress"));
        dialog_->setWindowTitle(tr("Verificando os PDVs"));
        dialog_->setCancelButtonText(tr("Cancelar"));
        // Over the screen, so nothing in it can be clicked while the walk goes on.
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(delayMs_);
        dialog_->setRange(0, total);
    }
    dialog_->setLabelText(tr("Verificando o PDV %1 da empresa %2.\nFaltam %3 de %4 PDVs.")
                              .arg(codigoPdv, codigoEmpresa)
                              .arg(total - index + 1)
                              .arg(total));
    // Shows the window once the delay passed, and lets its Cancel be clicked.
    dialog_->setValue(index - 1);
}

void GuardProgress::message(const QString& text) {
    if (dialog_) {
        dialog_->hide();
    }
    ui::showWarning(window_, text);
}

bool GuardProgress::cancelled() {
    return dialog_ && dialog_->wasCanceled();
}

}  // namespace pdv
