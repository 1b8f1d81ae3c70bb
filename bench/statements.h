#pragma once

#include <QStringList>
#include <string>

#include "formapagamento/formapagamento_sql.h"

// The statements the benchmarks time, taken from the library, one text each.
namespace bench {

inline std::string statementText(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

/// The list screen's read statement.
inline std::string readStatement() {
    return statementText(formapagamento::SqlLeitura());
}

/// The guard's count of one terminal's pending offline coupons.
inline std::string pendingCoupons() {
    return statementText(formapagamento::SqlCuponsPendentes());
}

}  // namespace bench
