#include "ordenacao.h"

#include <QApplication>
#include <QScopeGuard>

#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"

namespace framework {

QStringList OrdenaPorCampo(QStringList sql, const QString& campo, MarcaWhere marcaWhere) {
    const QString where = QString::fromLatin1(kClausulaWhere);
    const QString orderBy = QString::fromLatin1(kClausulaOrderBy);
    bool temWhere = false;
    for (const QString& line : sql) {
        temWhere = temWhere || line.contains(where);
    }
    qsizetype ultimo = -1;
    for (qsizetype i = sql.size() - 1; i >= 0; --i) {
        if (sql[i].contains(orderBy)) {
            ultimo = i;
            break;
        }
    }
    if (ultimo >= 0) {
        sql.erase(sql.begin() + ultimo, sql.end());
    }
    const bool acrescentaWhere = marcaWhere == MarcaWhere::SeAusente ? !temWhere : ultimo < 0;
    if (acrescentaWhere) {
        sql << where;
    }
    QString nome = campo;
    nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    sql << orderBy << QStringLiteral("ORDER BY \"%1\"").arg(nome);
    return sql;
}

void OrdenaGrid(ui::DBGrid* grid, const QString& campo, MarcaWhere marcaWhere) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    data::Query* query = grid != nullptr ? grid->dataSet() : nullptr;
    if (query == nullptr) {
        return;
    }
    query->setSql(OrdenaPorCampo(query->sql(), campo, marcaWhere));
    query->open();
}

}  // namespace framework
