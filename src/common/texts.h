#pragma once

// The library's own texts, as users read them.
namespace texts {

inline constexpr char kTodasEmpresas[] = "<Todas>";
inline constexpr char kSequenciaPrefixo[] = "Sequence ";
inline constexpr char kSequenciaNaoExiste[] = " não existe!";
// The headers of the technical information the error dialog copies.
inline constexpr char kMensagemExibida[] = "****** Mensagem Exibida ******";
inline constexpr char kMensagemTecnica[] = "****** Mensagem Técnica ******";
inline constexpr char kRelogioServidorDiferente[] =
    "Data/hora do servidor é muito diferente do computador local.";

}  // namespace texts
