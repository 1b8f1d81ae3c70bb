/*
 * Builds the window that edits one payment method and keeps its controls in step with that record.
 * registro prefers the dataset in DataSetRegistro and falls back to the bound data source. On show
 * it opens the SEFAZ code query, locks fields through HabilitaCampos and runs the three exit
 * checks to fill the descriptions. Each check looks its code up, writes the description, or on an
 * unknown code shows a message, empties it, refocuses the edit through voltaFoco and throws
 * platform::Abort. The lookup buttons and F3 open F_PesquisaGlobal5, write the choice and run the
 * same check.
 */
#include "U_FormaPagamentoPDVDetalhe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <iterator>
#include <stdexcept>

#include "common/habilita_edicao.h"
#include "common/shared_data_routines.h"
#include "common/texts.h"
#include "dialogs/C_PesquisaGlobal5.h"
#include "formapagamento/formapagamento_sql.h"
#include "formapagamento_regras.h"
#include "platform/abort.h"
#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/temporaryquery.h"
#include "platform/ui/dbcheckbox.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombobox.h"
#include "platform/ui/dbradiogroup.h"
#include "platform/ui/dbtext.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"

TF_FormaPagamentoPDVDetalhe* F_FormaPagamentoPDVDetalhe = nullptr;

namespace {

namespace msg = texts::forma_pagamento;
using formapagamento::BaixasAceitas;
using formapagamento::TipoPagamento;

// All messages of this window go through msg::traduz.
QString texto(const char* utf8) {
    return msg::traduz(utf8);
}

// The system colours of an editable control (window background) and a locked one (button face).
QColor corJanela() {
    return ui::editableColor();
}
QColor corFaceBotao() {
    return QPalette().color(QPalette::Button);
}

// A locked edit is made read-only and given the button-face colour, so it reads as locked without
// being disabled.
void habilita(ui::DBEdit* edit, bool editavel) {
    edit->setReadOnly(!editavel);
    edit->setColor(editavel ? corJanela() : corFaceBotao());
}

// Gives null when there is no dataset, it is closed, or it is empty and not being edited. A record
// being inserted into an empty table still yields its fields.
data::Field* campoDe(data::Query* ds, const char* nome) {
    if (ds == nullptr || !ds->active() || (!ds->editing() && ds->isEmpty())) {
        return nullptr;
    }
    return ds->findField(QString::fromLatin1(nome));
}

// A missing field reads as 0.
qint64 inteiro(const data::Field* campo) {
    return campo != nullptr ? campo->asInteger() : 0;
}

// A missing field is classified as kind 0.
TipoPagamento tipoDe(const data::Field* campo) {
    return formapagamento::tipoPagamento(campo != nullptr ? campo->asFloat() : 0);
}

}  // namespace

TF_FormaPagamentoPDVDetalhe::TF_FormaPagamentoPDVDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_FormaPagamentoPDVDetalhe"));

    // The query is parented to the window, so it is deleted with it.
    Q_CodigoSefaz = new data::Query(this);
    Q_CodigoSefaz->setObjectName(QStringLiteral("Q_CodigoSefaz"));
    Q_CodigoSefaz->setDatabaseName(QString::fromLatin1(data::kDataBase));
    Q_CodigoSefaz->setSql(formapagamento::SqlCodigoSefaz());
    ds_CodigoSefaz = new data::DataSource(this);
    ds_CodigoSefaz->setObjectName(QStringLiteral("ds_CodigoSefaz"));
    ds_CodigoSefaz->setDataSet(Q_CodigoSefaz);

    // The panels stack top to bottom; the client panel takes stretch 1 and so gets any extra
    // height.
    criaTopo();
    criaLiquidaTitulo();
    criaCliente();
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Pn_Top);
    layout->addWidget(Pn_LiquidaTitulo);
    layout->addWidget(Pn_Client, 1);

    // Consecutive pairs are chained, so the ten controls need nine setTabOrder calls.
    QWidget* ordem[] = {dbedtDescricao,
                        dbrgTipoPgto,
                        dbcbAtiva,
                        dbedtEspecieCobranca,
                        dbChkLiquidaTituloNaDataEmissao,
                        dbedtTipoBaixa,
                        dbedtHistoricoBanc,
                        edtCODIGO_PAGAMENTO_SEFAZ,
                        dbeDescricaoMeioPagamento,
                        dbChkIncluirNoFechamento};
    for (size_t i = 1; i < std::size(ordem); ++i) {
        setTabOrder(ordem[i - 1], ordem[i]);
    }

    ligaEventos();
    // The toolbar's height is added, so the area below it stays 357 pixels high.
    resize(605, 357 + Panel_ToolBar->height());
    applyTexts();
}

void TF_FormaPagamentoPDVDetalhe::ligaEventos() {
    ui::connectGuarded(dbrgTipoPgto, &ui::DBRadioGroup::changed, this,
                       [this] { dbrgTipoPgtoPropertiesChange(); });

    // The same SEFAZ check runs on change, close-up, enter and exit, so the description edit
    // follows the code however it is set.
    const auto sefaz = [this] { edtCODIGO_PAGAMENTO_SEFAZExit(); };
    ui::connectGuarded(edtCODIGO_PAGAMENTO_SEFAZ, &ui::DBLookupComboBox::changed, this, sefaz);
    ui::connectGuarded(edtCODIGO_PAGAMENTO_SEFAZ, &ui::EditComboBox::closeUp, this, sefaz);
    edtCODIGO_PAGAMENTO_SEFAZ->onEnter = [sefaz](QWidget*) { sefaz(); };
    edtCODIGO_PAGAMENTO_SEFAZ->onExit = [sefaz](QWidget*) { sefaz(); };

    ui::connectGuarded(btnEspecieCobranca->command(), &QAction::triggered, this,
                       [this] { btnEspecieCobrancaClick(); });
    ui::connectGuarded(btnTipoBaixa->command(), &QAction::triggered, this,
                       [this] { btnTipoBaixaClick(); });
    ui::connectGuarded(btnHistoricoBanc->command(), &QAction::triggered, this,
                       [this] { btnHistoricoBancClick(); });

    // While the focus returns to a refused code, the control it was heading for was never
    // really entered, so it is not checked either.
    dbedtEspecieCobranca->onExit = [this](QWidget* sender) {
        if (!voltandoFoco_) {
            dbedtEspecieCobrancaExit(sender);
        }
    };
    dbedtTipoBaixa->onExit = [this](QWidget* sender) {
        if (!voltandoFoco_) {
            dbedtTipoBaixaExit(sender);
        }
    };
    dbedtHistoricoBanc->onExit = [this](QWidget* sender) {
        if (!voltandoFoco_) {
            dbedtHistoricoBancExit(sender);
        }
    };
    // The filter turns F3 in these edits into a click on their lookup buttons.
    for (ui::DBEdit* e : {dbedtEspecieCobranca, dbedtTipoBaixa, dbedtHistoricoBanc}) {
        e->installEventFilter(this);
    }
}

void TF_FormaPagamentoPDVDetalhe::setDataSource(data::DataSource* source) {
    // The source is kept for registro and for the kind-change handler, which reads it directly.
    source_ = source;
    dbtxtCodigo->setDataSource(source);
    dbedtDescricao->setDataSource(source);
    dbrgTipoPgto->setDataSource(source);
    dbcbAtiva->setDataSource(source);
    dbedtEspecieCobranca->setDataSource(source);
    dbtxtEspecieCobranca->setDataSource(source);
    dbChkLiquidaTituloNaDataEmissao->setDataSource(source);
    dbedtTipoBaixa->setDataSource(source);
    dbtxtTipoBaixa->setDataSource(source);
    dbedtHistoricoBanc->setDataSource(source);
    edtCODIGO_PAGAMENTO_SEFAZ->setDataSource(source);
    dbeDescricaoMeioPagamento->setDataSource(source);
    dbChkIncluirNoFechamento->setDataSource(source);
}

data::Query* TF_FormaPagamentoPDVDetalhe::registro() const {
    // A dataset handed in through DataSetRegistro wins over the bound source.
    if (DataSetRegistro) {
        return DataSetRegistro.data();
    }
    return source_ ? source_->dataSet() : nullptr;
}

data::Query* TF_FormaPagamentoPDVDetalhe::registroEmEdicao() const {
    data::Query* ds = registro();
    return ds != nullptr && ds->editing() ? ds : nullptr;
}

data::Field* TF_FormaPagamentoPDVDetalhe::campo(const char* nome) const {
    return campoDe(registro(), nome);
}

void TF_FormaPagamentoPDVDetalhe::formShow() {
    if (EstadosSalvosCount() > 0) {
        return;  // the consultation lock holds the show handler
    }
    // The initial control is set before the base show handler runs.
    ControleInicial = dbedtDescricao;
    TF_DetailGrid5::formShow();
    // The query is opened only on the first show; later shows reuse it.
    if (!Q_CodigoSefaz->active()) {
        Q_CodigoSefaz->open();
    }
    HabilitaCampos();
    // Each check shows its description; one that refuses its code does not stop the others.
    for (auto saida : {&TF_FormaPagamentoPDVDetalhe::dbedtEspecieCobrancaExit,
                       &TF_FormaPagamentoPDVDetalhe::dbedtHistoricoBancExit,
                       &TF_FormaPagamentoPDVDetalhe::dbedtTipoBaixaExit}) {
        // Each check returns early when the record is not being edited. When several codes are
        // refused, each one refocuses its own edit, so the last refused edit ends with the focus.
        try {
            (this->*saida)(this);
        } catch (const platform::Abort&) {
        }
    }
}

void TF_FormaPagamentoPDVDetalhe::formActivate() {
    TF_DetailGrid5::formActivate();
    // Reapplies the SEFAZ rule, so the description edit matches the current record each time the
    // window is activated.
    edtCODIGO_PAGAMENTO_SEFAZExit();
}

void TF_FormaPagamentoPDVDetalhe::B_NovoClick() {
    TF_DetailGrid5::B_NovoClick();
    HabilitaCampos();
    // The window stays active, so the new record's SEFAZ code is not checked on activation.
    edtCODIGO_PAGAMENTO_SEFAZExit();
}

void TF_FormaPagamentoPDVDetalhe::HabilitaCampos() {
    const data::Query* ds = registro();
    // System records keep their description and kind locked. Other records get an editable kind
    // only while inserting; the Edit state locks it, and any other state leaves it as it was.
    if (!formapagamento::registroDoSistema(inteiro(campo("CODIGO_FORMA_PAGAMENTO")))) {
        habilita(dbedtDescricao, true);
        if (ds->state() == data::Query::State::Insert) {
            dbrgTipoPgto->setEnabled(true);
        } else if (ds->state() == data::Query::State::Edit) {
            dbrgTipoPgto->setEnabled(false);
        }
    } else {
        habilita(dbedtDescricao, false);
        dbrgTipoPgto->setEnabled(false);
    }
    // The system kinds' buttons are disabled in every case, even on a new record.
    for (const TipoPagamento tipo : formapagamento::kTiposDoSistema) {
        const qsizetype botao =
            dbrgTipoPgto->values().indexOf(QString::number(formapagamento::numero(tipo)));
        dbrgTipoPgto->buttons().at(botao)->setEnabled(false);
    }
    const TipoPagamento tipo = tipoDe(campo("TIPO_PAGAMENTO"));
    // The settle-on-issue panel shows for any kind but Nenhum and Cartao; the kind-change handler
    // hides it only for Cartao.
    ExibeLiquidaTitulo(tipo != TipoPagamento::Nenhum && tipo != TipoPagamento::Cartao);
}

void TF_FormaPagamentoPDVDetalhe::ExibeLiquidaTitulo(bool exibe) {
    Pn_LiquidaTitulo->setVisible(exibe);
}

void TF_FormaPagamentoPDVDetalhe::dbrgTipoPgtoPropertiesChange() {
    // Reads the bound source's record directly, not DataSetRegistro.
    const TipoPagamento tipo =
        tipoDe(campoDe(source_ ? source_->dataSet() : nullptr, "TIPO_PAGAMENTO"));
    // A trade bill is booked by the financial module itself.
    const bool duplicata = tipo == TipoPagamento::Duplicata;
    // For a trade bill, the write-off type and bank history edits and their buttons are locked.
    habilita(dbedtTipoBaixa, !duplicata);
    habilita(dbedtHistoricoBanc, !duplicata);
    btnTipoBaixa->setEnabled(!duplicata);
    btnHistoricoBanc->setEnabled(!duplicata);
    ExibeLiquidaTitulo(tipo != TipoPagamento::Cartao);
}

void TF_FormaPagamentoPDVDetalhe::edtCODIGO_PAGAMENTO_SEFAZExit() {
    bool numero = false;
    // The description becomes editable only when the key parses as a number equal to kSefazOutros;
    // an empty or non-numeric key fails the parse and locks it.
    const double codigo = edtCODIGO_PAGAMENTO_SEFAZ->keyValue().toDouble(&numero);
    HabilitaEdicao(dbeDescricaoMeioPagamento, numero && codigo == formapagamento::kSefazOutros);
}

void TF_FormaPagamentoPDVDetalhe::pesquisa(ui::DBEdit* edit, const QString& sql, int coluna,
                                           int operador, const char* campoRetorno,
                                           void (TF_FormaPagamentoPDVDetalhe::*saida)(QObject*),
                                           QObject* sender) {
    edit->setFocus(Qt::OtherFocusReason);
    // The focus is already in the edit even when the record cannot take a choice.
    if (registroEmEdicao() == nullptr) {
        return;  // nothing to write the choice into
    }
    if (F_PesquisaGlobal5 == nullptr) {
        throw std::logic_error("The lookup dialog does not exist");
    }
    QVariant retorno;
    F_PesquisaGlobal5->Open(sql, 1, coluna, operador, true, QString(), retorno);
    // The record is fetched again after the dialog, since it may have left the edit state
    // meanwhile.
    data::Query* ds = registroEmEdicao();
    if (!retorno.isValid() || retorno.isNull() || ds == nullptr) {
        return;
    }
    // The chosen value is written as text into the code field named by the caller.
    ds->fieldByName(QString::fromLatin1(campoRetorno)).setAsString(retorno.toString());
    // The focus returns to the edit and the field's exit check then runs; a refusal throws Abort
    // out of the click handler.
    edit->setFocus(Qt::OtherFocusReason);
    (this->*saida)(sender);
}

void TF_FormaPagamentoPDVDetalhe::btnEspecieCobrancaClick() {
    pesquisa(dbedtEspecieCobranca, formapagamento::SqlPesquisaEspecieCobranca(), 2, 3,
             "ID_ESPECIE_COBRANCA", &TF_FormaPagamentoPDVDetalhe::dbedtEspecieCobrancaExit,
             btnEspecieCobranca);
}

void TF_FormaPagamentoPDVDetalhe::btnTipoBaixaClick() {
    // The kind limits the offered write-off types; dbedtTipoBaixaExit applies the same limit to a
    // typed code, so picked and typed codes follow one rule.
    const BaixasAceitas aceitas = formapagamento::baixasAceitas(tipoDe(campo("TIPO_PAGAMENTO")));
    pesquisa(dbedtTipoBaixa, formapagamento::SqlPesquisaTipoBaixa(aceitas), 2, 3,
             "CODIGO_TIPO_BAIXA", &TF_FormaPagamentoPDVDetalhe::dbedtTipoBaixaExit, btnTipoBaixa);
}

void TF_FormaPagamentoPDVDetalhe::btnHistoricoBancClick() {
    pesquisa(dbedtHistoricoBanc, formapagamento::SqlPesquisaHistoricoBancario(), 1, 1,
             "CODIGO_HISTORICO_BANCARIO", &TF_FormaPagamentoPDVDetalhe::dbedtHistoricoBancExit,
             btnHistoricoBanc);
}

void TF_FormaPagamentoPDVDetalhe::voltaFoco(QWidget* edit) {
    // The rollback restores the flag when this returns, even by exception; meanwhile the guarded
    // exit handlers skip their checks.
    const QScopedValueRollback<bool> voltando(voltandoFoco_, true);
    edit->setFocus(Qt::OtherFocusReason);
}

void TF_FormaPagamentoPDVDetalhe::dbedtEspecieCobrancaExit(QObject* /*Sender*/) {
    data::Query* ds = registroEmEdicao();
    if (ds == nullptr) {
        return;
    }
    data::Field& descricao = ds->fieldByName(QStringLiteral("ESPECIE_COBRANCA"));
    // An empty edit clears only the description; the code field is left as it is.
    if (dbedtEspecieCobranca->text().isEmpty()) {
        descricao.clear();
        return;
    }
    data::Field& codigo = ds->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    // BuscaValor returns an invalid QVariant when no row matches the code.
    const QVariant achada =
        BuscaValor(QStringLiteral("NORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), codigo.asFloat());
    if (achada.isValid()) {
        descricao.setValue(achada);
        return;
    }
    // The message is shown before the fields are emptied and the focus goes back to the edit.
    ui::showAtencao(this, texto(msg::kEspecieNaoLocalizada));
    codigo.clear();
    descricao.clear();
    voltaFoco(dbedtEspecieCobranca);
    throw platform::Abort();
}

void TF_FormaPagamentoPDVDetalhe::dbedtTipoBaixaExit(QObject* /*Sender*/) {
    data::Query* ds = registroEmEdicao();
    if (ds == nullptr) {
        return;
    }
    const BaixasAceitas aceitas =
        formapagamento::baixasAceitas(tipoDe(&ds->fieldByName(QStringLiteral("TIPO_PAGAMENTO"))));
    data::Field& descricao = ds->fieldByName(QStringLiteral("TIPO_BAIXA"));
    if (dbedtTipoBaixa->text().isEmpty()) {
        descricao.clear();
        return;
    }
    data::Field& codigo = ds->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA"));
    const QVariant achado =
        BuscaValor(QStringLiteral("NORVA_FIN.TIPO_BAIXA"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_TIPO_BAIXA"),
                   formapagamento::SqlCondicaoTipoBaixa(aceitas), codigo.asFloat());
    if (achado.isValid()) {
        descricao.setValue(achado);
        return;
    }
    // The message names the classes the kind accepts.
    switch (aceitas) {
        case BaixasAceitas::BancoOuCancelamento:
            ui::showAtencao(this, texto(msg::kTipoBaixaBancoCancelamento));
            break;
        case BaixasAceitas::Cheque:
            ui::showAtencao(this, texto(msg::kTipoBaixaCheque));
            break;
        case BaixasAceitas::Todas:
            break;  // a kind that takes any class empties an unknown code without a word
    }
    // Every unfound code, whatever the kind, is emptied and refocused, and the save stops.
    codigo.clear();
    descricao.clear();
    voltaFoco(dbedtTipoBaixa);
    throw platform::Abort();
}

void TF_FormaPagamentoPDVDetalhe::dbedtHistoricoBancExit(QObject* /*Sender*/) {
    data::Query* ds = registroEmEdicao();
    if (ds == nullptr) {
        return;
    }
    if (dbedtHistoricoBanc->text().isEmpty()) {
        // The history description lives only in the label, not in a field of the record.
        lblHistoricoBanc->setText(texto(msg::kSemHistorico));
        return;
    }
    data::Field& codigo = ds->fieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"));
    {
        // The temporary query is scoped so that it is closed before any message box appears.
        data::TemporaryQuery historico(formapagamento::SqlHistoricoBancario());
        historico.setParam(QStringLiteral("COD_HISTORICO"), codigo.asFloat());
        historico.open();
        if (!historico.isEmpty()) {
            lblHistoricoBanc->setText(
                historico.fieldByName(QStringLiteral("DESCRICAO")).asString());
            return;
        }
    }
    // The code is emptied and the label reverts to the placeholder before the focus returns.
    ui::showAtencao(this, texto(msg::kHistoricoInvalido));
    codigo.clear();
    lblHistoricoBanc->setText(texto(msg::kSemHistorico));
    voltaFoco(dbedtHistoricoBanc);
    throw platform::Abort();
}

bool TF_FormaPagamentoPDVDetalhe::eventFilter(QObject* watched, QEvent* event) {
    // F3 in one of the three edits clicks its button if the button is enabled. The key is consumed
    // even when the button is disabled; other keys and widgets go to the base filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::SpeedButton* botao = watched == dbedtEspecieCobranca ? btnEspecieCobranca
                                 : watched == dbedtTipoBaixa     ? btnTipoBaixa
                                 : watched == dbedtHistoricoBanc ? btnHistoricoBanc
                                                                 : nullptr;
        if (botao != nullptr) {
            if (botao->isEnabled()) {
                botao->click();
            }
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}
