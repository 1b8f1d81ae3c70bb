#pragma once

#include <QString>

namespace dialogs {

/// The statement, given as one text, ordered by `campo` or, when it is ordered by that field
/// already, by nothing: everything before its first "where" (or "order by"), the condition
/// after that "where" trimmed, then " order by " and the field's name quoted. The first
/// "where" and "order by" of the lower-cased text count, wherever they stand.
QString OrdenacaoAlternada(const QString& texto, const QString& campo);

}  // namespace dialogs
