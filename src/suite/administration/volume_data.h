#pragma once

namespace suite {

struct CreateOptions;
class RowWriter;

/// The number (SEQUENCIAL_PDV) of the first generated PDV; the others follow it.
inline constexpr int kFirstGeneratedPdv = 1001;

/// Generated volume on top of the demo data: PDVs spread over the demo's companies (one in three
/// offline), their monthly closings of 2024, coupons spread over the PDVs (closed, except some
/// of January 2025 on every other offline PDV), and payment methods. Throws oracle::Error.
void insertVolumeData(RowWriter& rows, const CreateOptions& options);

}  // namespace suite
