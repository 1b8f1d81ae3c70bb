/*
 * Holds the user-facing texts of the payment-method rules and of the detail screen's lookups. Each
 * is the untranslated source marked with QT_TRANSLATE_NOOP under one context, which lets the
 * translation tools collect it. The source text is also the lookup key, so changing a string's
 * wording leaves its existing translations unused. Callers pass a constant to traduz, which
 * translates it when called and swaps \n for \r.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The payment-method rules' messages, as users read them; \n breaks the line. A refused bank
// history's company code follows its text with nothing added.
namespace texts::forma_pagamento {

// Shown by descricao when the description is empty or only spaces.
inline constexpr char kInformarDescricao[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar uma Descrição !");
inline constexpr char kInformarTipoPagamento[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar um Tipo de Pagamento !");
inline constexpr char kInformarEspecieCobranca[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar uma Espécie de Cobrança !");
inline constexpr char kInformarCodigoSefaz[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar o Código Sefaz !");
// The 5 in this text must agree with kMenorSefazDeVale in the rules.
inline constexpr char kCodigoSefazMenorQue5[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! O Código Sefaz não poderá ser menor que 5 para este Tipo de Pagamento.");
// The 99 named here is kSefazOutros; shown when that code has an empty payment-means description.
inline constexpr char kInformarDescricaoMeio[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário "
    "informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!");
// Shown for a one-character description.
inline constexpr char kDescricaoMeioCurta[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser "
    "diferente de \"OUTROS\"! Por favor, verifique!");
// Shown when the upper-cased description is exactly OUTROS or OUTRAS.
inline constexpr char kDescricaoMeioOutros[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, "
    "verifique!");

// Each history text ends in "Empresa: " with a trailing space, because the company code is
// appended with no separator.
inline constexpr char kHistoricoAbertura[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \n"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\nPara o tipo ABERTURA na Empresa: ");
inline constexpr char kHistoricoFechamento[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \n"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\nPara o tipo FECHAMENTO na Empresa: ");
inline constexpr char kHistoricoSangria[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \n"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\nPara o tipo SANGRIA na Empresa: ");
inline constexpr char kHistoricoSuprimento[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \n"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\nPara o tipo SUPRIMENTO na Empresa: ");

// Used by umValePorTipo when another record already has the same voucher or ticket kind.
inline constexpr char kTipoPagamentoRepetido[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento",
                      "Já existe um registro com o mesmo Tipo de Pagamento. Por favor, verifique.");
// Comes with focus on the write-off type's edit.
inline constexpr char kInformarTipoBaixa[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar o Tipo Baixa !");
// Refusal from recusaAoExcluir for codes up to 6.
inline constexpr char kExclusaoNaoPermitida[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento", "Exclusão não Permitida !\nRegistro Padrão do Sistema.");

// The detail screen's lookups: what an unknown or refused code shows, and the placeholders of
// an empty code's description.
inline constexpr char kEspecieNaoLocalizada[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Espécie de Cobrança não localizada!\nVerifique se o código foi digitado corretamente.");
// Matches the kinds that FiltroTipoBaixa limits to letters 'B' and 'N'.
inline constexpr char kTipoBaixaBancoCancelamento[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Tipo Baixa Inválido!\nO Tipo de Baixa informado deve ser do Tipo \"Banco\" ou "
    "\"Cancelamento\" e Operação igual a \"Contas a Receber\".");
// Matches the kind that FiltroTipoBaixa limits to letter 'C'.
inline constexpr char kTipoBaixaCheque[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento",
                      "Tipo Baixa Inválido!\nO Tipo de Baixa informado deve ser do Tipo Cheque.");
// States the same two conditions that SqlHistoricoBancario checks.
inline constexpr char kHistoricoInvalido[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Histórico Bancário inválido!\nO Histórico informado deve ser da Espécie do Tipo Crédito e "
    "que não esteja configurado para gerar Crédito Indefinido.");
// The angle brackets are part of the text; the detail screen sets its history label to plain text,
// so they show as written.
inline constexpr char kSemEspecie[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "<Descrição Espécie Cobrança>");
inline constexpr char kSemTipoBaixa[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "<Descrição Tipo Baixa>");
inline constexpr char kSemHistorico[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "<Descrição Histórico Bancário>");

/// One of these texts in the language chosen, its lines broken by \r as the suite's messages
/// are (written with \n here, which the translation tools read).
inline QString traduz(const char* texto) {
    // This context string must match the QT_TRANSLATE_NOOP context above, or every text comes back
    // untranslated.
    return QCoreApplication::translate("texts::forma_pagamento", texto)
        .replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

}  // namespace texts::forma_pagamento
