#include "U_Erro.h"

#include "platform/ui/guard.h"

TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
}

void TF_Erro::Translate(QObject* sender, const std::exception& error) {
    ui::showExceptionBox(sender, error);
}
