/*
 * Converts values between Qt and the server's text format. kindOf sorts a result column's type OID
 * into one of four kinds, and declaredType names the Oracle type for that kind. valueOf parses
 * each cell's text according to its column's kind. parameterText goes the other way, turning a
 * QVariant into a parameter's text, or nullopt for a NULL.
 */
#include "values.h"
#include "platform/oracle/date_text.h"

#include <QDateTime>
#include <charconv>
#include <cstdlib>

namespace server {
namespace {

// Type OIDs fixed by the server's catalogue (pg_type.h).
constexpr unsigned int kBool = 16;
constexpr unsigned int kBytea = 17;
constexpr unsigned int kInt8 = 20;
constexpr unsigned int kInt2 = 21;
constexpr unsigned int kInt4 = 23;
constexpr unsigned int kOid = 26;
constexpr unsigned int kFloat4 = 700;
constexpr unsigned int kFloat8 = 701;
constexpr unsigned int kDate = 1082;
constexpr unsigned int kTimestamp = 1114;
constexpr unsigned int kTimestampTz = 1184;
constexpr unsigned int kNumeric = 1700;

// Only text that from_chars reads whole becomes qint64; the rest goes through strtod.
QVariant numberOf(std::string_view text) {
    // A whole number, also when written with a zero fraction ("5.00"), reads as an integer, as
    // the embedded suite stores it.
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // "5.00" has point 1, and its fraction "00" holds only zeros. So its whole part "5" is read as
    // the integer 5, while "5.5" becomes the double 5.5.
    const bool zeroFraction = point == std::string_view::npos ||
                              text.find_first_not_of('0', point + 1) == std::string_view::npos;
    // An exponent ("1e3") or NaN is left to strtod.
    if (zeroFraction && text.find_first_of("eEN") == std::string_view::npos) {
        qint64 number = 0;
        const auto [end, error] =
            std::from_chars(whole.data(), whole.data() + whole.size(), number);
        // The whole part must be consumed entirely. Text beyond qint64's range makes from_chars
        // fail, and it becomes a double instead.
        if (error == std::errc() && end == whole.data() + whole.size()) {
            return QVariant::fromValue(number);
        }
    }
    return QVariant(std::strtod(std::string(text).c_str(), nullptr));
}

QByteArray bytesOf(std::string_view text) {
    // The server writes bytea in hex after a "\x" prefix, so two characters are stripped before
    // decoding. Text without the prefix is taken byte for byte.
    if (text.starts_with("\\x")) {
        return QByteArray::fromHex(
            QByteArray(text.data() + 2, static_cast<qsizetype>(text.size() - 2)));
    }
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ColumnKind kindOf(unsigned int typeOid) {
    switch (typeOid) {
        // Booleans count as numbers. valueOf turns their "t" and "f" into 1 and 0.
        case kBool:
        case kInt8:
        case kInt2:
        case kInt4:
        case kOid:
        case kFloat4:
        case kFloat8:
        case kNumeric:
            return ColumnKind::Number;
        case kDate:
        case kTimestamp:
        case kTimestampTz:
            return ColumnKind::Date;
        case kBytea:
            return ColumnKind::Blob;
        // Every OID not listed, including text, varchar and json, comes back as text.
        default:
            return ColumnKind::Text;
    }
}

const char* declaredType(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Number:
            return "NUMBER";
        case ColumnKind::Date:
            return "DATE";
        case ColumnKind::Blob:
            return "BLOB";
        case ColumnKind::Text:
            break;
    }
    return "VARCHAR2";
}

QVariant valueOf(ColumnKind kind, const char* text, int length) {
    const std::string_view value(text, static_cast<size_t>(length));
    switch (kind) {
        case ColumnKind::Number:
            // Only a boolean column sends "t" or "f". Numeric columns never do, so these tests
            // cannot catch a number.
            if (value == "t" || value == "f") {
                return QVariant::fromValue<qint64>(value == "t" ? 1 : 0);
            }
            return numberOf(value);
        case ColumnKind::Date: {
            // Date and time without fractions or zone, as Oracle's DATE holds them.
            const QString moment = QString::fromLatin1(value.substr(0, 19));
            // Ten characters is a bare date, which becomes that day at midnight.
            if (moment.size() == 10) {
                return QDateTime(QDate::fromString(moment, Qt::ISODate), QTime(0, 0));
            }
            return QDateTime::fromString(moment, QLatin1String(oracle::functions::kDateTimeFormat));
        }
        case ColumnKind::Blob:
            return bytesOf(value);
        case ColumnKind::Text:
            break;
    }
    // Text columns decode exactly `length` bytes as UTF-8, so no terminator is needed.
    return QString::fromUtf8(text, length);
}

std::optional<std::string> parameterText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    switch (value.typeId()) {
        case QMetaType::Bool:
            // Oracle has no boolean, so true and false go as the numbers 1 and 0.
            return value.toBool() ? "1" : "0";
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return value.toString().toStdString();
        case QMetaType::Double:
        case QMetaType::Float: {
            // The shortest text that reads back as the same double: 0.1, not 0.1000000000000000055.
            char text[64];
            // Writes the shortest text that reads back as the same double: 0.1 rather than
            // 0.1000000000000000055.
            const auto [end, error] = std::to_chars(text, text + sizeof text, value.toDouble());
            return std::string(text, error == std::errc() ? end : text);
        }
        case QMetaType::QDateTime:
            return value.toDateTime()
                .toString(QLatin1String(oracle::functions::kDateTimeFormat))
                .toStdString();
        case QMetaType::QDate:
            // A date alone is given midnight, matching the date-and-time text used for QDateTime.
            return value.toDate().toString(Qt::ISODate).toStdString() + " 00:00:00";
        case QMetaType::QByteArray:
            // The bytea hex input form: the bytes 0x01 0xAB become "\x01ab".
            return "\\x" + value.toByteArray().toHex().toStdString();
        default:
            break;
    }
    // Every other type goes through QVariant::toString. Empty text becomes NULL, as Oracle treats
    // ''.
    std::string text = value.toString().toStdString();
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace server
