#pragma once

#include <QDialog>

class QLineEdit;

/// The window in which one payment method is created or altered.
class TF_FormaPagamentoPDVDetalhe : public QDialog {
    Q_OBJECT
public:
    explicit TF_FormaPagamentoPDVDetalhe(QWidget* parent = nullptr);

    QLineEdit* dbedtHistoricoBanc;  // bank history
    QLineEdit* dbedtTipoBaixa;      // write-off type

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTexts();
};

/// The detail screen of the newest list screen, living as long as it.
extern TF_FormaPagamentoPDVDetalhe* F_FormaPagamentoPDVDetalhe;
