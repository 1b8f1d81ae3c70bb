#include "U_FormaPagamentoPDVDetalhe.h"

#include <QEvent>
#include <QVBoxLayout>

#include "platform/ui/dbedit.h"

TF_FormaPagamentoPDVDetalhe* F_FormaPagamentoPDVDetalhe = nullptr;

TF_FormaPagamentoPDVDetalhe::TF_FormaPagamentoPDVDetalhe(QWidget* parent)
    : QDialog(parent),
      dbedtHistoricoBanc(new ui::DBEdit(this)),
      dbedtTipoBaixa(new ui::DBEdit(this)) {
    setObjectName(QStringLiteral("F_FormaPagamentoPDVDetalhe"));
    dbedtHistoricoBanc->setObjectName(QStringLiteral("dbedtHistoricoBanc"));
    dbedtHistoricoBanc->setDataField(QStringLiteral("CODIGO_HISTORICO_BANCARIO"));
    dbedtTipoBaixa->setObjectName(QStringLiteral("dbedtTipoBaixa"));
    dbedtTipoBaixa->setDataField(QStringLiteral("CODIGO_TIPO_BAIXA"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbedtHistoricoBanc);
    layout->addWidget(dbedtTipoBaixa);
    resize(605, 357);
    applyTexts();
}

void TF_FormaPagamentoPDVDetalhe::setDataSource(data::DataSource* source) {
    dbedtHistoricoBanc->setDataSource(source);
    dbedtTipoBaixa->setDataSource(source);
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
