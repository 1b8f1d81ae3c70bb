#pragma once

#include <QDialog>
#include <exception>

/// The error dialog: every exception that escapes a window of the library ends in `Translate`
/// once DBSync has installed it.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    /// The application's exception handler. Shows the exception's text in a plain message box
    /// until the dialog's own translated message takes its place.
    void Translate(QObject* sender, const std::exception& error);
};

/// The shared instance, from load to LibExit.
extern TF_Erro* F_Erro;
