/*
 * Sets up and copies in-memory filter criteria tables. SqlCriterios gives a statement with five
 * blank-padded text columns and no rows. PreparaCriterios points a query at it, with cached
 * updates and comment-only update statements, so edits stay in the cache. CopiaCriterios rebuilds
 * one such table from another row by row. A destination needs PreparaCriterios first, since
 * CopiaCriterios reopens it from its own SQL.
 */
#include "criterios.h"

#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"

namespace framework {

QStringList SqlCriterios() {
    return {QStringLiteral("select  rpad(' ',2) conector,"),
            QStringLiteral("        rpad(' ',30) campo,"),
            QStringLiteral("        rpad(' ',15) operador,"),
            QStringLiteral("        rpad(' ',40) valor1,"),
            QStringLiteral("        rpad(' ',40) valor2"),
            QStringLiteral("from dual"),
            QStringLiteral("where 1 = 0")};
}

void PreparaCriterios(data::Query& query, data::UpdateSql& update) {
    query.setDatabaseName(QString::fromLatin1(data::kDataBase));
    query.setSql(SqlCriterios());
    update.setSql(data::UpdateSql::Kind::Modify,
                  {QStringLiteral("/* inserido para permitir alterar */")});
    update.setSql(data::UpdateSql::Kind::Insert,
                  {QStringLiteral("/* inserido para permitir inserir */")});
    update.setSql(data::UpdateSql::Kind::Delete,
                  {QStringLiteral("/* inserido para permitir excluir */")});
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
}

void CopiaCriterios(data::Query& destino, data::Query& origem) {
    // Closing and reopening re-runs the empty statement, which drops any cached rows the
    // destination held.
    destino.close();
    destino.open();
    // A closed table holds no criteria: the window forgot them, or the connection was renewed.
    if (!origem.active()) {
        return;
    }
    origem.first();
    while (!origem.eof()) {
        destino.append();
        for (int i = 0; i < origem.fieldCount(); ++i) {
            // Fields are copied by position, so both tables must have the same column order.
            destino.field(i).setValue(origem.field(i).value());
        }
        origem.next();
        destino.post();
    }
}

}  // namespace framework
