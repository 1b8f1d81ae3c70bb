/*
 * Sets a query's database name to kDataBase and gives it its statement.
 */
#include "temporaryquery.h"

#include "database.h"

namespace data {

TemporaryQuery::TemporaryQuery(const QStringList& lines) {
    setDatabaseName(QString::fromLatin1(kDataBase));
    setSql(lines);
}

}  // namespace data
