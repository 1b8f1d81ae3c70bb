#pragma once

// The PDV change guard's messages, as users read them. The PDV's code follows kPdv and the
// company's code follows kEmpresa, with nothing added; \r breaks the line.
namespace texts {

inline constexpr char kCaixaAbertoOnline[] =
    "Operação não permitida! Já existe Caixa Aberto no PDV Online! Para alterar os dados é "
    "necessário que todos os \"Caixas\" estejam fechados!";
inline constexpr char kWebserviceForaDeOperacao[] =
    "Operação não permitida! Webservice do PDV fora de operação! Para alterar os dados é "
    "necessário que o WebServie esteja Ativo!";
inline constexpr char kCaixaAbertoOffline[] =
    "Operação não permitida! Já existe Caixa Aberto no PDV Offline! Para alterar os dados é "
    "necessário que todos os \"Caixas\" estejam fechados!";
inline constexpr char kPdv[] = "\rPDV: ";
inline constexpr char kEmpresa[] = " Empresa:";

}  // namespace texts
