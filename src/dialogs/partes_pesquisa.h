#pragma once

#include <QString>
#include <QStringList>

#include "pesquisa_sql.h"

class QAction;
class QComboBox;
class QDialog;
class QEvent;
class QHBoxLayout;
class QRadioButton;
class QWidget;

namespace data {
class DataSource;
class Query;
}  // namespace data

namespace ui {
class DBGrid;
class Edit;
class MenuItem;
class PopupMenu;
class SpeedButton;
}  // namespace ui

// The parts every lookup dialog is built from.
namespace dialogs {

/// `DBGrid1`, read-only, over `DataSource1` and its `Query` on the suite's connection.
struct GradePesquisa {
    data::Query* query;
    data::DataSource* dataSource;
    ui::DBGrid* grid;
};

GradePesquisa CriaGradePesquisa(QWidget* janela);

/// `PopupMenu1`: `Pesquisar1` (F3) with the dialog's own text, `N1`, `OK1` (Enter) and
/// `Cancela1` (Esc); each dialog attaches it where it works.
struct MenuPesquisa {
    ui::PopupMenu* menu;
    ui::MenuItem* pesquisar;
    ui::MenuItem* separador;
    ui::MenuItem* ok;
    ui::MenuItem* cancela;
};

MenuPesquisa CriaMenuPesquisa(QWidget* janela, const QString& textoPesquisar);

/// The search bar's controls in `painel`: the column `ComboBox1`, the operator `ComboBox2` with
/// `operadores`, the word `Word_Search`, and the case options `RadioMaiuscula` (chosen),
/// `RadioMinuscula` and `RadioIdentico`. Laid out in two rows, `campos` (the two pickers) and
/// `caixas` (the options, then a stretch); each dialog places the word and what else it has.
struct BarraBusca {
    QComboBox* coluna;
    QComboBox* operador;
    ui::Edit* palavra;
    QRadioButton* maiusculas;
    QRadioButton* minusculas;
    QRadioButton* identico;
    QHBoxLayout* campos;
    QHBoxLayout* caixas;
};

BarraBusca CriaBarraBusca(QWidget* painel, const QStringList& operadores);

/// What the search bar asks for: the entry of the operator picker and the case option. Throws
/// DataError when no operator is chosen.
struct EscolhaBusca {
    int operador;
    Caixa caixa;
};

EscolhaBusca EscolhaDaBarra(const QComboBox& operador, const QRadioButton& minusculas,
                            const QRadioButton& identico);

/// OK accepts and Cancela rejects the dialog; the menu's OK and Cancela and a double click on
/// the grid press them.
void LigaOkCancela(QDialog* janela, ui::SpeedButton* ok, ui::SpeedButton* cancela,
                   const MenuPesquisa& menu, ui::DBGrid* grade);

/// Enter in a search field belongs to the field's own command (search), not to the window's
/// (accept): the field claims the key before the shortcuts see it, so the two never clash.
/// True when `event` was that Enter; the command runs on the key press.
bool EnterDaBusca(QEvent& event, QAction& busca);

}  // namespace dialogs
