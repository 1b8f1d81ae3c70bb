#pragma once

#include <QString>
#include <QStringList>

namespace data {
class Query;
}

// The lookup dialog's statement: the caller's statement wrapped as an inline view, with the
// screens' marker lines, where a search puts its WHERE line and a title click its ORDER BY line.
namespace dialogs {

/// The parameter that carries the searched word; the word never enters the statement's text.
inline constexpr char kParametroPalavra[] = "PALAVRA";

/// The comparisons of the operator picker, in its order.
enum class Operador {
    Iniciado,
    Finalizado,
    Contendo,
    Igual,
    Menor,
    MenorIgual,
    Maior,
    MaiorIgual,
    Diferente
};
/// The letter-case options of the search.
enum class Caixa { Maiusculas, Minusculas, Identico };

/// Only a-z or A-Z change; accented letters stay as typed.
QString ConverteCaixa(const QString& palavra, Caixa caixa);

/// "SELECT * FROM (", the caller's statement, ")", the two markers and, for a non-empty
/// `ordenarPor` (trimmed), its ORDER BY line.
QStringList ModeloPesquisa(const QString& sql, const QString& ordenarPor);

/// The comparison after the column expression, against the word's parameter, with a trailing
/// blank: "LIKE '%' || :PALAVRA || '%' " for Contendo.
QString Predicado(Operador operador);
/// "WHERE " + the column expression of the case option + " " + the comparison.
QString LinhaWhere(const QString& coluna, Caixa caixa, Operador operador);

/// The statement with the search section (from the last WHERE marker to the last ORDER BY
/// marker) replaced by the WHERE marker and `linhaWhere`.
QStringList AplicaBusca(QStringList sql, const QString& linhaWhere);

/// The case option the dialogs' radio buttons name (upper case when neither is checked).
Caixa CaixaDe(bool minusculas, bool identico);

/// Runs a search on a lookup's query: `linhaWhere` in its statement, the word (case converted,
/// trimmed) in its parameter, under the wait cursor.
void Busca(data::Query& query, const QString& linhaWhere, const QString& palavra, Caixa caixa);

}  // namespace dialogs
