/*
 * Converts date-times between the database's ISO text, day numbers counted from 30 December 1899,
 * and the dd/MM/yyyy text users read and type; the day number holds the time of day as a fraction
 * of a day.
 */
#include "datetime.h"
#include "platform/oracle/date_text.h"

#include <cmath>

namespace data::datetime {
namespace {
QDate epoch() {
    return QDate(1899, 12, 30);
}
}  // namespace

QDateTime fromIso(const QString& text) {
    const QString t = text.trimmed();
    QDateTime value = QDateTime::fromString(t, QLatin1String(oracle::functions::kDateTimeFormat));
    // Text that is not a full date-time is tried as a date alone, which becomes midnight of that
    // day.
    if (!value.isValid()) {
        const QDate date = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid()) {
            value = date.startOfDay();
        }
    }
    return value;
}

QString toIso(const QDateTime& value) {
    return value.toString(QLatin1String(oracle::functions::kDateTimeFormat));
}

double toNumber(const QDateTime& value) {
    // Whole days since the epoch plus the time as a fraction: 1 January 1900 at 12:00 gives 2 +
    // 43200 / 86400 = 2.5.
    const double days = static_cast<double>(epoch().daysTo(value.date()));
    const double seconds = value.time().msecsSinceStartOfDay() / 1000.0;
    return days + seconds / 86400.0;
}

QDateTime fromNumber(double days) {
    // Truncates toward zero, so -1.25 gives whole -1 and fraction -0.25.
    const double whole = days < 0 ? -static_cast<double>(static_cast<qint64>(-days))
                                  : static_cast<double>(static_cast<qint64>(days));
    const double fraction = days - whole;
    // The time is always counted forward from midnight: -1.25 becomes 29 December 1899 at 06:00.
    const qint64 ms = qRound64(std::abs(fraction) * 86400000.0);
    return QDateTime(epoch().addDays(static_cast<qint64>(whole)), QTime(0, 0)).addMSecs(ms);
}

QString display(const QDateTime& value) {
    if (!value.isValid()) {
        return {};
    }
    if (value.time() == QTime(0, 0)) {
        return value.toString(QStringLiteral("dd/MM/yyyy"));
    }
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QDateTime fromDisplay(const QString& text) {
    const QString t = text.trimmed();
    // Tried from the longest format down; the last takes days and months without a leading zero,
    // such as 1/2/2020.
    for (const char* format :
         {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDateTime value = QDateTime::fromString(t, QString::fromLatin1(format));
        if (value.isValid()) {
            return value;
        }
    }
    return {};
}

}  // namespace data::datetime
