#pragma once

#include <QByteArray>

struct sqlite3;

namespace suite {

/// An installation's worth of readable data: three companies, their PDV parameters, financial
/// lookups, payment methods with codes 1 to 12, online and offline PDVs with coupons, openings,
/// closings and received closings. Throws oracle::Error.
void insertDemoData(sqlite3* db);

/// A small logo as a whole 24-bit BMP file.
QByteArray demoLogo();

}  // namespace suite
