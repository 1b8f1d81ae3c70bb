#include "value_text.h"

#include <QDateTime>
#include <cmath>
#include <cstdio>

namespace suite {
namespace {

std::string numberText(double number) {
    if (std::floor(number) == number && std::fabs(number) < 1e15) {
        return std::to_string(static_cast<long long>(number));
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", number);
    std::string result = text;
    if (result.rfind("0.", 0) == 0) {
        result.erase(0, 1);
    } else if (result.rfind("-0.", 0) == 0) {
        result.erase(1, 1);
    }
    return result;
}

}  // namespace

std::string valueText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return numberText(value.toDouble());
        case QMetaType::LongLong:
        case QMetaType::Int:
            return std::to_string(value.toLongLong());
        case QMetaType::QByteArray:
            return value.toByteArray().toHex().toUpper().toStdString();
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        default:
            return value.toString().toStdString();
    }
}

}  // namespace suite
