#pragma once

#include <QDialog>

namespace data {
class DataSource;
}
namespace ui {
class DBEdit;
}

/// The window in which one payment method is created or altered.
class TF_FormaPagamentoPDVDetalhe : public QDialog {
    Q_OBJECT
public:
    explicit TF_FormaPagamentoPDVDetalhe(QWidget* parent = nullptr);

    /// Binds the data-aware controls to the list's data source.
    void setDataSource(data::DataSource* source);

    ui::DBEdit* dbedtHistoricoBanc;  // bank history
    ui::DBEdit* dbedtTipoBaixa;      // write-off type

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTexts();
};

/// The detail screen of the newest list screen, living as long as it.
extern TF_FormaPagamentoPDVDetalhe* F_FormaPagamentoPDVDetalhe;
