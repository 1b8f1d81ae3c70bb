/*
 * Times the pending-coupon count for one PDV in three ways. The local suite runs it through
 * oracle::Statement, then SQLite's C API runs a hand-translated copy on the same connection, and a
 * server suite runs it through a server session. Each takes the best of 3 rounds of 50 calls,
 * cycling PdvNumbers, and reports milliseconds per call. The plain SQLite figure runs only when
 * the local figure is selected too, since guardBench returns early otherwise.
 */
#include <sqlite3.h>

#include <QVariant>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "figures.h"
#include "platform/oracle/statement.h"
#include "platform/server/session.h"
#include "statements.h"
#include "suite/administration/volume_data.h"
#include "suite/server_session.h"
#include "suite/suite.h"

namespace bench {
namespace {

// PdvNumbers cycles over this many, so it has to match the count the suite was generated with.
constexpr int kPdvs = 1000;  // bench/run generates them

// The same count translated by hand for plain SQLite: dates are ISO text.
constexpr char kPlainPendingCoupons[] = R"(
SELECT COUNT(1) QTDE FROM NORVA_PDV.CUPOM C
 WHERE C.SEQUENCIAL_PDV = ?1 AND C.ID_FECHAMENTO IS NULL AND C.ID_FECHAMENTO_OFFLINE IS NULL
   AND C.ID_CUPOM_OFFLINE IS NOT NULL AND C.CRIACAO_DATA >= '2021-01-01 00:00:00'
   AND NOT EXISTS (SELECT 1 FROM NORVA_PDV.FECHAMENTO F WHERE F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV
                   AND F.DATA_FECHAMENTO > C.CRIACAO_DATA AND F.DATA_ABERTURA <= C.CRIACAO_DATA)
   AND NOT EXISTS (SELECT 1 FROM NORVA_PDV.FILA_RECEPCAO_FECHAMENTO FF
                   WHERE FF.SEQUENCIAL_PONTO_VENDA = C.SEQUENCIAL_PDV
                     AND FF.DATA > date(C.CRIACAO_DATA) || ' 00:00:00'
                     AND NOT EXISTS (SELECT 1 FROM NORVA_PDV.FECHAMENTO F
                                     WHERE FF.ID_FECHAMENTO_OFFLINE = F.ID_FECHAMENTO_OFFLINE
                                       AND FF.SEQUENCIAL_PONTO_VENDA = F.SEQUENCIAL_PDV)))";

/// The generated PDVs in turn, so no answer is reused.
class PdvNumbers final {
public:
    // % binds tighter than +, so with kFirstGeneratedPdv F the calls give F, F+1, up to F+999,
    // then F again.
    double next() { return static_cast<double>(suite::kFirstGeneratedPdv + count_++ % kPdvs); }

private:
    int count_ = 0;
};

}  // namespace

// The guard's pending-coupon count for one PDV, on a suite that bench/run generates with
// 1,000 PDVs and 2,000,000 coupons, beside the same count on SQLite's C API alone.
void guardBench(const std::filesystem::path& suiteDir, const std::string& password) {
    if (!selected("guard.pending_coupons_query")) {
        return;
    }
    if (suiteDir.empty()) {
        throw std::runtime_error("guard.pending_coupons_query needs --suite DIR");
    }
    auto connection = suite::open(suiteDir, suite::kAdministrator, password);
    // Prepared once outside the timed lambda, so each timed call pays only reset, bind and step.
    oracle::Statement statement(*connection, pendingCoupons());
    PdvNumbers ours;
    const double ns = nanosecondsPerCall(
        [&] {
            // Reset comes first so each call reruns the statement; only the first row is read, and
            // a null count counts as no answer.
            statement.reset();
            statement.bind("P_SEQUENCIAL_PDV", ours.next());
            if (!statement.step() || statement.value(0).isNull()) {
                throw std::runtime_error("the coupon query returned no row");
            }
        },
        50, 3);
    // Dividing by 1e6 turns nanoseconds into milliseconds: 2,500,000 ns reports 2.500 ms.
    report("guard.pending_coupons_query", ns / 1e6, "ms");

    if (!selected("guard.pending_coupons_query.plain_sqlite")) {
        return;
    }
    sqlite3_stmt* plain = nullptr;
    // With length -1 SQLite reads up to the terminating NUL; finalize accepts the null pointer a
    // failed prepare can leave.
    if (sqlite3_prepare_v2(connection->handle(), kPlainPendingCoupons, -1, &plain, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(plain);
        throw std::runtime_error(std::string("plain coupon query: ") +
                                 sqlite3_errmsg(connection->handle()));
    }
    PdvNumbers theirs;
    const double plainNs = nanosecondsPerCall(
        [&] {
            // Only the step result is checked; the count column itself is not read.
            sqlite3_reset(plain);
            sqlite3_bind_double(plain, 1, theirs.next());
            if (sqlite3_step(plain) != SQLITE_ROW) {
                throw std::runtime_error("the plain coupon query returned no row");
            }
        },
        50, 3);
    sqlite3_finalize(plain);
    report("guard.pending_coupons_query.plain_sqlite", plainNs / 1e6, "ms");
}

// The same count on a server suite that bench/run generates alike, through the server session
// (the statement translated once, prepared once, one round trip per count).
void serverGuardBench(const std::string& uri, const std::string& password) {
    if (!selected("server.pending_coupons_query")) {
        return;
    }
    if (uri.empty()) {
        throw std::runtime_error("server.pending_coupons_query needs --server-suite URI");
    }
    // One session serves every call; each execute sends the statement with the PDV as a named
    // parameter.
    const auto session = suite::openServer(uri, suite::kAdministrator, password);
    const std::string statement = pendingCoupons();
    PdvNumbers pdvs;
    const double ns = nanosecondsPerCall(
        [&] {
            const server::Result result =
                session->execute(statement, {{"P_SEQUENCIAL_PDV", pdvs.next()}});
            // One row with a valid first value is the answer; an empty result or an invalid
            // QVariant counts as no row.
            if (result.rows.size() != 1 || result.rows[0].empty() || !result.rows[0][0].isValid()) {
                throw std::runtime_error("the coupon query returned no row on the server");
            }
        },
        50, 3);
    report("server.pending_coupons_query", ns / 1e6, "ms");
}

}  // namespace bench
