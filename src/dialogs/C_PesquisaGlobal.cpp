/*
 * Runs the global lookup window on top of JanelaPesquisa. A search bar above the grid holds a mode
 * choice (contains, starts with, ends with) and a word, which are turned into a pattern with %
 * wildcards for the query parameter WordSearch. Open runs the window through executa and, when
 * that returns true, hands back the chosen row's return column and keeps all of the row's columns
 * in Valores. formShow shows or hides the bar according to Pesquisa and reopens the query. A click
 * on a grid title reorders the query, and the old statement goes back when the new one fails.
 */
#include "C_PesquisaGlobal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "common/shared_data_routines.h"
#include "common/texts.h"
#include "ordenacao_alternada.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/messages.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Name of the parameter the query's statement must hold for the word search.
QString wordSearchParam() {
    return QStringLiteral("WordSearch");
}

QRadioButton* opcao(const char* nome, const QString& texto, QWidget* pai) {
    auto* radio = new QRadioButton(texto, pai);
    radio->setObjectName(QString::fromLatin1(nome));
    return radio;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : dialogs::JanelaPesquisa(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    resize(429, 375);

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

    // The grid's menu works only there, the search bar's only in the bar: the window has none.
    PopupMenu1->attachTo(DBGrid1);
    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Pesquisar2 = PopupMenu2->addItem(QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"));
    Pesquisar2->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    PopupMenu2->attachTo(Panel1);

    // Return or Enter in the bar runs pesquisaEFocaGrade.
    ui::connectGuarded(Pesquisar2, &QAction::triggered, this, [this] { pesquisaEFocaGrade(); });
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClick, this,
                       [this](const QString& campo) { OrdenaPorColuna(DBGrid1, campo); });

    TF_PesquisaGlobal::applyTexts();
}

void TF_PesquisaGlobal::applyTexts() {
    dialogs::JanelaPesquisa::applyTexts();
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    Pesquisar2->setText(tr("&Localizar"));
}

void TF_PesquisaGlobal::Open(QVariant& Retorno) {
    // Null until a row is chosen, so a cancelled or failed lookup returns null.
    Retorno = QVariant();
    const QPointer<TF_PesquisaGlobal> self(this);
    // Closes the query on every way out, unless the window was destroyed meanwhile.
    const auto fecha = qScopeGuard([&] {
        if (self) {
            Query->close();
        }
    });
    if (!executa()) {
        return;
    }
    // CampoRetorno counts from 1: a value of 2 returns field(1).
    Retorno = Query->field(CampoRetorno - 1).value();
    // Valores gets every column of the chosen row, in field order.
    Valores.clear();
    for (int i = 0; i < Query->fieldCount(); ++i) {
        Valores << Query->field(i).value();
    }
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    // Upper-cases a to z, then trims. For example, " abc " gives "ABC%" with Iniciado por, "%ABC"
    // with Finalizado por and "%ABC%" with Conteúdo.
    const QString palavra = trimmed(upperAtoZ(Word_Search->text()));
    const QString porcento = QStringLiteral("%");
    const QString valor = RadioButton2->isChecked()   ? palavra + porcento
                          : RadioButton3->isChecked() ? porcento + palavra
                                                      : porcento + palavra + porcento;
    Query->setParam(wordSearchParam(), valor);
    // Closing and then opening makes the new value take effect even when the query was already
    // open.
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::formShow() {
    // Pesquisa decides whether the bar and its menu item show, and which of the two paths below
    // runs.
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
    // The wait cursor is restored on every exit, the early return included.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    data::Query* query = grid != nullptr ? grid->dataSet() : nullptr;
    if (query == nullptr) {
        return;
    }
    // Parameters keep their values through a new statement that names them.
    const QStringList antigo = query->sql();
    QString texto;
    // The lines are joined with CR LF into one text for OrdenacaoAlternada, and its result is set
    // back as a single line.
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
