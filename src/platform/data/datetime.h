#pragma once

#include <QDateTime>
#include <QString>

// Dates travel as ISO text in the database and as date-time numbers (days since 30 December
// 1899, the fraction being the time of day) in the library's arithmetic.
namespace data::datetime {

/// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD") to a local date-time; invalid when it is not one.
QDateTime fromIso(const QString& text);
QString toIso(const QDateTime& value);
double toNumber(const QDateTime& value);
QDateTime fromNumber(double days);
/// The library's short date format, "dd/mm/yyyy", with the time when it is not midnight.
QString display(const QDateTime& value);
/// Reads "dd/mm/yyyy" with an optional "hh:mm[:ss]"; invalid when it is not a date.
QDateTime fromDisplay(const QString& text);

}  // namespace data::datetime
