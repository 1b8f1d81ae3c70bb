/*
 * Builds and runs the lookup statement as a list of lines. ModeloPesquisa wraps the caller's SQL
 * as an inline view followed by the WHERE and ORDER BY marker lines. LinhaWhere and Predicado make
 * the search line, which always compares against the :PALAVRA parameter. AplicaBusca swaps that
 * line in after the WHERE marker and drops the previous search. Busca then puts the statement and
 * the case-converted word on the query and opens it.
 */
#include "pesquisa_sql.h"

#include <QApplication>
#include <QScopeGuard>

#include "platform/data/query.h"

#include "common/shared_data_routines.h"
#include "framework/ordenacao.h"

namespace dialogs {

QString ConverteCaixa(const QString& palavra, Caixa caixa) {
    switch (caixa) {
        case Caixa::Maiusculas:
            return upperAtoZ(palavra);
        case Caixa::Minusculas:
            return lowerAtoZ(palavra);
        case Caixa::Identico:
            // Identico leaves the word as typed, matching LinhaWhere, which then wraps the column
            // in neither Upper nor Lower.
            break;
    }
    return palavra;
}

QStringList ModeloPesquisa(const QString& sql, const QString& ordenarPor) {
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"),
                       QString::fromLatin1(framework::kClausulaWhere),
                       QString::fromLatin1(framework::kClausulaOrderBy)};
    // An ordenarPor made only of blanks counts as empty and adds no ORDER BY line.
    const QString campo = trimmed(ordenarPor);
    if (!campo.isEmpty()) {
        linhas << QStringLiteral("ORDER BY ") + framework::Identificador(campo);
    }
    return linhas;
}

QString Predicado(Operador operador) {
    const QString palavra = QLatin1Char(':') + QString::fromLatin1(kParametroPalavra);
    switch (operador) {
        case Operador::Contendo:
            // With the word abc, this line matches any value that contains abc. The trailing blank
            // keeps the predicate apart from whatever follows.
            return QStringLiteral("LIKE '%' || ") + palavra + QStringLiteral(" || '%' ");
        case Operador::Iniciado:
            return QStringLiteral("LIKE ") + palavra + QStringLiteral(" || '%' ");
        case Operador::Finalizado:
            return QStringLiteral("LIKE '%' || ") + palavra + QLatin1Char(' ');
        case Operador::Igual:
            return QStringLiteral("= ") + palavra + QLatin1Char(' ');
        case Operador::Menor:
            return QStringLiteral("< ") + palavra + QLatin1Char(' ');
        case Operador::MenorIgual:
            return QStringLiteral("<= ") + palavra + QLatin1Char(' ');
        case Operador::Maior:
            return QStringLiteral("> ") + palavra + QLatin1Char(' ');
        case Operador::MaiorIgual:
            return QStringLiteral(">= ") + palavra + QLatin1Char(' ');
        case Operador::Diferente:
            return QStringLiteral("<> ") + palavra + QLatin1Char(' ');
    }
    // Reached only for a value outside the enum; the WHERE line then ends right after the column.
    return {};
}

QString LinhaWhere(const QString& coluna, Caixa caixa, Operador operador) {
    QString expressao = framework::Identificador(coluna);
    // The column gets the same case function as the word in ConverteCaixa, so Maiusculas compares
    // Upper(column) with the upper-cased word.
    if (caixa == Caixa::Maiusculas) {
        expressao = QStringLiteral("Upper(") + expressao + QLatin1Char(')');
    } else if (caixa == Caixa::Minusculas) {
        expressao = QStringLiteral("Lower(") + expressao + QLatin1Char(')');
    }
    return QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + Predicado(operador);
}

QStringList AplicaBusca(QStringList sql, const QString& linhaWhere) {
    qsizetype where = framework::UltimaLinhaCom(sql, framework::kClausulaWhere);
    const qsizetype orderBy = framework::UltimaLinhaCom(sql, framework::kClausulaOrderBy);
    // Example with the WHERE marker at 3, an old search at 4 and the ORDER BY marker at 5:
    // remove(3, 2) drops the marker and the old search, then the marker and the new line return at
    // 3 and 4, leaving ORDER BY at 5.
    if (where < 0) {
        // Not a statement of ours: the search goes right before the ordering.
        where = orderBy < 0 ? sql.size() : orderBy;
    } else if (orderBy > where) {
        sql.remove(where, orderBy - where);
    }
    sql.insert(where, QString::fromLatin1(framework::kClausulaWhere));
    sql.insert(where + 1, linhaWhere);
    return sql;
}

Caixa CaixaDe(bool minusculas, bool identico) {
    // Minusculas wins when both are checked.
    return minusculas ? Caixa::Minusculas : identico ? Caixa::Identico : Caixa::Maiusculas;
}

void Busca(data::Query& query, const QString& linhaWhere, const QString& palavra, Caixa caixa) {
    // The query's current statement is the base, so each search replaces the previous one instead
    // of adding to it.
    query.setSql(AplicaBusca(query.sql(), linhaWhere));
    // The word is case-converted and then trimmed, and it reaches the database only as the
    // parameter's value.
    query.setParam(QString::fromLatin1(kParametroPalavra), trimmed(ConverteCaixa(palavra, caixa)));
    // The scope guard restores the cursor whether open returns or throws, so a failed search never
    // leaves the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restaura = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    query.open();
}

}  // namespace dialogs
