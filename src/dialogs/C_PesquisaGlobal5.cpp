/*
 * Builds a standalone lookup form: a toolbar band with OK, Cancela, Localizar and a hidden Tabela
 * button, a search bar on Panel1, and a grid over Query from CriaGradePesquisa. Open wraps the
 * caller's statement with ModeloPesquisa, adding the optional order column. It fills the column
 * picker without ROWID, sizes the columns, runs exec, and on acceptance reads the return column
 * from the current row. B_LocalizaClick builds a WHERE line from the column, operator and case
 * option, hands it to Busca, and presses OK when a single row is left. Query's afterOpen hook
 * hides any ROWID column each time the query opens; the destructor drops that hook before closing.
 */
#include "C_PesquisaGlobal5.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/ordenacao.h"
#include "partes_pesquisa.h"
#include "pesquisa_sql.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/toolbarband.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

// Upper bound in pixels on a column sized to its contents: a column wanting 500 gets 320, one
// wanting 90 keeps 90.
constexpr int kLarguraMaximaColuna = 320;

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : framework::Form(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    resize(522, 399);
    move(209, 128);

    const ui::ToolbarBand band = ui::buildToolbarBand(this);
    Panel_ToolBar = band.panel;
    Panel_TopToolBar = band.topStrip;
    ToolBar2 = band.toolBar;
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    Bevel_Panel = band.bevel;

    const dialogs::MenuPesquisa menu =
        dialogs::CriaMenuPesquisa(this, QStringLiteral("&Localizar"));
    // The shared menu supplies Pesquisar1, a separator, OK1 and Cancela1, which LigaOkCancela
    // later connects together with the buttons.
    PopupMenu1 = menu.menu;
    Pesquisar1 = menu.pesquisar;
    N1 = menu.separador;
    OK1 = menu.ok;
    Cancela1 = menu.cancela;
    PopupMenu1->attachTo(this);

    // The buttons have commands of their own: B_Localiza follows the word, while F3 and Enter
    // search even with an empty one.
    B_OK =
        ToolBar2->addSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), false);
    B_Cancela = ToolBar2->addSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                                         QString(), false);
    ToolButton2 = ToolBar2->addDivider(QStringLiteral("ToolButton2"));
    B_Localiza = ToolBar2->addSpeedButton(QStringLiteral("B_Localiza"),
                                          QStringLiteral("&Localizar"), QString());
    // Disabled until the word has text; the textChanged connection keeps this in step.
    B_Localiza->setEnabled(false);
    B_Tabela = ToolBar2->addSpeedButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"),
                                        QString(), false);
    // Nothing in this form shows Tabela again.
    B_Tabela->hide();

    Panel1 = new ui::Panel(QStringLiteral("Panel1"), this);
    Panel1->setFixedHeight(54);
    // This picker starts with Iniciado. B_LocalizaClick casts the chosen index straight to
    // dialogs::Operador, so an entry's position decides the operator, not its text.
    const dialogs::BarraBusca barra = dialogs::CriaBarraBusca(
        Panel1,
        {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
         QStringLiteral(">="), QStringLiteral("<>")});
    ComboBox1 = barra.coluna;
    ComboBox2 = barra.operador;
    ComboBox2->setMinimumWidth(81);
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Word_Search = barra.palavra;
    Word_Search->setFixedWidth(196);
    RadioMaiuscula = barra.maiusculas;
    RadioMinuscula = barra.minusculas;
    RadioIdentico = barra.identico;
    barra.campos->addWidget(Word_Search);
    // The stretch after the fixed-width word keeps the row's controls packed at its left.
    barra.campos->addStretch(1);

    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("Localizar"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // The menu is attached to the word alone, and the filter on it sends Enter to Localizar1;
    // Enter elsewhere stays with the window's own menu.
    PopupMenu2->attachTo(Word_Search);
    Word_Search->installEventFilter(this);

    const dialogs::GradePesquisa grade = dialogs::CriaGradePesquisa(this);
    Query = grade.query;
    // Every time Query opens, QueryAfterOpen hides its ROWID column.
    Query->afterOpen = [this](data::DataSet&) { QueryAfterOpen(); };
    DataSource1 = grade.dataSource;
    DBGrid1 = grade.grid;
    DBGrid1->setWordWrap(false);

    formLayout()->addWidget(Panel_ToolBar);
    formLayout()->addWidget(Panel1);
    formLayout()->addWidget(DBGrid1, 1);
    // Tab goes from column to operator, word, the first case option, and then the grid.
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, DBGrid1);

    dialogs::LigaOkCancela(this, B_OK, B_Cancela, menu, DBGrid1);
    ui::connectGuarded(B_Localiza->command(), &QAction::triggered, this,
                       [this] { B_LocalizaClick(); });
    ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_LocalizaClick(); });
    // Enter in the word searches and then focuses the grid, unless the search has closed the
    // window by accepting a single row.
    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] {
        B_LocalizaClick();
        if (isVisible()) {
            DBGrid1->setFocus();
        }
    });
    ui::connectGuarded(Word_Search, &QLineEdit::textChanged, this,
                       [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClick, this,
                       [this](const QString& campo) { DBGrid1TitleClick(campo); });

    Word_Search->setFocus();
    TF_PesquisaGlobal5::applyTexts();
}

// Query belongs to this form: the hook is removed first so that closing cannot call back into a
// window being destroyed.
TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    // The handler calls back into this window.
    Query->afterOpen = nullptr;
    Query->close();
}

void TF_PesquisaGlobal5::applyTexts() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->command()->setText(tr("&OK"));
    B_Cancela->command()->setText(tr("&Cancela"));
    B_Localiza->command()->setText(tr("&Localizar"));
    B_Localiza->setHint(tr("Localiza um registro"));
    B_Tabela->command()->setText(tr("&Tabela"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
    // Only the three word operators are translated; the symbol entries keep their texts.
    ComboBox2->setItemText(0, tr("Iniciado"));
    ComboBox2->setItemText(1, tr("Finalizado"));
    ComboBox2->setItemText(2, tr("Contendo"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
}

void TF_PesquisaGlobal5::Open(const QString& SQL, int CampoRetorno, int ColunaInicial,
                              int OperadorInicial, bool Pesquisa, const QString& OrdenarPor,
                              QVariant& Retorno) {
    // Cleared first, so a cancel, an empty result or a throw from opening the statement leaves
    // Retorno Null.
    Retorno = QVariant();
    // The QPointer lets the guard and the code after exec skip a window that was deleted while it
    // was modal.
    const QPointer<TF_PesquisaGlobal5> self(this);
    const auto fecha = qScopeGuard([&] {
        if (self) {
            Query->close();
        }
    });
    Query->setSql(dialogs::ModeloPesquisa(SQL, OrdenarPor));
    Query->open();

    B_Localiza->setVisible(Pesquisa);
    Panel1->setVisible(Pesquisa);
    Pesquisar1->setEnabled(Pesquisa);
    if (Pesquisa) {
        ComboBox1->clear();
        for (int i = 0; i < Query->fieldCount(); ++i) {
            ComboBox1->addItem(Query->field(i).fieldName());
        }
        // The initial column counts the ROWID entry; the entry chosen stays chosen after it
        // goes, and a chosen ROWID leaves the column that follows it.
        ComboBox1->setCurrentIndex(ColunaInicial - 1);
        // Walks from the end, so removing an entry never shifts one still to be checked. With
        // fields ROWID, CODIGO, NOME and ColunaInicial 1, ROWID is removed and CODIGO is chosen.
        // With ColunaInicial 3, NOME stays chosen at its new index 1. If ROWID is the only field,
        // the picker ends empty with index -1.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            if (ComboBox1->itemText(i).toUpper() == QLatin1String("ROWID")) {
                const int escolhida = ComboBox1->currentIndex();
                ComboBox1->removeItem(i);
                if (escolhida == i) {
                    ComboBox1->setCurrentIndex(std::min(i, ComboBox1->count() - 1));
                }
            }
        }
        ComboBox2->setCurrentIndex(OperadorInicial - 1);
        // Tag tells formShow whether focus goes to the word or to the grid.
        Tag = 1;
    } else {
        Tag = 0;
    }
    // Each column as wide as its texts, within reason.
    DBGrid1->resizeColumnsToContents();
    // Each column is clamped to kLarguraMaximaColuna after sizing.
    for (int c = 0; c < DBGrid1->fieldCount(); ++c) {
        DBGrid1->setColumnWidth(c, std::min(DBGrid1->columnWidth(c), kLarguraMaximaColuna));
    }

    // exec blocks until the window closes, and the window can be deleted meanwhile, hence the
    // check on self.
    const int resultado = exec();
    if (!self) {
        return;
    }
    // Reads only an accepted, still open query with a current row. CampoRetorno counts every field
    // from 1, including a hidden ROWID.
    if (resultado == QDialog::Accepted && Query->active() && Query->recNo() >= 0) {
        Retorno = Query->field(CampoRetorno - 1).value();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    const dialogs::EscolhaBusca escolha =
        dialogs::EscolhaDaBarra(*ComboBox2, *RadioMinuscula, *RadioIdentico);
    // Unlike the older dialog, the case choice applies to the column as well as to the word.
    const QString linha = dialogs::LinhaWhere(ComboBox1->currentText(), escolha.caixa,
                                              static_cast<dialogs::Operador>(escolha.operador));
    dialogs::Busca(*Query, linha, Word_Search->text(), escolha.caixa);
    // Several rows: the first is current and the user chooses; exactly one is the choice.
    if (Query->recordCount() == 1) {
        // The click takes the same accept path as a user pressing OK, so the window can be closed
        // when this returns.
        B_OK->click();
    } else if (!Query->isEmpty()) {
        Query->first();
    }
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString& campo) {
    // The statement always holds the WHERE marker, so none is added.
    framework::OrdenaGrid(DBGrid1, campo, framework::MarcaWhere::SeAusente);
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    // A ROWID column is hidden whatever its case, and every other column is shown, so a column
    // hidden for one statement reappears in the next.
    for (int c = 0; c < DBGrid1->fieldCount(); ++c) {
        const bool rowid = DBGrid1->dataModel()->fieldName(c).toUpper() == QLatin1String("ROWID");
        DBGrid1->setColumnHidden(c, rowid);
    }
}

// Selecting the word, which is kept from the previous call, lets typing replace it.
void TF_PesquisaGlobal5::formShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

bool TF_PesquisaGlobal5::eventFilter(QObject* watched, QEvent* event) {
    // Only the word's events are tested. The event stops here when EnterDaBusca claims it for
    // Localizar1; otherwise the base Form filter decides.
    if (watched == Word_Search && dialogs::EnterDaBusca(*event, *Localizar1)) {
        return true;
    }
    return framework::Form::eventFilter(watched, event);
}
