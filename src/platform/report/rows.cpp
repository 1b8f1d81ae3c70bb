/*
 * Copies an open query's rows into lists of texts for a report, and looks up one row's text by
 * field name. The field names are read once, and every row keeps its texts in that same column
 * order.
 */
#include "rows.h"

#include "platform/data/query.h"
#include "platform/data/row_walk.h"

namespace report {

Rows Rows::of(data::Query& query) {
    QStringList names;
    for (int i = 0; i < query.fieldCount(); ++i) {
        names << query.field(i).fieldName();
    }
    Rows rows(names);
    data::forEachRow(query, [&](int) {
        QStringList texts;
        texts.reserve(query.fieldCount());
        for (int i = 0; i < query.fieldCount(); ++i) {
            texts << query.field(i).asString();
        }
        rows.append(std::move(texts));
    });
    return rows;
}

QString Rows::text(int row, const QString& fieldName) const {
    for (qsizetype i = 0; i < fieldNames_.size(); ++i) {
        // Names match regardless of case, and the first match wins. An unknown name gives an empty
        // string, and value(i) also gives empty when a row is shorter than the list of names.
        if (fieldNames_[i].compare(fieldName, Qt::CaseInsensitive) == 0) {
            return rows_.at(static_cast<size_t>(row)).value(i);
        }
    }
    return {};
}

}  // namespace report
