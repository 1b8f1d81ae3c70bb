#pragma once

#include <QtGlobal>
#include <string_view>

namespace oracle {

class Connection;

/// Creates a sequence: a row of `SCHEMA.SYS_SEQUENCE`, the table made when missing. Its first
/// NEXTVAL answers `start`. Throws Error (ORA-00955 when the sequence exists).
void createSequence(Connection& connection, std::string_view schema, std::string_view name,
                    qint64 start = 1, qint64 increment = 1);

}  // namespace oracle
