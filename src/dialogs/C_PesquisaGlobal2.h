#pragma once

#include <QString>
#include <QVariant>

#include "janela_pesquisa.h"

class QComboBox;
class QRadioButton;

namespace ui {
class Edit;
}

/// An older lookup dialog of the suite; the library creates one at load and frees it at exit.
///
/// As the suite's lookup dialog, but the word is compared with the column's value as stored
/// (the case option changes only the word), a search never accepts by itself, and nothing of
/// the result is hidden.
class TF_PesquisaGlobal2 : public dialogs::JanelaPesquisa {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    /// Shows the rows of `SQL` modally and sets `Retorno` to column `CampoRetorno` (from 1) of
    /// the accepted row; to Null on cancel. `ColunaInicial` and `OperadorInicial` (from 1, in
    /// this dialog's operator order) preselect the search, `Pesquisa` offers the search bar.
    void Open(const QString& SQL, int CampoRetorno, int ColunaInicial, int OperadorInicial,
              bool Pesquisa, QVariant& Retorno);

    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    ui::Edit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Localizar1;

    /// Narrows the rows to those whose chosen column matches the word.
    void B_PesquisaClick() override;

protected:
    void formShow() override;
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The shared instance, from load to LibExit.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
