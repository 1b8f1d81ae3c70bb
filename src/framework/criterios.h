#pragma once

#include <QStringList>

namespace data {
class Query;
class UpdateSql;
}  // namespace data

namespace framework {

/// The statement of an empty filter criteria table: five text columns, no rows.
QStringList SqlCriterios();

/// Makes `query` a criteria table on "Data_Base" kept in its cache through `update`, whose
/// statements are comments only and never sent.
void PreparaCriterios(data::Query& query, data::UpdateSql& update);

/// Replaces the rows of `destino` with copies of the rows of `origem`, field by position; a
/// closed `origem` counts as empty.
void CopiaCriterios(data::Query& destino, data::Query& origem);

}  // namespace framework
