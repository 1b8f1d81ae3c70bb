#include "C_PesquisaGlobal2.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "common/shared_data_routines.h"
#include "framework/ordenacao.h"
#include "pesquisa_sql.h"
#include "platform/data/datasource.h"
#include "platform/data/error.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/fieldvalidator.h"
#include "platform/ui/guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/toolbarband.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

// The operator picker's entries, in its order.
constexpr dialogs::Operador kOperadores[] = {
    dialogs::Operador::Contendo, dialogs::Operador::Iniciado,   dialogs::Operador::Finalizado,
    dialogs::Operador::Igual,    dialogs::Operador::Menor,      dialogs::Operador::MenorIgual,
    dialogs::Operador::Maior,    dialogs::Operador::MaiorIgual, dialogs::Operador::Diferente,
};

bool isEnter(const QKeyEvent& key) {
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

}  // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : framework::Form(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    resize(447, 364);

    const ui::ToolbarBand band = ui::buildToolbarBand(this);
    Panel_ToolBar = band.panel;
    Panel_TopToolBar = band.topStrip;
    ToolBar1 = band.toolBar;
    Bevel_Panel = band.bevel;

    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"),
                                     QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape));
    PopupMenu1->attachTo(this);

    B_OK =
        ToolBar1->addSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), false);
    B_Cancela = ToolBar1->addSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                                         QString(), false);
    ToolButton1 = ToolBar1->addSeparator(QStringLiteral("ToolButton1"));
    B_Tabela = ToolBar1->addSpeedButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"),
                                        QString(), false);
    B_Tabela->hide();

    Panel1 = new ui::Panel(QStringLiteral("Panel1"), this);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFixedWidth(145);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setFixedWidth(81);
    ComboBox2->addItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                         QStringLiteral("Finalizado"), QStringLiteral("="), QStringLiteral("<"),
                         QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                         QStringLiteral("<>")});
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    auto* maiusculas = new ui::FieldValidator(Word_Search);
    maiusculas->setUpperCase(true);
    Word_Search->setValidator(maiusculas);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    B_Pesquisa =
        new ui::SpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), Panel1);

    auto* campos = new QHBoxLayout;
    campos->addWidget(ComboBox1);
    campos->addWidget(ComboBox2);
    campos->addWidget(Word_Search, 1);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(RadioMaiuscula);
    caixas->addWidget(RadioMinuscula);
    caixas->addWidget(RadioIdentico);
    caixas->addStretch(1);
    caixas->addWidget(B_Pesquisa);
    auto* barra = new QVBoxLayout(Panel1);
    barra->setContentsMargins(6, 4, 6, 4);
    barra->setSpacing(2);
    barra->addLayout(campos);
    barra->addLayout(caixas);

    // Enter in the search bar belongs to its menu (search), not to the window's (accept): the
    // bar's controls claim the key before the shortcuts see it, so the two never clash.
    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    PopupMenu2->attachTo(Panel1);
    for (QWidget* controle :
         {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2),
          static_cast<QWidget*>(Word_Search), static_cast<QWidget*>(RadioMaiuscula),
          static_cast<QWidget*>(RadioMinuscula), static_cast<QWidget*>(RadioIdentico)}) {
        controle->installEventFilter(this);
    }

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
    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] {
        B_PesquisaClick();
        DBGrid1->setFocus();
    });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_OK->click(); });
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClick, this, [this](const QString& campo) {
        framework::OrdenaGrid(DBGrid1, campo, framework::MarcaWhere::SeAusente);
    });

    TF_PesquisaGlobal2::applyTexts();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
    Query->close();
}

void TF_PesquisaGlobal2::applyTexts() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->command()->setText(tr("&OK"));
    B_Cancela->command()->setText(tr("&Cancela"));
    B_Tabela->command()->setText(tr("&Tabela"));
    B_Pesquisa->command()->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("&Localizar"));
    ComboBox2->setItemText(0, tr("Contendo"));
    ComboBox2->setItemText(1, tr("Iniciado"));
    ComboBox2->setItemText(2, tr("Finalizado"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
}

void TF_PesquisaGlobal2::Open(const QString& SQL, int CampoRetorno, int ColunaInicial,
                              int OperadorInicial, bool Pesquisa, QVariant& Retorno) {
    Retorno = QVariant();
    const QPointer<TF_PesquisaGlobal2> self(this);
    const auto fecha = qScopeGuard([&] {
        if (self) {
            Query->close();
        }
    });
    Query->setSql(dialogs::ModeloPesquisa(SQL, QString()));
    Query->open();

    B_Pesquisa->setVisible(Pesquisa);
    Panel1->setVisible(Pesquisa);
    Pesquisar1->setEnabled(Pesquisa);
    if (Pesquisa) {
        ComboBox1->clear();
        for (int i = 0; i < Query->fieldCount(); ++i) {
            ComboBox1->addItem(Query->field(i).fieldName());
        }
        ComboBox1->setCurrentIndex(ColunaInicial - 1);
        ComboBox2->setCurrentIndex(OperadorInicial - 1);
    }

    const int resultado = exec();
    if (!self) {
        return;
    }
    if (resultado == QDialog::Accepted && Query->active() && Query->recNo() >= 0) {
        Retorno = Query->field(CampoRetorno - 1).value();
    }
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    const int operador = ComboBox2->currentIndex();
    if (operador < 0) {
        throw data::DataError("Nenhum operador de pesquisa escolhido");
    }
    const dialogs::Caixa caixa = RadioMinuscula->isChecked()  ? dialogs::Caixa::Minusculas
                                 : RadioIdentico->isChecked() ? dialogs::Caixa::Identico
                                                              : dialogs::Caixa::Maiusculas;
    // The column as stored: the case option changes only the word.
    const QString linha = dialogs::LinhaWhere(ComboBox1->currentText(), dialogs::Caixa::Identico,
                                              kOperadores[operador]);
    Query->setSql(dialogs::AplicaBusca(Query->sql(), linha));
    Query->setParam(QString::fromLatin1(dialogs::kParametroPalavra),
                    trimmed(dialogs::ConverteCaixa(Word_Search->text(), caixa)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Query->open();
}

void TF_PesquisaGlobal2::formShow() {
    if (Panel1->isVisible()) {
        Word_Search->setFocus();
        Word_Search->deselect();
    } else {
        DBGrid1->setFocus();
    }
}

bool TF_PesquisaGlobal2::eventFilter(QObject* watched, QEvent* event) {
    if (watched->parent() == Panel1 &&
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
