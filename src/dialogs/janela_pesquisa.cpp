/*
 * Builds the frame shared by the lookup dialogs out of ready-made parts: the OK/Cancela band, a
 * search bar panel with its Pesquisar button, the read-only grid over Query, and the popup menu.
 * The constructor keeps each part in a public member, stacks band, search bar and grid in the
 * form's layout, and wires OK, Cancela and both Pesquisar commands. The search itself is
 * B_PesquisaClick, which each dialog supplies. executa runs the window modally and reports success
 * only when the query is open on a row.
 */
#include "janela_pesquisa.h"

#include <QPointer>
#include <QVBoxLayout>

#include "banda_ok_cancela.h"
#include "partes_pesquisa.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"

namespace dialogs {

JanelaPesquisa::JanelaPesquisa(QWidget* parent) : framework::Form(parent) {
    const BandaOkCancela banda = CriaBandaOkCancela(this);
    Panel_ToolBar = banda.banda.panel;
    Panel_TopToolBar = banda.banda.topStrip;
    ToolBar1 = banda.banda.toolBar;
    Bevel_Panel = banda.banda.bevel;
    B_OK = banda.ok;
    B_Cancela = banda.cancela;
    ToolButton1 = ToolBar1->addSeparator(QStringLiteral("ToolButton1"));
    B_Tabela = ToolBar1->addSpeedButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"),
                                        QString(), false);
    // Kept in the toolbar so applyTexts can set its text, but hidden; this file never shows it.
    B_Tabela->hide();

    Panel1 = new ui::Panel(QStringLiteral("Panel1"), this);
    B_Pesquisa =
        new ui::SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), Panel1);

    const GradePesquisa grade = CriaGradePesquisa(this);
    Query = grade.query;
    DataSource1 = grade.dataSource;
    DBGrid1 = grade.grid;

    const MenuPesquisa menu = CriaMenuPesquisa(this, QStringLiteral("&Pesquisar"));
    PopupMenu1 = menu.menu;
    Pesquisar1 = menu.pesquisar;
    N1 = menu.separador;
    OK1 = menu.ok;
    Cancela1 = menu.cancela;

    formLayout()->addWidget(Panel_ToolBar);
    formLayout()->addWidget(Panel1);
    // Stretch factor 1: the grid takes all the height left after the band and the search bar.
    formLayout()->addWidget(DBGrid1, 1);

    LigaOkCancela(this, B_OK, B_Cancela, menu, DBGrid1);
    // The button's command and the menu's Pesquisar1 (F3) both run the same virtual search.
    ui::connectGuarded(B_Pesquisa->command(), &QAction::triggered, this,
                       [this] { B_PesquisaClick(); });
    ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(); });
}

JanelaPesquisa::~JanelaPesquisa() {
    // Query was created with this window as parent, so it is still alive in this body; it is
    // closed before Qt deletes the children.
    Query->close();
}

void JanelaPesquisa::applyTexts() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->command()->setText(tr("&OK"));
    B_Cancela->command()->setText(tr("&Cancela"));
    B_Tabela->command()->setText(tr("&Tabela"));
    B_Pesquisa->command()->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void JanelaPesquisa::pesquisaEFocaGrade() {
    // If the search throws, the grid does not get the focus.
    B_PesquisaClick();
    DBGrid1->setFocus();
}

bool JanelaPesquisa::executa() {
    // exec runs a nested event loop in which the window can be deleted; the QPointer is null then,
    // so Query is only read while the window still exists.
    const QPointer<JanelaPesquisa> self(this);
    const int resultado = exec();
    // Accepted alone is not enough: the query must also be active with a recNo() that is not
    // negative, so OK on a closed query returns false.
    return self && resultado == QDialog::Accepted && Query->active() && Query->recNo() >= 0;
}

}  // namespace dialogs
