#pragma once

#include <QByteArray>

namespace suite {

class RowWriter;

/// An installation's worth of readable data: three companies, their PDV parameters, financial
/// lookups, payment methods with codes 1 to 12, online and offline PDVs with coupons, openings,
/// closings and received closings. Throws oracle::Error.
void insertDemoData(RowWriter& rows);

/// A small logo as a whole 24-bit BMP file.
QByteArray demoLogo();

}  // namespace suite
