#pragma once

#include <QPointer>

#include "framework/C_DetailGrid5.h"

class QLabel;

namespace data {
class DataSource;
class Field;
class Query;
}  // namespace data
namespace ui {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;
class DBText;
class Panel;
class SpeedButton;
}  // namespace ui

/// The window in which one payment method is created or altered: it edits the list screen's
/// current record, locks what the record's code and kind do not allow, and checks the collection
/// species, write-off type and bank history typed or picked against the financial tables.
class TF_FormaPagamentoPDVDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_FormaPagamentoPDVDetalhe(QWidget* parent = nullptr);

    /// Binds the data-aware controls to the list's data source.
    void setDataSource(data::DataSource* source);

    ui::Panel* Pn_Top;
    ui::DBText* dbtxtCodigo;
    ui::DBEdit* dbedtDescricao;
    ui::DBRadioGroup* dbrgTipoPgto;
    ui::DBCheckBox* dbcbAtiva;
    ui::DBEdit* dbedtEspecieCobranca;
    ui::SpeedButton* btnEspecieCobranca;
    ui::DBText* dbtxtEspecieCobranca;

    ui::Panel* Pn_LiquidaTitulo;
    ui::DBCheckBox* dbChkLiquidaTituloNaDataEmissao;

    ui::Panel* Pn_Client;
    ui::DBEdit* dbedtTipoBaixa;  // write-off type
    ui::SpeedButton* btnTipoBaixa;
    ui::DBText* dbtxtTipoBaixa;
    ui::DBEdit* dbedtHistoricoBanc;  // bank history
    ui::SpeedButton* btnHistoricoBanc;
    QLabel* lblHistoricoBanc;
    ui::DBLookupComboBox* edtCODIGO_PAGAMENTO_SEFAZ;
    ui::DBEdit* dbeDescricaoMeioPagamento;
    ui::DBCheckBox* dbChkIncluirNoFechamento;

    /// The NF-e payment-means codes listed by the SEFAZ code combo box.
    data::Query* Q_CodigoSefaz;
    data::DataSource* ds_CodigoSefaz;

    /// Sets what the current record lets the user change: the description above the system
    /// codes, the kind only on a new record (never cash, cheque or trade bill).
    void HabilitaCampos();
    /// Shows or hides the "settled on issue" check box.
    void ExibeLiquidaTitulo(bool exibe);

    // Handlers of the controls' events.
    void dbrgTipoPgtoPropertiesChange();
    void edtCODIGO_PAGAMENTO_SEFAZExit();
    void btnEspecieCobrancaClick();
    void btnTipoBaixaClick();
    void btnHistoricoBancClick();
    /// The exit checks: an empty code shows the placeholder, an unknown or refused one is
    /// emptied after its message and ends in a silent abort, so a save under way stops.
    void dbedtEspecieCobrancaExit(QObject* Sender);
    void dbedtTipoBaixaExit(QObject* Sender);
    void dbedtHistoricoBancExit(QObject* Sender);

protected:
    void formShow() override;
    void formActivate() override;
    void B_NovoClick() override;
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaTopo();
    void criaLiquidaTitulo();
    void criaCliente();
    void ligaEventos();

    /// The record the screen works on: the one handed in by the protocol, else the record of
    /// the bound data source; null when there is none.
    data::Query* registro() const;
    /// The record, when it is being inserted or edited; the checks and lookups write only then.
    data::Query* registroEmEdicao() const;
    data::Field* campo(const char* nome) const;

    void pesquisa(ui::DBEdit* edit, const QString& sql, int coluna, int operador,
                  const char* campoRetorno, void (TF_FormaPagamentoPDVDetalhe::*saida)(QObject*),
                  QObject* sender);
    /// Back into an edit whose code was refused, without running the exit check of the control
    /// the focus was on its way to.
    void voltaFoco(QWidget* edit);

    QPointer<data::DataSource> source_;
    bool voltandoFoco_ = false;

    QLabel* lblCodigo;
    QLabel* lblDescricao;
    QLabel* lblTipoPagamento;
    QLabel* lblEspecieCobranca;
    QLabel* lblTipoBaixa;
    QLabel* lblHistoricoBancario;
    QLabel* lblMeioPagamentoSefaz;
    QLabel* lblDescricaoMeioPagamento;
};

/// The detail screen of the newest list screen, living as long as it.
extern TF_FormaPagamentoPDVDetalhe* F_FormaPagamentoPDVDetalhe;
