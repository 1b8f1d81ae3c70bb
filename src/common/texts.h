#pragma once

#include <QCoreApplication>
#include <QString>

// The library's own messages, as users read them: one namespace, and translation context, per
// part of the library. The windows' captions and labels stay with their windows (tr()).
namespace texts {

inline constexpr char kTodasEmpresas[] = QT_TRANSLATE_NOOP("texts", "<Todas>");
inline constexpr char kSequenciaPrefixo[] = QT_TRANSLATE_NOOP("texts", "Sequence ");
inline constexpr char kSequenciaNaoExiste[] = QT_TRANSLATE_NOOP("texts", " não existe!");
// The headers of the technical information the error dialog copies, as support reads them.
inline constexpr char kMensagemExibida[] = "****** Mensagem Exibida ******";
inline constexpr char kMensagemTecnica[] = "****** Mensagem Técnica ******";
inline constexpr char kRelogioServidorDiferente[] =
    QT_TRANSLATE_NOOP("texts", "Data/hora do servidor é muito diferente do computador local.");

/// One of these texts in the language chosen.
inline QString traduz(const char* texto) {
    return QCoreApplication::translate("texts", texto);
}

namespace detail {

/// A text of `context` in the language chosen, its lines broken by \r as the suite's messages
/// are (written with \n here, which the translation tools read).
inline QString traduzLinhas(const char* context, const char* texto) {
    return QCoreApplication::translate(context, texto)
        .replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

}  // namespace detail

}  // namespace texts

// The messages of the lookup and filter dialogs; \r breaks the line.
namespace texts::dialogs {

inline constexpr char kErroCriterio[] = "Erro no Critério de Seleção!";
inline constexpr char kDataInvalida[] = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
inline constexpr char kErroFiltro[] = "Erro no filtro!";

}  // namespace texts::dialogs

// The PDV change guard's messages. The PDV's code follows kPdv and the company's code follows
// kEmpresa, with nothing added; \n breaks the line.
namespace texts::pdv {

inline constexpr char kCaixaAbertoOnline[] = QT_TRANSLATE_NOOP(
    "texts::pdv",
    "Operação não permitida! Já existe Caixa Aberto no PDV Online! Para alterar os dados é "
    "necessário que todos os \"Caixas\" estejam fechados!");
inline constexpr char kWebserviceForaDeOperacao[] = QT_TRANSLATE_NOOP(
    "texts::pdv",
    "Operação não permitida! Webservice do PDV fora de operação! Para alterar os dados é "
    "necessário que o WebServie esteja Ativo!");
inline constexpr char kCaixaAbertoOffline[] = QT_TRANSLATE_NOOP(
    "texts::pdv",
    "Operação não permitida! Já existe Caixa Aberto no PDV Offline! Para alterar os dados é "
    "necessário que todos os \"Caixas\" estejam fechados!");
inline constexpr char kPdv[] = QT_TRANSLATE_NOOP("texts::pdv", "\nPDV: ");
inline constexpr char kEmpresa[] = QT_TRANSLATE_NOOP("texts::pdv", " Empresa:");

/// One of these texts in the language chosen, its lines broken by \r.
inline QString traduz(const char* texto) {
    return detail::traduzLinhas("texts::pdv", texto);
}

}  // namespace texts::pdv

// The payment-method rules' messages; \n breaks the line. A refused bank history's company code
// follows its text with nothing added.
namespace texts::forma_pagamento {

inline constexpr char kInformarDescricao[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar uma Descrição !");
inline constexpr char kInformarTipoPagamento[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar um Tipo de Pagamento !");
inline constexpr char kInformarEspecieCobranca[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar uma Espécie de Cobrança !");
inline constexpr char kInformarCodigoSefaz[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar o Código Sefaz !");
inline constexpr char kCodigoSefazMenorQue5[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! O Código Sefaz não poderá ser menor que 5 para este Tipo de Pagamento.");
inline constexpr char kInformarDescricaoMeio[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário "
    "informar a Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!");
inline constexpr char kDescricaoMeioCurta[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser "
    "diferente de \"OUTROS\"! Por favor, verifique!");
inline constexpr char kDescricaoMeioOutros[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, "
    "verifique!");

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

inline constexpr char kTipoPagamentoRepetido[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento",
                      "Já existe um registro com o mesmo Tipo de Pagamento. Por favor, verifique.");
inline constexpr char kInformarTipoBaixa[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "É necessário informar o Tipo Baixa !");
inline constexpr char kExclusaoNaoPermitida[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento", "Exclusão não Permitida !\nRegistro Padrão do Sistema.");

// The detail screen's lookups: what an unknown or refused code shows, and the placeholders of
// an empty code's description.
inline constexpr char kEspecieNaoLocalizada[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Espécie de Cobrança não localizada!\nVerifique se o código foi digitado corretamente.");
inline constexpr char kTipoBaixaBancoCancelamento[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Tipo Baixa Inválido!\nO Tipo de Baixa informado deve ser do Tipo \"Banco\" ou "
    "\"Cancelamento\" e Operação igual a \"Contas a Receber\".");
inline constexpr char kTipoBaixaCheque[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento",
                      "Tipo Baixa Inválido!\nO Tipo de Baixa informado deve ser do Tipo Cheque.");
inline constexpr char kHistoricoInvalido[] = QT_TRANSLATE_NOOP(
    "texts::forma_pagamento",
    "Histórico Bancário inválido!\nO Histórico informado deve ser da Espécie do Tipo Crédito e "
    "que não esteja configurado para gerar Crédito Indefinido.");
inline constexpr char kSemEspecie[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "<Descrição Espécie Cobrança>");
inline constexpr char kSemTipoBaixa[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "<Descrição Tipo Baixa>");
inline constexpr char kSemHistorico[] =
    QT_TRANSLATE_NOOP("texts::forma_pagamento", "<Descrição Histórico Bancário>");

/// One of these texts in the language chosen, its lines broken by \r.
inline QString traduz(const char* texto) {
    return detail::traduzLinhas("texts::forma_pagamento", texto);
}

}  // namespace texts::forma_pagamento

// What a detail screen tells when another user changed or deleted the record since it was read;
// \n breaks the line.
namespace texts::gravacao {

inline constexpr char kAlteradoAoGravar[] = QT_TRANSLATE_NOOP(
    "texts::gravacao",
    "Este registro foi alterado por outro usuário depois que você o abriu.\nSuas alterações não "
    "foram gravadas. A tela mostra agora o registro como está gravado: se necessário, altere-o "
    "novamente.");
inline constexpr char kExcluidoAoGravar[] = QT_TRANSLATE_NOOP(
    "texts::gravacao",
    "Este registro foi excluído por outro usuário depois que você o abriu.\nSuas alterações não "
    "foram gravadas.");
inline constexpr char kAlteradoAoExcluir[] = QT_TRANSLATE_NOOP(
    "texts::gravacao",
    "Este registro foi alterado por outro usuário depois que você o abriu.\nEle não foi "
    "excluído. A lista mostra agora o registro como está gravado: se necessário, exclua-o "
    "novamente.");
inline constexpr char kExcluidoAoExcluir[] =
    QT_TRANSLATE_NOOP("texts::gravacao", "Este registro já foi excluído por outro usuário.");

/// One of these texts in the language chosen, its lines broken by \r.
inline QString traduz(const char* texto) {
    return detail::traduzLinhas("texts::gravacao", texto);
}

}  // namespace texts::gravacao
