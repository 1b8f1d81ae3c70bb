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

/// An older lookup dialog of the suite; the library creates one at load and frees it at exit.
///
/// As the suite's lookup dialog, but the word is compared with the column's value as stored
/// (the case option changes only the word), a search never accepts by itself, and nothing of
/// the result is hidden.
class TF_PesquisaGlobal2 : public framework::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    /// Shows the rows of `SQL` modally and sets `Retorno` to column `CampoRetorno` (from 1) of
    /// the accepted row; to Null on cancel. `ColunaInicial` and `OperadorInicial` (from 1, in
    /// this dialog's operator order) preselect the search, `Pesquisa` offers the search bar.
    void Open(const QString& SQL, int CampoRetorno, int ColunaInicial, int OperadorInicial,
              bool Pesquisa, QVariant& Retorno);

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Bevel* Bevel_Panel;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::ToolButton* ToolButton1;
    ui::SpeedButton* B_Tabela;

    ui::Panel* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    ui::Edit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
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
    ui::MenuItem* Localizar1;

    /// Narrows the rows to those whose chosen column matches the word.
    void B_PesquisaClick();

protected:
    void formShow() override;
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The shared instance, from load to LibExit.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
