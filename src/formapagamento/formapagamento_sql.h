#pragma once

#include <QString>
#include <QStringList>

#include "classebaixa.h"

// Every statement the payment-method screens and the PDV change guard run, in Oracle's dialect.
// Multi-line statements come one line per item, as the queries take them.
namespace formapagamento {

/// The payment methods with the descriptions of their species and write-off type, by code.
QStringList SqlLeitura();

/// The cached updates of the list: parameters :COLUMN take the new values, :OLD_COLUMN the
/// values as read.
QStringList SqlAltera();
QStringList SqlInclui();
QStringList SqlExclui();
/// The row as it stands now, found by the identifier it was read with
/// (:OLD_ID_FORMA_PAGAMENTO): the columns the modify statement writes, which must still hold
/// what the list read before the list writes over the row or deletes it. It locks the row on a
/// server; the embedded suite's save holds the whole database already.
QStringList SqlTrava();

/// The cash movements of the companies' PDV parameters, each a bank history column.
enum class MovimentoCaixa { Abertura, Fechamento, Sangria, Suprimentos };

/// The companies (CODIGO_EMPRESA, lowest first) whose parameters use the bank history
/// :PCODIGO_HISTORICO for the movement.
QStringList SqlEmpresasComHistorico(MovimentoCaixa movimento);
/// One row when another method (:ID_FORMA_PAGAMENTO) has the kind :TIPO_PAGAMENTO.
QStringList SqlOutroRegistroDoTipo();

/// The condition on NORVA_FIN.TIPO_BAIXA of the write-off types a kind takes, on receivables.
QString SqlCondicaoTipoBaixa(BaixasAceitas aceitas);

/// The lookups' statements, each on one line; the first column is the code returned.
QString SqlPesquisaEspecieCobranca();
QString SqlPesquisaTipoBaixa(BaixasAceitas aceitas);
QString SqlPesquisaHistoricoBancario();

/// The bank history check: the description of a credit history (parameter COD_HISTORICO) that
/// does not generate undefined credit.
QStringList SqlHistoricoBancario();

/// The NF-e payment-means codes the SEFAZ code list offers, as "code - description".
QStringList SqlCodigoSefaz();

/// The guard's terminals: the active ONLINE and OFFLINE PDVs that have sold at least once, of
/// companies with PDV parameters, of company :p_codigo_empresa (0: all), by company.
const QStringList& SqlTerminaisGuarda();
/// The count (QTDE) of a terminal's (:P_SEQUENCIAL_PDV) open cash registers.
const QStringList& SqlCaixaAberto();
/// The count (QTDE) of a terminal's (:P_SEQUENCIAL_PDV) offline coupons that no closing covers.
const QStringList& SqlCuponsPendentes();
/// The web-service settings most active offline PDVs share, of PDV :pSequencialPDV (0: any).
const QStringList& SqlParametroWebService();

}  // namespace formapagamento
