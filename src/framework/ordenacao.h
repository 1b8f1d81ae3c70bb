#pragma once

#include <QStringList>

namespace ui {
class DBGrid;
}

namespace framework {

inline constexpr char kClausulaWhere[] = "/* Clausula WHERE */";
inline constexpr char kClausulaOrderBy[] = "/* Clausula ORDER BY */";

/// Which lines decide whether the WHERE marker is appended.
enum class MarcaWhere {
    /// Appended when the statement has no WHERE marker anywhere (list screens).
    SeAusente,
    /// Appended when the statement had no ORDER BY marker (detail screens).
    SemOrderBy,
};

/// The index of the last line holding `marca`; -1 when none does.
qsizetype UltimaLinhaCom(const QStringList& sql, const char* marca);
/// A column name as a quoted identifier, its double quotes doubled.
QString Identificador(const QString& nome);

/// The statement ordered by one column: the ORDER BY section (the last line holding its marker
/// and every line after it) is replaced by the marker and "ORDER BY" the quoted field name.
QStringList OrdenaPorCampo(QStringList sql, const QString& campo, MarcaWhere marcaWhere);

/// Orders the query behind `grid` by the clicked column and opens it again, with the wait
/// cursor meanwhile.
void OrdenaGrid(ui::DBGrid* grid, const QString& campo, MarcaWhere marcaWhere);

}  // namespace framework
