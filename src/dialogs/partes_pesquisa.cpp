/*
 * Builds and wires the parts the lookup dialogs share. CriaGradePesquisa and CriaMenuPesquisa
 * create the query, data source, grid and popup menu as children of the window. CriaBarraBusca
 * lays out the pickers and case options in the panel, and EscolhaDaBarra reads them back as an
 * operator index and a Caixa. LigaOkCancela routes every way of accepting or rejecting through the
 * two buttons, and EnterDaBusca lets a search field keep Enter for itself.
 */
#include "partes_pesquisa.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/error.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"

namespace dialogs {

GradePesquisa CriaGradePesquisa(QWidget* janela) {
    auto* query = new data::Query(janela);
    query->setObjectName(QStringLiteral("Query"));
    // Every lookup query runs on the connection named by data::kDataBase.
    query->setDatabaseName(QString::fromLatin1(data::kDataBase));
    auto* dataSource = new data::DataSource(janela);
    dataSource->setObjectName(QStringLiteral("DataSource1"));
    dataSource->setDataSet(query);
    auto* grid = new ui::DBGrid(janela);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setDataSource(dataSource);
    // Rows can only be picked from the grid, never edited in it.
    grid->setReadOnly(true);
    return {query, dataSource, grid};
}

MenuPesquisa CriaMenuPesquisa(QWidget* janela, const QString& textoPesquisar) {
    auto* menu = new ui::PopupMenu(QStringLiteral("PopupMenu1"), janela);
    // The item pointers start null and are filled in the order the items appear in the menu.
    MenuPesquisa partes{menu, nullptr, nullptr, nullptr, nullptr};
    partes.pesquisar =
        menu->addItem(QStringLiteral("Pesquisar1"), textoPesquisar, QKeySequence(Qt::Key_F3));
    partes.separador = menu->addSeparatorItem(QStringLiteral("N1"));
    partes.ok = menu->addItem(QStringLiteral("OK1"), QStringLiteral("OK"));
    // Both Return and the keypad's Enter accept, so the two keys behave alike.
    partes.ok->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    partes.cancela = menu->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape));
    return partes;
}

BarraBusca CriaBarraBusca(QWidget* painel, const QStringList& operadores) {
    // Value-initialised, so every pointer is null until it is created below.
    BarraBusca barra{};
    barra.coluna = new QComboBox(painel);
    barra.coluna->setObjectName(QStringLiteral("ComboBox1"));
    barra.coluna->setFixedWidth(145);
    barra.operador = new QComboBox(painel);
    barra.operador->setObjectName(QStringLiteral("ComboBox2"));
    barra.operador->addItems(operadores);
    barra.palavra = new ui::Edit(painel);
    barra.palavra->setObjectName(QStringLiteral("Word_Search"));
    barra.maiusculas = new QRadioButton(QStringLiteral("&Maiúsculas"), painel);
    barra.maiusculas->setObjectName(QStringLiteral("RadioMaiuscula"));
    // Upper case is the default; CaixaDe also falls back to it when neither other button is
    // checked.
    barra.maiusculas->setChecked(true);
    barra.minusculas = new QRadioButton(QStringLiteral("Mi&núsculas"), painel);
    barra.minusculas->setObjectName(QStringLiteral("RadioMinuscula"));
    barra.identico = new QRadioButton(QStringLiteral("&Idêntico"), painel);
    barra.identico->setObjectName(QStringLiteral("RadioIdentico"));

    // campos and caixas are created without a parent and are owned once they are added to linhas.
    barra.campos = new QHBoxLayout;
    barra.campos->addWidget(barra.coluna);
    barra.campos->addWidget(barra.operador);
    barra.caixas = new QHBoxLayout;
    barra.caixas->addWidget(barra.maiusculas);
    barra.caixas->addWidget(barra.minusculas);
    barra.caixas->addWidget(barra.identico);
    barra.caixas->addStretch(1);
    // Installed as painel's layout; campos and caixas become its two rows, and callers add their
    // own widgets to those rows.
    auto* linhas = new QVBoxLayout(painel);
    linhas->setContentsMargins(6, 4, 6, 4);
    linhas->setSpacing(2);
    linhas->addLayout(barra.campos);
    linhas->addLayout(barra.caixas);
    return barra;
}

EscolhaBusca EscolhaDaBarra(const QComboBox& operador, const QRadioButton& minusculas,
                            const QRadioButton& identico) {
    // currentIndex is -1 when the picker is empty or nothing is chosen; the search stops with
    // DataError instead of passing -1 on.
    if (operador.currentIndex() < 0) {
        throw data::DataError("Nenhum operador de pesquisa escolhido");
    }
    // The index is returned unchanged; the Operador enum lists the picker's comparisons in the
    // same order.
    return {operador.currentIndex(), CaixaDe(minusculas.isChecked(), identico.isChecked())};
}

void LigaOkCancela(QDialog* janela, ui::SpeedButton* ok, ui::SpeedButton* cancela,
                   const MenuPesquisa& menu, ui::DBGrid* grade) {
    ui::connectGuarded(ok->command(), &QAction::triggered, janela, [janela] { janela->accept(); });
    ui::connectGuarded(cancela->command(), &QAction::triggered, janela,
                       [janela] { janela->reject(); });
    // The menu items click the buttons instead of calling accept or reject directly, so every
    // route runs through the buttons' commands.
    ui::connectGuarded(menu.ok, &QAction::triggered, janela, [ok] { ok->click(); });
    ui::connectGuarded(menu.cancela, &QAction::triggered, janela, [cancela] { cancela->click(); });
    // Any double click on the grid presses OK.
    ui::connectGuarded(grade, &QAbstractItemView::doubleClicked, janela, [ok] { ok->click(); });
}

bool EnterDaBusca(QEvent& event, QAction& busca) {
    // ShortcutOverride arrives before KeyPress; accepting it there keeps the window's Enter
    // shortcut (OK1) from taking the key.
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<QKeyEvent&>(event);
    // Keypad Enter carries KeypadModifier, which is masked so it counts as a plain Enter; Enter
    // with Shift, Ctrl or Alt is left alone.
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
        modifiers != Qt::NoModifier) {
        return false;
    }
    event.accept();
    // The command runs only on KeyPress; triggering it on ShortcutOverride as well would search
    // twice for one key.
    if (event.type() == QEvent::KeyPress) {
        busca.trigger();
    }
    return true;
}

}  // namespace dialogs
