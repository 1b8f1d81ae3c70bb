#include "janela_pesquisa.h"

#include <QPointer>
#include <QVBoxLayout>

#include "banda_ok_cancela.h"
#include "common/shared_data_routines.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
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
    B_Tabela->hide();

    Panel1 = new ui::Panel(QStringLiteral("Panel1"), this);
    B_Pesquisa =
        new ui::SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), Panel1);

    Query = new data::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(QString::fromLatin1(kDataBase));
    DataSource1 = new data::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);

    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"),
                                     QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape));

    formLayout()->addWidget(Panel_ToolBar);
    formLayout()->addWidget(Panel1);
    formLayout()->addWidget(DBGrid1, 1);

    ui::connectGuarded(B_OK->command(), &QAction::triggered, this, [this] { accept(); });
    ui::connectGuarded(B_Cancela->command(), &QAction::triggered, this, [this] { reject(); });
    ui::connectGuarded(B_Pesquisa->command(), &QAction::triggered, this,
                       [this] { B_PesquisaClick(); });
    ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_PesquisaClick(); });
    ui::connectGuarded(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    ui::connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
}

JanelaPesquisa::~JanelaPesquisa() {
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
    B_PesquisaClick();
    DBGrid1->setFocus();
}

bool JanelaPesquisa::executa() {
    const QPointer<JanelaPesquisa> self(this);
    const int resultado = exec();
    return self && resultado == QDialog::Accepted && Query->active() && Query->recNo() >= 0;
}

}  // namespace dialogs
