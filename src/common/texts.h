#pragma once

#include <QCoreApplication>
#include <QString>

// The library's own texts, as users read them.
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

}  // namespace texts
