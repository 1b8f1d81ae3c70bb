#include <QVariant>
#include <filesystem>
#include <stdexcept>

#include "figures.h"
#include "platform/oracle/statement.h"
#include "statements.h"
#include "suite/suite.h"

namespace bench {

// The guard's pending-coupon count for one PDV, on a suite that bench/run generates with
// 1,000 PDVs and 2,000,000 coupons; each call asks another PDV so no answer is reused.
void guardBench(const std::filesystem::path& suiteDir, const std::string& password) {
    if (!selected("guard.pending_coupons_query")) {
        return;
    }
    if (suiteDir.empty()) {
        throw std::runtime_error("guard.pending_coupons_query needs --suite DIR");
    }
    auto connection = suite::open(suiteDir, suite::kAdministrator, password);
    oracle::Statement statement(*connection, pendingCoupons());
    int pdv = 0;
    const double ns = nanosecondsPerCall(
        [&] {
            statement.reset();
            statement.bind("P_SEQUENCIAL_PDV", static_cast<double>(pdv++ % 1000 + 1));
            if (!statement.step()) {
                throw std::runtime_error("the coupon query returned no row");
            }
        },
        50, 3);
    report("guard.pending_coupons_query", ns / 1e6, "ms");
}

}  // namespace bench
