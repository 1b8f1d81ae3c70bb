#pragma once

#include <QCoreApplication>
#include <QString>

// The PDV change guard's messages, as users read them. The PDV's code follows kPdv and the
// company's code follows kEmpresa, with nothing added; \n breaks the line.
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

/// One of these texts in the language chosen, its lines broken by \r as the suite's messages
/// are (written with \n here, which the translation tools read).
inline QString traduz(const char* texto) {
    return QCoreApplication::translate("texts::pdv", texto)
        .replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

}  // namespace texts::pdv
