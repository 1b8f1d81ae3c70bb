#pragma once

#include <QDialog>

/// The suite's lookup dialog; the library creates one at load and frees it at exit.
class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

/// The shared instance, from load to LibExit.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
