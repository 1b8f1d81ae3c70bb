#include "U_FormaPagamentoPDVDetalhe.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>

TF_FormaPagamentoPDVDetalhe* F_FormaPagamentoPDVDetalhe = nullptr;

TF_FormaPagamentoPDVDetalhe::TF_FormaPagamentoPDVDetalhe(QWidget* parent)
    : QDialog(parent),
      dbedtHistoricoBanc(new QLineEdit(this)),
      dbedtTipoBaixa(new QLineEdit(this)) {
    setObjectName(QStringLiteral("F_FormaPagamentoPDVDetalhe"));
    dbedtHistoricoBanc->setObjectName(QStringLiteral("dbedtHistoricoBanc"));
    dbedtTipoBaixa->setObjectName(QStringLiteral("dbedtTipoBaixa"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbedtHistoricoBanc);
    layout->addWidget(dbedtTipoBaixa);
    resize(605, 357);
    applyTexts();
}

void TF_FormaPagamentoPDVDetalhe::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        applyTexts();
    }
    QDialog::changeEvent(event);
}

void TF_FormaPagamentoPDVDetalhe::applyTexts() {
    setWindowTitle(tr("Detalhes Forma de Pagamento"));
}
