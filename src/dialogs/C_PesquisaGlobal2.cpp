/*
 * Runs a lookup dialog built on JanelaPesquisa. The constructor adds a search bar (column picker,
 * operator picker, upper-cased word, case options) to Panel1, and a second menu whose Enter
 * shortcut runs the search. Open wraps the caller's statement with ModeloPesquisa and opens it.
 * When the bar is offered, Open fills the column picker from the statement's fields, then runs the
 * dialog through executa and reads the return column from the current row. B_PesquisaClick turns
 * the bar's choice into one WHERE line through LinhaWhere and hands it to Busca with the word. The
 * query is closed when Open leaves, unless the window was destroyed meanwhile.
 */
#include "C_PesquisaGlobal2.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>

#include "common/shared_data_routines.h"
#include "framework/ordenacao.h"
#include "partes_pesquisa.h"
#include "pesquisa_sql.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/fieldvalidator.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

// The operator picker's entries, in its order.
constexpr dialogs::Operador kOperadores[] = {
    dialogs::Operador::Contendo, dialogs::Operador::Iniciado,   dialogs::Operador::Finalizado,
    dialogs::Operador::Igual,    dialogs::Operador::Menor,      dialogs::Operador::MenorIgual,
    dialogs::Operador::Maior,    dialogs::Operador::MaiorIgual, dialogs::Operador::Diferente,
};

}  // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : dialogs::JanelaPesquisa(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    resize(447, 364);
    PopupMenu1->attachTo(this);

    // The nine operator texts must keep the order of kOperadores, because B_PesquisaClick indexes
    // kOperadores by the picker's chosen entry.
    const dialogs::BarraBusca barra = dialogs::CriaBarraBusca(
        Panel1,
        {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
         QStringLiteral(">="), QStringLiteral("<>")});
    ComboBox1 = barra.coluna;
    ComboBox2 = barra.operador;
    ComboBox2->setFixedWidth(81);
    Word_Search = barra.palavra;
    // The validator turns typed letters to upper case, so the word handed to Busca is upper case
    // whatever the user types.
    auto* maiusculas = new ui::FieldValidator(Word_Search);
    maiusculas->setUpperCase(true);
    Word_Search->setValidator(maiusculas);
    RadioMaiuscula = barra.maiusculas;
    RadioMinuscula = barra.minusculas;
    RadioIdentico = barra.identico;
    // The word takes the stretch of the field row, and B_Pesquisa goes to the row of case options.
    barra.campos->addWidget(Word_Search, 1);
    barra.caixas->addWidget(B_Pesquisa);

    // Enter in the search bar belongs to its menu (search), not to the window's (accept): the
    // bar's controls claim the key before the shortcuts see it, so the two never clash.
    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    PopupMenu2->attachTo(Panel1);
    // Only the direct children of Panel1 are filtered; eventFilter checks the same parent before
    // it gives Enter to Localizar1.
    for (QWidget* controle : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controle->installEventFilter(this);
    }

    ui::connectGuarded(Localizar1, &QAction::triggered, this, [this] { pesquisaEFocaGrade(); });
    // Clicking a grid title orders the grid's rows by that column through OrdenaGrid.
    ui::connectGuarded(DBGrid1, &ui::DBGrid::titleClick, this, [this](const QString& campo) {
        framework::OrdenaGrid(DBGrid1, campo, framework::MarcaWhere::SeAusente);
    });

    // Called qualified, so this class's version fills the texts of the controls just built.
    TF_PesquisaGlobal2::applyTexts();
}

// The base texts come first, then this dialog's. Only the three word operators are translated; the
// symbol entries keep their texts.
void TF_PesquisaGlobal2::applyTexts() {
    dialogs::JanelaPesquisa::applyTexts();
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
    // Cleared first, so a cancel or a throw from opening the query leaves Retorno Null.
    Retorno = QVariant();
    // The QPointer lets the guard skip Query when the window was deleted while it ran modally.
    const QPointer<TF_PesquisaGlobal2> self(this);
    const auto fecha = qScopeGuard([&] {
        if (self) {
            Query->close();
        }
    });
    // An empty ordering argument means no order column is added.
    Query->setSql(dialogs::ModeloPesquisa(SQL, QString()));
    Query->open();

    B_Pesquisa->setVisible(Pesquisa);
    Panel1->setVisible(Pesquisa);
    Pesquisar1->setEnabled(Pesquisa);
    if (Pesquisa) {
        // The picker is rebuilt on each call from the open statement's fields, so entry i is field
        // i.
        ComboBox1->clear();
        for (int i = 0; i < Query->fieldCount(); ++i) {
            ComboBox1->addItem(Query->field(i).fieldName());
        }
        // Both arguments count from 1: a value of 1 picks the first entry, and 0 gives index -1,
        // which leaves nothing selected.
        ComboBox1->setCurrentIndex(ColunaInicial - 1);
        ComboBox2->setCurrentIndex(OperadorInicial - 1);
    }

    // The current row is read only when executa returns true. A CampoRetorno of 1 reads field 0.
    if (executa()) {
        Retorno = Query->field(CampoRetorno - 1).value();
    }
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    // The operator's position in the picker picks its entry in kOperadores. The case choice
    // travels only with the word to Busca.
    const dialogs::EscolhaBusca escolha =
        dialogs::EscolhaDaBarra(*ComboBox2, *RadioMinuscula, *RadioIdentico);
    // The column as stored: the case option changes only the word.
    const QString linha = dialogs::LinhaWhere(ComboBox1->currentText(), dialogs::Caixa::Identico,
                                              kOperadores[escolha.operador]);
    dialogs::Busca(*Query, linha, Word_Search->text(), escolha.caixa);
}

// With the bar shown, focus goes to the word, which is kept from the last call, with nothing
// selected; otherwise focus goes to the grid.
void TF_PesquisaGlobal2::formShow() {
    if (Panel1->isVisible()) {
        Word_Search->setFocus();
        Word_Search->deselect();
    } else {
        DBGrid1->setFocus();
    }
}

bool TF_PesquisaGlobal2::eventFilter(QObject* watched, QEvent* event) {
    // The event stops here only when EnterDaBusca claims it for Localizar1; everything else goes
    // to the base Form filter.
    if (watched->parent() == Panel1 && dialogs::EnterDaBusca(*event, *Localizar1)) {
        return true;
    }
    return framework::Form::eventFilter(watched, event);
}
