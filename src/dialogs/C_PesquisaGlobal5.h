#pragma once

#include <QString>
#include <QVariant>

#include "framework/form.h"

class QComboBox;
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

/// The suite's lookup dialog; the library creates one at load and frees it at exit.
///
/// The caller's statement runs as an inline view; the user narrows its rows by a word compared
/// with one column, or orders them by clicking a column title. The word, the case option and
/// the state of `B_Localiza` stay from one call to the next.
class TF_PesquisaGlobal5 : public framework::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    /// Shows the rows of `SQL` modally and sets `Retorno` to column `CampoRetorno` (from 1) of
    /// the accepted row, typed as that column; to Null (an invalid QVariant) on cancel.
    /// `ColunaInicial` and `OperadorInicial` (from 1) preselect the search column and operator,
    /// `Pesquisa` offers the search bar, `OrdenarPor` names a column to order by (empty: none).
    /// A statement the database refuses throws its error before the window shows.
    void Open(const QString& SQL, int CampoRetorno, int ColunaInicial, int OperadorInicial,
              bool Pesquisa, const QString& OrdenarPor, QVariant& Retorno);

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar2;
    ui::Bevel* Bevel_Panel;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::ToolButton* ToolButton2;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Tabela;

    ui::Panel* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    ui::Edit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    ui::DBGrid* DBGrid1;
    data::DataSource* DataSource1;
    data::Query* Query;

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Pesquisar1;
    ui::MenuItem* N1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Localizar1;

    /// 1 while the search bar is offered, else 0; set by `Open`, read when the window shows.
    int Tag = 0;

    /// Narrows the rows to those whose chosen column matches the word; accepts the row at once
    /// when exactly one is left.
    void B_LocalizaClick();
    /// Orders the rows by the clicked column, keeping the last search.
    void DBGrid1TitleClick(const QString& campo);

protected:
    void formShow() override;
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QueryAfterOpen();
};

/// The shared instance, from load to LibExit.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
