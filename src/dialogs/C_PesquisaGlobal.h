#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "framework/form.h"

class QLabel;
class QRadioButton;

namespace data {
class DataSource;
class Query;
}  // namespace data

namespace ui {
class Bevel;
class DBGrid;
class Edit;
class MenuItem;
class Panel;
class PopupMenu;
class SpeedButton;
class ToolBar;
class ToolButton;
}  // namespace ui

/// The suite's oldest lookup dialog; the library creates one at load and frees it at exit.
///
/// The caller writes the statement of `Query` itself; with the search offered it filters by the
/// text parameter :WordSearch, which the dialog sets from the typed word and the search mode.
class TF_PesquisaGlobal : public framework::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    /// Shows the rows of `Query` modally. On acceptance `Retorno` is column `CampoRetorno` (from
    /// 1) of the current row and `Valores` every column of it; on cancel `Retorno` is Null and
    /// `Valores` stays as it was.
    void Open(QVariant& Retorno);

    /// Set by the caller before `Open`.
    int CampoRetorno = 1;
    bool Pesquisa = false;
    /// The row accepted last, one value per column.
    QVariantList Valores;

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Bevel* Bevel_Panel;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::ToolButton* ToolButton1;
    ui::SpeedButton* B_Tabela;

    ui::Panel* Panel1;
    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    ui::Edit* Word_Search;
    ui::SpeedButton* B_Pesquisa;

    ui::DBGrid* DBGrid1;
    data::DataSource* DataSource1;
    data::Query* Query;

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Pesquisar1;
    ui::MenuItem* N1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Pesquisar2;

    /// Sets :WordSearch from the word and the mode and reopens the rows.
    void B_PesquisaClick();
    /// Orders the query behind `grid` by the clicked column, or drops the order when it was
    /// ordered by it; a statement the database refuses is told and the previous one restored.
    void OrdenaPorColuna(ui::DBGrid* grid, const QString& campo);

protected:
    void formShow() override;
    void applyTexts() override;
};

/// The shared instance, from load to LibExit.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
