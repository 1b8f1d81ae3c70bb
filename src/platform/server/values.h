#pragma once

#include <QVariant>
#include <optional>
#include <string>

// Values between Qt and the server's text format.
namespace server {

/// How a result column's values come back, and the Oracle type the data layer sees.
enum class ColumnKind { Number, Date, Text, Blob };

/// The kind of a column of that server type (its OID; a domain comes as its base type).
ColumnKind kindOf(unsigned int typeOid);

/// Oracle's declared type for a kind: NUMBER, DATE, VARCHAR2, BLOB.
const char* declaredType(ColumnKind kind);

/// A value in the server's text form as the embedded suite gives it: a whole number as qint64,
/// another number as double, a date as QDateTime (seconds; fractions dropped), a blob as
/// QByteArray, text as QString.
QVariant valueOf(ColumnKind kind, const char* text, int length);

/// A parameter's text for the server: nullopt for NULL and for empty text (Oracle's ''),
/// numbers in decimal, dates as YYYY-MM-DD HH:MM:SS, blobs in the server's hex form.
std::optional<std::string> parameterText(const QVariant& value);

}  // namespace server
