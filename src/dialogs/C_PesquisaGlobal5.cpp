#include "C_PesquisaGlobal5.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <algorithm>

#include "common/shared_data_routines.h"
#include "framework/ordenacao.h"
#include "pesquisa_sql.h"
#include "platform/data/datasource.h"
#include "platform/data/error.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/toolbarband.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

constexpr int kLarguraMaximaColuna = 320;

// A function, not a constant: the shared dialogs are built while the library loads.
QList<QKeySequence> enterKeys() {
    return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
}

bool isEnter(const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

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

    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"),
                                     QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"));
    OK1->setShortcuts(enterKeys());
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape));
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
    B_Localiza->setEnabled(false);
    B_Tabela = ToolBar2->addSpeedButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"),
                                        QString(), false);
    B_Tabela->hide();

    Panel1 = new ui::Panel(QStringLiteral("Panel1"), this);
    Panel1->setFixedHeight(54);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFixedWidth(145);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(81);
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                         QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                         QStringLiteral("<>")});
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setFixedWidth(196);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto* campos = new QHBoxLayout;
    campos->addWidget(ComboBox1);
    campos->addWidget(ComboBox2);
    campos->addWidget(Word_Search);
    campos->addStretch(1);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(RadioMaiuscula);
    caixas->addWidget(RadioMinuscula);
    caixas->addWidget(RadioIdentico);
    caixas->addStretch(1);
    auto* barra = new QVBoxLayout(Panel1);
    barra->setContentsMargins(6, 4, 6, 4);
    barra->setSpacing(2);
    barra->addLayout(campos);
    barra->addLayout(caixas);

    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("Localizar"));
    Localizar1->setShortcuts(enterKeys());
    PopupMenu2->attachTo(Word_Search);
    Word_Search->installEventFilter(this);

    Query = new data::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(QString::fromLatin1(kDataBase));
    Query->afterOpen = [this](data::Query&) { QueryAfterOpen(); };
    DataSource1 = new data::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setDataSet(Query);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataSource1);
    DBGrid1->setReadOnly(true);
    DBGrid1->setWordWrap(false);

    formLayout()->addWidget(Panel_ToolBar);
    formLayout()->addWidget(Panel1);
    formLayout()->addWidget(DBGrid1, 1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, DBGrid1);

    ui::connectGuarded(B_OK->command(), &QAction::triggered, this, [this] { accept(); });
    ui::connectGuarded(B_Cancela->command(), &QAction::triggered, this, [this] { reject(); });
    ui::connectGuarded(B_Localiza->command(), &QAction::triggered, this,
                       [this] { B_LocalizaClick(); });
    ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    ui::connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] {
        B_LocalizaClick();
        if (isVisible()) {
            DBGrid1->setFocus();
        }
    });
    ui::connectGuarded(Word_Search, &QLineEdit::textChanged, this,
                       [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClick, this,
                       [this](const QString& campo) { DBGrid1TitleClick(campo); });

    Word_Search->setFocus();
    TF_PesquisaGlobal5::applyTexts();
}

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
    Retorno = QVariant();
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
        Tag = 1;
    } else {
        Tag = 0;
    }
    // Each column as wide as its texts, within reason.
    DBGrid1->resizeColumnsToContents();
    for (int c = 0; c < DBGrid1->fieldCount(); ++c) {
        DBGrid1->setColumnWidth(c, std::min(DBGrid1->columnWidth(c), kLarguraMaximaColuna));
    }

    const int resultado = exec();
    if (!self) {
        return;
    }
    if (resultado == QDialog::Accepted && Query->active() && Query->recNo() >= 0) {
        Retorno = Query->field(CampoRetorno - 1).value();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    const int operador = ComboBox2->currentIndex();
    if (operador < 0) {
        throw data::DataError("Nenhum operador de pesquisa escolhido");
    }
    const dialogs::Caixa caixa =
        dialogs::CaixaDe(RadioMinuscula->isChecked(), RadioIdentico->isChecked());
    const QString linha = dialogs::LinhaWhere(ComboBox1->currentText(), caixa,
                                              static_cast<dialogs::Operador>(operador));
    dialogs::Busca(*Query, linha, Word_Search->text(), caixa);
    // Several rows: the first is current and the user chooses; exactly one is the choice.
    if (Query->recordCount() == 1) {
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
    for (int c = 0; c < DBGrid1->fieldCount(); ++c) {
        const bool rowid = DBGrid1->dataModel()->fieldName(c).toUpper() == QLatin1String("ROWID");
        DBGrid1->setColumnHidden(c, rowid);
    }
}

void TF_PesquisaGlobal5::formShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Enter in the word field belongs to its own menu (search), not to the window's (accept): the
// field claims the key before the shortcuts see it, so the two never clash.
bool TF_PesquisaGlobal5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Word_Search &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        isEnter(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            Localizar1->trigger();
        }
        return true;
    }
    return framework::Form::eventFilter(watched, event);
}
