#include "U_FormaPagamentoPDV.h"

#include <QEvent>

#include "U_FormaPagamentoPDVDetalhe.h"
#include "platform/ui/guard.h"

TF_FormaPagamentoPDV* F_FormaPagamentoPDV = nullptr;

TF_FormaPagamentoPDV::TF_FormaPagamentoPDV(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_FormaPagamentoPDV"));
    resize(549, 319);
    applyTexts();
    // A failure of a creation handler is reported and does not stop the creation.
    ui::guarded(this, [this] { FormCreate(); });
}

TF_FormaPagamentoPDV::~TF_FormaPagamentoPDV() {
    if (F_FormaPagamentoPDVDetalhe != nullptr) {
        F_FormaPagamentoPDVDetalhe->deleteLater();
        F_FormaPagamentoPDVDetalhe = nullptr;
    }
    if (F_FormaPagamentoPDV == this) {
        F_FormaPagamentoPDV = nullptr;
    }
}

void TF_FormaPagamentoPDV::FormCreate() {
    F_FormaPagamentoPDVDetalhe = new TF_FormaPagamentoPDVDetalhe();
}

void TF_FormaPagamentoPDV::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        applyTexts();
    }
    QDialog::changeEvent(event);
}

void TF_FormaPagamentoPDV::applyTexts() {
    setWindowTitle(tr("Forma de Pagamento"));
}
