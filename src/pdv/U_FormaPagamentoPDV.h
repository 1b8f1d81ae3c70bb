#pragma once

#include <QDialog>

/// The list of the installation's payment methods, opened by the plug-in's export.
class TF_FormaPagamentoPDV : public QDialog {
    Q_OBJECT
public:
    explicit TF_FormaPagamentoPDV(QWidget* parent = nullptr);
    ~TF_FormaPagamentoPDV() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void applyTexts();
};

/// The newest list screen; the detail screen reaches the list's dataset through it.
extern TF_FormaPagamentoPDV* F_FormaPagamentoPDV;
