#pragma once

#include <QDialog>
#include <QString>
#include <exception>

class QLabel;

namespace ui {
class Memo;
class MenuItem;
class PopupMenu;
class SpeedButton;
}  // namespace ui

/// The error dialog: every exception that escapes a window of the library ends in `Translate`
/// once DBSync has installed it. It shows the database's readable message for the raw text and
/// keeps the raw text for support; online-accounting failures list their inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    /// The application's exception handler. Never throws: a failure of its own database calls
    /// shows the raw text in the same dialog.
    void Translate(QObject* sender, const std::exception& error);

    /// The text the copy command puts on the clipboard.
    QString informacoesTecnicas() const;

    QLabel* Image1;
    QLabel* Image2;
    ui::Memo* Memo1;
    ui::SpeedButton* SpeedButton1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Copiarinformaestcnicas1;
    ui::MenuItem* Fechar1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();
    void applyTexts();
    /// Shows `mensagem` in the memo and keeps `tecnica`, then runs the dialog.
    void mostra(const QString& mensagem, const QString& tecnica);
    /// The ordinary road: the database's readable message, or the raw text when asking fails.
    void mostraTraduzida(const QString& tecnica);
    /// The online-accounting road: records and lists the inconsistencies, shows nothing else.
    void listaInconsistencias(const QString& tecnica);

    QString MensagemTecnica;
};

/// The shared instance, from load to LibExit.
extern TF_Erro* F_Erro;
