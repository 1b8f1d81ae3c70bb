/*
 * Formats a QVariant by its type id. Invalid or null values give empty text. Doubles and floats go
 * through numberText, integers through to_string, and byte arrays become upper-case hex: the bytes
 * 0x0A 0xFF give "0AFF". Date-times use kDateTimeFormat, and every other type uses
 * QVariant::toString.
 */
#include "value_text.h"

#include <QDateTime>

#include "platform/oracle/date_text.h"
#include "platform/oracle/function_support.h"

namespace suite {

std::string valueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return oracle::functions::numberText(value.toDouble());
        case QMetaType::LongLong:
        case QMetaType::Int:
            return std::to_string(value.toLongLong());
        case QMetaType::QByteArray:
            return value.toByteArray().toHex().toUpper().toStdString();
        case QMetaType::QDateTime:
            return value.toDateTime()
                .toString(QLatin1String(oracle::functions::kDateTimeFormat))
                .toStdString();
        default:
            return value.toString().toStdString();
    }
}

}  // namespace suite
