/*
 * Builds the payment-method list window: a read-only grid over MainTable, whose read, modify,
 * insert, delete and lock statements come from formapagamento's SQL, and a detail window that
 * edits the same data source. New, Alter and Delete first ask pdvEmOperacao, and only when it
 * returns false do they hand MainTable to the detail window. MainTable's afterInsert fills
 * defaults; its beforePost and beforeDelete ask formapagamento's rules, and a refusal is shown and
 * ends in platform::Abort. On destruction the two globals are cleared only if they still point at
 * this window and its detail.
 */
#include "U_FormaPagamentoPDV.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

#include "U_FormaPagamentoPDVDetalhe.h"
#include "common/shared_data_routines.h"
#include "common/texts.h"
#include "dialogs/C_FiltroGlobal2.h"
#include "formapagamento/formapagamento_sql.h"
#include "formapagamento_regras.h"
#include "guard/pdv_change_guard.h"
#include "guardprogress.h"
#include "platform/abort.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/temporaryquery.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/messages.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/tableviewstyle.h"

TF_FormaPagamentoPDV* F_FormaPagamentoPDV = nullptr;

namespace {

using formapagamento::Recusa;

// A hidden, disabled or NoFocus widget would not take the focus, so the move is skipped for it.
bool canFocus(const QWidget* widget) {
    return widget != nullptr && widget->isVisible() && widget->isEnabled() &&
           widget->focusPolicy() != Qt::NoFocus;
}

// Shows a rule's refusal, moves the focus on the detail screen where the rule says, and stops
// the post or delete without a word more.
[[noreturn]] void mostraRecusa(const Recusa& recusa,
                               const QPointer<TF_FormaPagamentoPDVDetalhe>& detalhe) {
    // The refusal picks one of three message boxes; every branch ends in a break, so the focus
    // move and the abort always follow.
    switch (recusa.caixa) {
        case Recusa::Caixa::Aviso:
            ui::showWarning(nullptr, recusa.texto);
            break;
        case Recusa::Caixa::AvisoSim:
            ui::showWarningYes(nullptr, recusa.texto);
            break;
        case Recusa::Caixa::Atencao:
            ui::showAtencao(nullptr, recusa.texto);
            break;
    }
    // The QPointer is null once the detail window is gone, and then only the message and the abort
    // remain.
    if (detalhe) {
        switch (recusa.foco) {
            case Recusa::Foco::Nenhum:
                break;
            case Recusa::Foco::HistoricoBancario:
                // The history edit gets the focus only if it can take it and does not hold it yet;
                // the write-off type edit is focused unconditionally.
                if (QLineEdit* edit = detalhe->dbedtHistoricoBanc;
                    canFocus(edit) && !edit->hasFocus()) {
                    edit->setFocus();
                }
                break;
            case Recusa::Foco::TipoBaixa:
                detalhe->dbedtTipoBaixa->setFocus();
                break;
        }
    }
    throw platform::Abort();
}

}  // namespace

TF_FormaPagamentoPDV::TF_FormaPagamentoPDV(QWidget* parent)
    : TF_EntryGrid5(parent), cxGrdFormaPgto(new ui::DBGrid(clientArea())) {
    setObjectName(QStringLiteral("F_FormaPagamentoPDV"));
    resize(549, 319);
    // The table and its data source are set up before the grid, which binds to DS_MainTable.
    setupMainTable();
    setupGrid();
    B_Localiza->hide();
    B_Print->hide();
    // applyTexts sets the grid's columns, so it has to run after setupGrid has made the grid.
    TF_FormaPagamentoPDV::applyTexts();
    // A failure of a creation handler is reported and does not stop the creation.
    ui::guarded(this, [this] { FormCreate(); });
}

TF_FormaPagamentoPDV::~TF_FormaPagamentoPDV() {
    // Each list screen releases its own detail screen; the global names only the newest.
    if (F_FormaPagamentoPDVDetalhe == detalhe_) {
        F_FormaPagamentoPDVDetalhe = nullptr;
    }
    // The detail window was created without a parent, so this window releases it; deleteLater
    // defers that to the event loop.
    if (detalhe_) {
        detalhe_->deleteLater();
    }
    if (F_FormaPagamentoPDV == this) {
        F_FormaPagamentoPDV = nullptr;
    }
}

void TF_FormaPagamentoPDV::setupMainTable() {
    // ID_FORMA_PAGAMENTO is the key column, filled from a sequence in MainTableAfterInsert.
    CampoChave = QStringLiteral("ID_FORMA_PAGAMENTO");
    MainTable->setSql(formapagamento::SqlLeitura());
    UPD_MainTable.setSql(data::UpdateSql::Kind::Modify, formapagamento::SqlAltera());
    UPD_MainTable.setSql(data::UpdateSql::Kind::Insert, formapagamento::SqlInclui());
    UPD_MainTable.setSql(data::UpdateSql::Kind::Delete, formapagamento::SqlExclui());
    UPD_MainTable.setSql(data::UpdateSql::Kind::Lock, formapagamento::SqlTrava());
    // The hooks capture this, so they run only while this window lives.
    MainTable->afterInsert = [this](data::DataSet& q) { MainTableAfterInsert(q); };
    MainTable->beforePost = [this](data::DataSet& q) { MainTableBeforePost(q); };
    MainTable->beforeDelete = [this](data::DataSet& q) { MainTableBeforeDelete(q); };
}

TF_FormaPagamentoPDVDetalhe* TF_FormaPagamentoPDV::detalhe() const {
    return detalhe_;
}

void TF_FormaPagamentoPDV::setupGrid() {
    cxGrdFormaPgto->setObjectName(QStringLiteral("cxGrdFormaPgto"));
    cxGrdFormaPgto->setDataSource(DS_MainTable);
    cxGrdFormaPgto->setReadOnly(true);
    cxGrdFormaPgto->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The description, last, takes what the window gives: no scroll bar, no empty band.
    cxGrdFormaPgto->horizontalHeader()->setStretchLastSection(true);
    // The layout sits on the client area with no margins, so the grid fills it.
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrdFormaPgto);
    // Anywhere on the view, rows or the empty space below them.
    cxGrdFormaPgto->viewport()->installEventFilter(this);
}

bool TF_FormaPagamentoPDV::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cxGrdFormaPgto->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // As a click on Alter, which does nothing while Alter is disabled.
        Altera1->trigger();
        // Returning true consumes the double-click, so the grid does not also act on it.
        return true;
    }
    return TF_EntryGrid5::eventFilter(watched, event);
}

void TF_FormaPagamentoPDV::FormCreate() {
    // The detail window has no parent, so it opens as a window of its own; the global is pointed
    // at it for other code.
    detalhe_ = new TF_FormaPagamentoPDVDetalhe();
    detalhe_->setDataSource(DS_MainTable);
    F_FormaPagamentoPDVDetalhe = detalhe_;
    ui::TableViewStyleSheet::windowsStandard().applyTo(*cxGrdFormaPgto);
}

bool TF_FormaPagamentoPDV::pdvEmOperacao() {
    // The progress window appears only if the check lasts longer than guardProgressDelayMs.
    pdv::GuardProgress progress(this, guardProgressDelayMs);
    return ExisteCaixaAbertoPDV(0, progress);
}

void TF_FormaPagamentoPDV::B_NovoClick() {
    if (!pdvEmOperacao()) {
        // Runs only when the guard finds no terminal in operation.
        detalhe_->NovoRegistro(*MainTable);
        // New records went in where the cursor was: read again, the list is in its order.
        const QVariant registro = ChaveAtual();
        MainTable->close();
        ReabreDados(registro);
    }
}

void TF_FormaPagamentoPDV::B_AlteraClick() {
    // The base handler runs first, whatever the guard answers afterwards.
    TF_EntryGrid5::B_AlteraClick();
    if (!pdvEmOperacao()) {
        detalhe_->AlteraRegistro(*MainTable);
    }
}

void TF_FormaPagamentoPDV::B_ExcluiClick() {
    // As in Alter, the base handler runs before the guard; the delete itself is handed to the
    // detail window.
    TF_EntryGrid5::B_ExcluiClick();
    if (!pdvEmOperacao()) {
        detalhe_->ExcluiRegistro(*MainTable, true, 0);
    }
}

void TF_FormaPagamentoPDV::B_LocalizaClick() {
    // Closing and reopening reruns the read statement; the button is hidden in the constructor.
    MainTable->close();
    MainTable->open();
}

std::unique_ptr<framework::FiltroDialogo> TF_FormaPagamentoPDV::criaFiltro() {
    return std::make_unique<TF_FiltroGlobal2>(this);
}

void TF_FormaPagamentoPDV::MainTableAfterInsert(data::DataSet& DataSet) {
    // The identifier comes from the sequence and the code from ProximoCodigo over the table; both
    // are written as floats.
    DataSet.fieldByName(QStringLiteral("ID_FORMA_PAGAMENTO"))
        .setAsFloat(ProximoValorSequencia(QStringLiteral("NORVA_PDV.SQ_FORMA_PAGAMENTO")));
    DataSet.fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))
        .setAsFloat(ProximoCodigo(QStringLiteral("CODIGO_FORMA_PAGAMENTO"),
                                  QStringLiteral("NORVA_PDV.FORMA_PAGAMENTO")));
    DataSet.fieldByName(QStringLiteral("ATIVO")).setAsInteger(1);
    DataSet.fieldByName(QStringLiteral("INCLUIR_NO_FECHAMENTO")).setAsInteger(1);
    // The code is stored as text; the detail window makes the means-of-payment description
    // editable only for this same code.
    DataSet.fieldByName(QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ"))
        .setAsString(QString::number(formapagamento::kSefazOutros));
    DataSet.fieldByName(QStringLiteral("LIQUIDA_TITULO_DATA_EMISSAO")).setAsInteger(0);
}

void TF_FormaPagamentoPDV::MainTableBeforePost(data::DataSet& DataSet) {
    // The rule is told whether the write-off type edit has the focus; with no detail window this
    // counts as false.
    const bool tipoBaixaComFoco = detalhe_ && detalhe_->dbedtTipoBaixa->hasFocus();
    // Only the first refusal is shown, because mostraRecusa never returns.
    if (const auto refused = formapagamento::recusaAoGravar(DataSet, tipoBaixaComFoco)) {
        mostraRecusa(*refused, detalhe_);
    }
}

void TF_FormaPagamentoPDV::MainTableBeforeDelete(data::DataSet& DataSet) {
    if (const auto refused = formapagamento::recusaAoExcluir(DataSet)) {
        mostraRecusa(*refused, detalhe_);
    }
}

void TF_FormaPagamentoPDV::applyTexts() {
    // The base texts are set first; this window then sets its own title and grid columns.
    TF_EntryGrid5::applyTexts();
    setWindowTitle(tr("Forma de Pagamento"));
    // The widths are 90 and 433 pixels; the description, last, also stretches with the window.
    cxGrdFormaPgto->setColumns({
        {QStringLiteral("CODIGO_FORMA_PAGAMENTO"), tr("Código"), 90},
        {QStringLiteral("DESCRICAO"), tr("Descrição"), 433},
    });
}
