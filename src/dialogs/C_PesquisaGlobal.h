#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "janela_pesquisa.h"

class QLabel;
class QRadioButton;

namespace ui {
class Edit;
}

/// The suite's oldest lookup dialog; the library creates one at load and frees it at exit.
///
/// The caller writes the statement of `Query` itself; with the search offered it filters by the
/// text parameter :WordSearch, which the dialog sets from the typed word and the search mode.
class TF_PesquisaGlobal : public dialogs::JanelaPesquisa {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    /// Shows the rows of `Query` modally. On acceptance `Retorno` is column `CampoRetorno` (from
    /// 1) of the current row and `Valores` every column of it; on cancel `Retorno` is Null and
    /// `Valores` stays as it was.
    void Open(QVariant& Retorno);

    /// Set by the caller before `Open`.
    int CampoRetorno = 1;
    bool Pesquisa = false;
    /// The row accepted last, one value per column.
    QVariantList Valores;

    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    ui::Edit* Word_Search;

    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Pesquisar2;

    /// Sets :WordSearch from the word and the mode and reopens the rows.
    void B_PesquisaClick() override;
    /// Orders the query behind `grid` by the clicked column, or drops the order when it was
    /// ordered by it; a statement the database refuses is told and the previous one restored.
    void OrdenaPorColuna(ui::DBGrid* grid, const QString& campo);

protected:
    void formShow() override;
    void applyTexts() override;
};

/// The shared instance, from load to LibExit.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
