#pragma once

// The payment-method rules' messages, as users read them; \r breaks the line. A refused bank
// history's company code follows its text with nothing added.
namespace texts::forma_pagamento {

inline constexpr char kInformarDescricao[] = "É necessário informar uma Descrição !";
inline constexpr char kInformarTipoPagamento[] = "É necessário informar um Tipo de Pagamento !";
inline constexpr char kInformarEspecieCobranca[] =
    "É necessário informar uma Espécie de Cobrança !";
inline constexpr char kInformarCodigoSefaz[] = "É necessário informar o Código Sefaz !";
inline constexpr char kCodigoSefazMenorQue5[] =
    "Atenção! O Código Sefaz não poderá ser menor que 5 para este Tipo de Pagamento.";
inline constexpr char kInformarDescricaoMeio[] =
    "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário "
    "informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!";
inline constexpr char kDescricaoMeioCurta[] =
    "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser "
    "diferente de \"OUTROS\"! Por favor, verifique!";
inline constexpr char kDescricaoMeioOutros[] =
    "Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, "
    "verifique!";

inline constexpr char kHistoricoAbertura[] =
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \r"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\rPara o tipo ABERTURA na Empresa: ";
inline constexpr char kHistoricoFechamento[] =
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \r"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\rPara o tipo FECHAMENTO na Empresa: ";
inline constexpr char kHistoricoSangria[] =
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \r"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\rPara o tipo SANGRIA na Empresa: ";
inline constexpr char kHistoricoSuprimento[] =
    "O Histórico Bancário Informado Para a Forma de Pagamento já Existe Informado no \r"
    "Cadastro de Parâmetros na aba Movimentação Caixa.\rPara o tipo SUPRIMENTO na Empresa: ";

inline constexpr char kTipoPagamentoRepetido[] =
    "Já existe um registro com o mesmo Tipo de Pagamento. Por favor, verifique.";
inline constexpr char kInformarTipoBaixa[] = "É necessário informar o Tipo Baixa !";
inline constexpr char kExclusaoNaoPermitida[] =
    "Exclusão não Permitida !\rRegistro Padrão do Sistema.";

// The detail screen's lookups: what an unknown or refused code shows, and the placeholders of
// an empty code's description.
inline constexpr char kEspecieNaoLocalizada[] =
    "Espécie de Cobrança não localizada!\rVerifique se o código foi digitado corretamente.";
inline constexpr char kTipoBaixaBancoCancelamento[] =
    "Tipo Baixa Inválido!\rO Tipo de Baixa informado deve ser do Tipo \"Banco\" ou "
    "\"Cancelamento\" e Operação igual a \"Contas a Receber\".";
inline constexpr char kTipoBaixaCheque[] =
    "Tipo Baixa Inválido!\rO Tipo de Baixa informado deve ser do Tipo Cheque.";
inline constexpr char kHistoricoInvalido[] =
    "Histórico Bancário inválido!\rO Histórico informado deve ser da Espécie do Tipo Crédito e "
    "que não esteja configurado para gerar Crédito Indefinido.";
inline constexpr char kSemEspecie[] = "<Descrição Espécie Cobrança>";
inline constexpr char kSemTipoBaixa[] = "<Descrição Tipo Baixa>";
inline constexpr char kSemHistorico[] = "<Descrição Histórico Bancário>";

}  // namespace texts::forma_pagamento
