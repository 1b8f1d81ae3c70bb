#include "C_PesquisaGlobal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "common/shared_data_routines.h"
#include "dialogs_texts.h"
#include "ordenacao_alternada.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/messages.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/toolbarband.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

const QString kWordSearch = QStringLiteral("WordSearch");

QRadioButton* opcao(const char* nome, const QString& texto, QWidget* pai) {
    auto* radio = new QRadioButton(texto, pai);
    radio->setObjectName(QString::fromLatin1(nome));
    return radio;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : framework::Form(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    resize(429, 375);

    const ui::ToolbarBand band = ui::buildToolbarBand(this);
    Panel_ToolBar = band.panel;
    Panel_TopToolBar = band.topStrip;
    ToolBar1 = band.toolBar;
    Bevel_Panel = band.bevel;
    B_OK =
        ToolBar1->addSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), false);
    B_Cancela = ToolBar1->addSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                                         QString(), false);
    ToolButton1 = ToolBar1->addSeparator(QStringLiteral("ToolButton1"));
    B_Tabela = ToolBar1->addSpeedButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"),
                                        QString(), false);
    B_Tabela->hide();

    Panel1 = new ui::Panel(QStringLiteral("Panel1"), this);
    Panel1->setFixedHeight(62);
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = opcao("RadioButton1", QStringLiteral("Conteúdo"), Panel1);
    RadioButton1->setChecked(true);
    RadioButton2 = opcao("RadioButton2", QStringLiteral("Iniciado por"), Panel1);
    RadioButton3 = opcao("RadioButton3", QStringLiteral("Finalizado por"), Panel1);
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setFixedWidth(311);
    B_Pesquisa =
        new ui::SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), Panel1);
    auto* modos = new QHBoxLayout;
    modos->addWidget(Label1);
    modos->addWidget(RadioButton1);
    modos->addWidget(RadioButton2);
    modos->addWidget(RadioButton3);
    modos->addStretch(1);
    auto* palavra = new QHBoxLayout;
    palavra->addWidget(Word_Search);
    palavra->addWidget(B_Pesquisa);
    palavra->addStretch(1);
    auto* barra = new QVBoxLayout(Panel1);
    barra->setContentsMargins(6, 2, 6, 2);
    barra->setSpacing(2);
    barra->addLayout(modos);
    barra->addLayout(palavra);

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

    // The grid's menu works only there, the search bar's only in the bar: the window has none.
    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"),
                                     QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape));
    PopupMenu1->attachTo(DBGrid1);
    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Pesquisar2 = PopupMenu2->addItem(QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"));
    Pesquisar2->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    PopupMenu2->attachTo(Panel1);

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
    ui::connectGuarded(Pesquisar2, &QAction::triggered, this, [this] {
        B_PesquisaClick();
        DBGrid1->setFocus();
    });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClick, this,
                       [this](const QString& campo) { OrdenaPorColuna(DBGrid1, campo); });

    TF_PesquisaGlobal::applyTexts();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
    Query->close();
}

void TF_PesquisaGlobal::applyTexts() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->command()->setText(tr("&OK"));
    B_Cancela->command()->setText(tr("&Cancela"));
    B_Tabela->command()->setText(tr("&Tabela"));
    B_Pesquisa->command()->setText(tr("&Pesquisar"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Pesquisar2->setText(tr("&Localizar"));
}

void TF_PesquisaGlobal::Open(QVariant& Retorno) {
    Retorno = QVariant();
    const QPointer<TF_PesquisaGlobal> self(this);
    const auto fecha = qScopeGuard([&] {
        if (self) {
            Query->close();
        }
    });
    if (showModal() != QDialog::Accepted || !self || !Query->active() || Query->recNo() < 0) {
        return;
    }
    Retorno = Query->field(CampoRetorno - 1).value();
    Valores.clear();
    for (int i = 0; i < Query->fieldCount(); ++i) {
        Valores << Query->field(i).value();
    }
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    const QString palavra = trimmed(upperAtoZ(Word_Search->text()));
    const QString porcento = QStringLiteral("%");
    const QString valor = RadioButton2->isChecked()   ? palavra + porcento
                          : RadioButton3->isChecked() ? porcento + palavra
                                                      : porcento + palavra + porcento;
    Query->setParam(kWordSearch, valor);
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::formShow() {
    Pesquisar1->setEnabled(Pesquisa);
    Word_Search->clear();
    Panel1->setVisible(Pesquisa);
    if (Pesquisa) {
        Word_Search->setFocus();
        // The empty word lets through every row whose value is not null.
        B_PesquisaClick();
        return;
    }
    DBGrid1->setFocus();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::OrdenaPorColuna(ui::DBGrid* grid, const QString& campo) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    data::Query* query = grid != nullptr ? grid->dataSet() : nullptr;
    if (query == nullptr) {
        return;
    }
    // Parameters keep their values through a new statement that names them.
    const QStringList antigo = query->sql();
    QString texto;
    for (const QString& linha : antigo) {
        texto += linha + QStringLiteral("\r\n");
    }
    query->setSql({dialogs::OrdenacaoAlternada(texto, campo)});
    try {
        query->close();
        query->open();
    } catch (...) {
        ui::showErrorMessage(this, QString::fromUtf8(texts::dialogs::kErroFiltro));
        query->setSql(antigo);
        query->close();
        query->open();
    }
}
