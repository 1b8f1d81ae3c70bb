#include "U_FormaPagamentoPDV.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>

#include "U_FormaPagamentoPDVDetalhe.h"
#include "common/shared_data_routines.h"
#include "dialogs/C_FiltroGlobal2.h"
#include "formapagamento_regras.h"
#include "formapagamento_sql.h"
#include "formapagamento_texts.h"
#include "guardprogress.h"
#include "pdv_change_guard.h"
#include "platform/abort.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/messages.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/tableviewstyle.h"

TF_FormaPagamentoPDV* F_FormaPagamentoPDV = nullptr;

namespace {

namespace msg = texts::forma_pagamento;

QString text(const char* utf8) {
    return msg::traduz(utf8);
}

// The cash-movement columns of the companies' PDV parameters, in the order they are checked.
struct CashMovement {
    formapagamento::MovimentoCaixa movement;
    const char* message;
};
constexpr CashMovement kCashMovements[] = {
    {formapagamento::MovimentoCaixa::Abertura, msg::kHistoricoAbertura},
    {formapagamento::MovimentoCaixa::Fechamento, msg::kHistoricoFechamento},
    {formapagamento::MovimentoCaixa::Sangria, msg::kHistoricoSangria},
    {formapagamento::MovimentoCaixa::Suprimentos, msg::kHistoricoSuprimento},
};

[[noreturn]] void abortSilently() {
    throw platform::Abort();
}

QLineEdit* historicoBancario() {
    return F_FormaPagamentoPDVDetalhe != nullptr ? F_FormaPagamentoPDVDetalhe->dbedtHistoricoBanc
                                                 : nullptr;
}

QLineEdit* tipoBaixa() {
    return F_FormaPagamentoPDVDetalhe != nullptr ? F_FormaPagamentoPDVDetalhe->dbedtTipoBaixa
                                                 : nullptr;
}

bool canFocus(const QWidget* widget) {
    return widget != nullptr && widget->isVisible() && widget->isEnabled() &&
           widget->focusPolicy() != Qt::NoFocus;
}

// The code, as text, of the first company (lowest code) whose parameters use the history for
// the movement; nothing when none above 0 does.
std::optional<QString> empresaComHistorico(formapagamento::MovimentoCaixa movement,
                                           double historico) {
    TemporaryQuery query(formapagamento::SqlEmpresasComHistorico(movement));
    query.setParam(QStringLiteral("PCODIGO_HISTORICO"), historico);
    query.open();
    const data::Field& empresa = query.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (query.isEmpty() || empresa.asFloat() <= 0) {
        return std::nullopt;
    }
    return empresa.asString();
}

bool outroRegistroDoTipo(double tipo, double id) {
    TemporaryQuery query(formapagamento::SqlOutroRegistroDoTipo());
    query.setParam(QStringLiteral("TIPO_PAGAMENTO"), tipo);
    query.setParam(QStringLiteral("ID_FORMA_PAGAMENTO"), id);
    query.open();
    return !query.isEmpty();
}

}  // namespace

TF_FormaPagamentoPDV::TF_FormaPagamentoPDV(QWidget* parent)
    : TF_EntryGrid5(parent), cxGrdFormaPgto(new ui::DBGrid(clientArea())) {
    setObjectName(QStringLiteral("F_FormaPagamentoPDV"));
    resize(549, 319);
    setupMainTable();
    setupGrid();
    B_Localiza->hide();
    B_Print->hide();
    applyTexts();
    // A failure of a creation handler is reported and does not stop the creation.
    ui::guarded(this, [this] { FormCreate(); });
}

TF_FormaPagamentoPDV::~TF_FormaPagamentoPDV() {
    // Each list screen releases its own detail screen; the global names only the newest.
    if (F_FormaPagamentoPDVDetalhe == detalhe_) {
        F_FormaPagamentoPDVDetalhe = nullptr;
    }
    if (detalhe_) {
        detalhe_->deleteLater();
    }
    if (F_FormaPagamentoPDV == this) {
        F_FormaPagamentoPDV = nullptr;
    }
}

void TF_FormaPagamentoPDV::setupMainTable() {
    CampoChave = QStringLiteral("ID_FORMA_PAGAMENTO");
    MainTable->setSql(formapagamento::SqlLeitura());
    UPD_MainTable.setSql(data::UpdateSql::Kind::Modify, formapagamento::SqlAltera());
    UPD_MainTable.setSql(data::UpdateSql::Kind::Insert, formapagamento::SqlInclui());
    UPD_MainTable.setSql(data::UpdateSql::Kind::Delete, formapagamento::SqlExclui());
    MainTable->afterInsert = [this](data::Query& q) { MainTableAfterInsert(q); };
    MainTable->beforePost = [this](data::Query& q) { MainTableBeforePost(q); };
    MainTable->beforeDelete = [this](data::Query& q) { MainTableBeforeDelete(q); };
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
        return true;
    }
    return TF_EntryGrid5::eventFilter(watched, event);
}

void TF_FormaPagamentoPDV::FormCreate() {
    detalhe_ = new TF_FormaPagamentoPDVDetalhe();
    detalhe_->setDataSource(DS_MainTable);
    F_FormaPagamentoPDVDetalhe = detalhe_;
    ui::TableViewStyleSheet::windowsStandard().applyTo(*cxGrdFormaPgto);
}

bool TF_FormaPagamentoPDV::pdvEmOperacao() {
    pdv::GuardProgress progress(this, guardProgressDelayMs);
    pdv::GuardOptions options;
    options.observer = &progress;
    return ExisteCaixaAbertoPDV(0, options);
}

void TF_FormaPagamentoPDV::B_NovoClick() {
    if (!pdvEmOperacao()) {
        detalhe_->NovoRegistro(*MainTable);
        // New records went in where the cursor was: read again, the list is in its order.
        const QVariant registro = ChaveAtual();
        MainTable->close();
        ReabreDados(registro);
    }
}

void TF_FormaPagamentoPDV::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    if (!pdvEmOperacao()) {
        detalhe_->AlteraRegistro(*MainTable);
    }
}

void TF_FormaPagamentoPDV::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    if (!pdvEmOperacao()) {
        detalhe_->ExcluiRegistro(*MainTable, true, 0);
    }
}

void TF_FormaPagamentoPDV::B_LocalizaClick() {
    MainTable->close();
    MainTable->open();
}

std::unique_ptr<framework::FiltroDialogo> TF_FormaPagamentoPDV::criaFiltro() {
    return std::make_unique<TF_FiltroGlobal2>(this);
}

void TF_FormaPagamentoPDV::MainTableAfterInsert(data::Query& DataSet) {
    DataSet.fieldByName(QStringLiteral("ID_FORMA_PAGAMENTO"))
        .setAsFloat(ProximoValorSequencia(QStringLiteral("NORVA_PDV.SQ_FORMA_PAGAMENTO")));
    DataSet.fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO"))
        .setAsFloat(ProximoCodigo(QStringLiteral("CODIGO_FORMA_PAGAMENTO"),
                                  QStringLiteral("NORVA_PDV.FORMA_PAGAMENTO")));
    DataSet.fieldByName(QStringLiteral("ATIVO")).setAsInteger(1);
    DataSet.fieldByName(QStringLiteral("INCLUIR_NO_FECHAMENTO")).setAsInteger(1);
    DataSet.fieldByName(QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ"))
        .setAsString(QStringLiteral("99"));
    DataSet.fieldByName(QStringLiteral("LIQUIDA_TITULO_DATA_EMISSAO")).setAsInteger(0);
}

void TF_FormaPagamentoPDV::MainTableBeforePost(data::Query& DataSet) {
    const auto field = [&DataSet](const char* name) -> data::Field& {
        return DataSet.fieldByName(QString::fromLatin1(name));
    };
    const auto refuse = [](const char* message) {
        ui::showWarningYes(nullptr, text(message));
        abortSilently();
    };

    if (trimmed(field("DESCRICAO").asString()).isEmpty()) {
        refuse(msg::kInformarDescricao);
    }
    if (field("TIPO_PAGAMENTO").asString().isEmpty()) {
        refuse(msg::kInformarTipoPagamento);
    }
    if (field("ID_ESPECIE_COBRANCA").asFloat() == 0) {
        refuse(msg::kInformarEspecieCobranca);
    }
    data::Field& sefaz = field("CODIGO_FORMA_PGTO_SEFAZ");
    if (sefaz.asString().isEmpty()) {
        refuse(msg::kInformarCodigoSefaz);
    }
    const double tipo = field("TIPO_PAGAMENTO").asFloat();
    const bool voucherOuTicket =
        formapagamento::voucherOuTicket(formapagamento::tipoPagamento(tipo));
    if (voucherOuTicket && sefaz.asFloat() < 5) {
        refuse(msg::kCodigoSefazMenorQue5);
    }

    data::Field& descricaoMeio = field("DESC_MEIO_PAGAMENTO_SEFAZ");
    if (sefaz.asInteger() == 99) {
        const QString descricao = descricaoMeio.asString();
        const char* problem = nullptr;
        if (descricao.isEmpty()) {
            problem = msg::kInformarDescricaoMeio;
        } else if (descricao.size() < 2) {
            problem = msg::kDescricaoMeioCurta;
        } else if (const QString upper = upperAtoZ(descricao);
                   upper == QLatin1String("OUTROS") || upper == QLatin1String("OUTRAS")) {
            problem = msg::kDescricaoMeioOutros;
        }
        if (problem != nullptr) {
            ui::showWarning(nullptr, text(problem));
            abortSilently();
        }
    } else {
        // Only code 99 ("Outros") carries a description of its own.
        descricaoMeio.clear();
    }

    const double historico = field("CODIGO_HISTORICO_BANCARIO").asFloat();
    for (const CashMovement& movement : kCashMovements) {
        if (const auto empresa = empresaComHistorico(movement.movement, historico)) {
            ui::showAtencao(nullptr, text(movement.message) + *empresa);
            QLineEdit* edit = historicoBancario();
            if (canFocus(edit) && !edit->hasFocus()) {
                edit->setFocus();
            }
            abortSilently();
        }
    }

    if (voucherOuTicket && outroRegistroDoTipo(tipo, field("ID_FORMA_PAGAMENTO").asFloat())) {
        ui::showAtencao(nullptr, text(msg::kTipoPagamentoRepetido));
        abortSilently();
    }

    QLineEdit* baixa = tipoBaixa();
    if (field("LIQUIDA_TITULO_DATA_EMISSAO").asFloat() == 1 &&
        field("CODIGO_TIPO_BAIXA").asString().isEmpty() &&
        (baixa == nullptr || !baixa->hasFocus())) {
        ui::showWarningYes(nullptr, text(msg::kInformarTipoBaixa));
        if (baixa != nullptr) {
            baixa->setFocus();
        }
        abortSilently();
    }
}

void TF_FormaPagamentoPDV::MainTableBeforeDelete(data::Query& DataSet) {
    if (formapagamento::registroDoSistema(
            DataSet.fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asInteger())) {
        ui::showAtencao(nullptr, text(msg::kExclusaoNaoPermitida));
        abortSilently();
    }
}

void TF_FormaPagamentoPDV::applyTexts() {
    TF_EntryGrid5::applyTexts();
    setWindowTitle(tr("Forma de Pagamento"));
    cxGrdFormaPgto->setColumns({
        {QStringLiteral("CODIGO_FORMA_PAGAMENTO"), tr("Código"), 90},
        {QStringLiteral("DESCRICAO"), tr("Descrição"), 433},
    });
}
