#pragma once

#include <QStringList>

#include "query.h"

namespace data {

/// A query on "Data_Base" holding one statement, made on the stack: it goes with its scope, also
/// on failure.
class TemporaryQuery final : public Query {
public:
    explicit TemporaryQuery(const QStringList& lines);
};

}  // namespace data
