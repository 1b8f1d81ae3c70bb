#pragma once

#include <QDialog>

/// The suite's lookup dialog; the library creates one at load and frees it at exit.
class TF_PesquisaGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

/// The shared instance, from load to LibExit.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
