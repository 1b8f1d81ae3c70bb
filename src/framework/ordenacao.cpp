/*
 * Rewrites a grid's SQL so that it sorts by one column, finding the WHERE and ORDER BY sections by
 * their comment markers, then opens the query again.
 */
#include "ordenacao.h"

#include <QApplication>
#include <QScopeGuard>

#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace framework {

qsizetype UltimaLinhaCom(const QStringList& sql, const char* marca) {
    const QString texto = QString::fromLatin1(marca);
    // Searches backward, so the last line wins when several hold the marker.
    for (qsizetype i = sql.size() - 1; i >= 0; --i) {
        if (sql[i].contains(texto)) {
            return i;
        }
    }
    return -1;
}

QString Identificador(const QString& nome) {
    QString dobrado = nome;
    // Example: the name a"b becomes "a""b".
    dobrado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

QStringList OrdenaPorCampo(QStringList sql, const QString& campo, MarcaWhere marcaWhere) {
    const bool temWhere = UltimaLinhaCom(sql, kClausulaWhere) >= 0;
    const qsizetype ultimo = UltimaLinhaCom(sql, kClausulaOrderBy);
    if (ultimo >= 0) {
        sql.erase(sql.begin() + ultimo, sql.end());
    }
    // With SeAusente, a statement without any WHERE marker gets one. With SemOrderBy, a statement
    // gets one only when it had no ORDER BY marker, even if it already holds a WHERE marker.
    const bool acrescentaWhere = marcaWhere == MarcaWhere::SeAusente ? !temWhere : ultimo < 0;
    if (acrescentaWhere) {
        sql << QString::fromLatin1(kClausulaWhere);
    }
    sql << QString::fromLatin1(kClausulaOrderBy)
        << QStringLiteral("ORDER BY ") + Identificador(campo);
    return sql;
}

void OrdenaGrid(ui::DBGrid* grid, const QString& campo, MarcaWhere marcaWhere) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every path, including the early return and a throwing open.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    data::Query* query = grid != nullptr ? grid->dataSet() : nullptr;
    if (query == nullptr) {
        return;
    }
    query->setSql(OrdenaPorCampo(query->sql(), campo, marcaWhere));
    query->open();
}

}  // namespace framework
