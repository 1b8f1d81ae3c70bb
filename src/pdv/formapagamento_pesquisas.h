#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The statements of the payment-method screens: the list's read statement and those behind the
// detail screen's lookups and code checks.
namespace formapagamento {

/// The payment methods with the descriptions of their species and write-off type, by code.
QStringList SqlLeitura();

/// Which write-off type letters a payment kind allows, as the list inside "TIPO IN (...)":
/// cheques take 'C', cash, card and other take 'B','N', any other kind (or none) every letter.
QString FiltroTipoBaixa(const QVariant& tipoPagamento);

/// The lookups' statements, each on one line; the first column is the code returned.
QString SqlPesquisaEspecieCobranca();
QString SqlPesquisaTipoBaixa(const QString& filtro);
QString SqlPesquisaHistoricoBancario();

/// The bank history check: the description of a credit history (parameter COD_HISTORICO) that
/// does not generate undefined credit.
QStringList SqlHistoricoBancario();

/// The NF-e payment-means codes the SEFAZ code list offers, as "code - description".
QStringList SqlCodigoSefaz();

}  // namespace formapagamento
