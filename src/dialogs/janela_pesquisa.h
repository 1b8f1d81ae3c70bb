#pragma once

#include "framework/form.h"

namespace data {
class DataSource;
class Query;
}  // namespace data

namespace ui {
class Bevel;
class DBGrid;
class MenuItem;
class Panel;
class PopupMenu;
class SpeedButton;
class ToolBar;
class ToolButton;
}  // namespace ui

namespace dialogs {

/// What the two older lookup dialogs share: the band with OK, Cancela and the hidden Tabela, the
/// search bar `Panel1` with its button `B_Pesquisa` (each dialog lays out its own controls in
/// it), the read-only grid over `Query` on "Data_Base", and the menu `PopupMenu1` with
/// Pesquisar (F3), OK (Enter) and Cancela (Esc), which each dialog attaches where it works.
class JanelaPesquisa : public framework::Form {
    Q_OBJECT
public:
    explicit JanelaPesquisa(QWidget* parent = nullptr);
    ~JanelaPesquisa() override;

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Bevel* Bevel_Panel;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::ToolButton* ToolButton1;
    ui::SpeedButton* B_Tabela;

    ui::Panel* Panel1;
    ui::SpeedButton* B_Pesquisa;

    ui::DBGrid* DBGrid1;
    data::DataSource* DataSource1;
    data::Query* Query;

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Pesquisar1;
    ui::MenuItem* N1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;

    /// The search of the dialog.
    virtual void B_PesquisaClick() = 0;

protected:
    void applyTexts() override;
    /// Searches, then gives the grid the focus (Enter in the search bar).
    void pesquisaEFocaGrade();
    /// Runs the window modally; true when it was accepted on a row of the open query (and is
    /// still alive).
    bool executa();
};

}  // namespace dialogs
