#include <sqlite3.h>

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "figures.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/translator.h"
#include "statements.h"
#include "suite/login.h"
#include "suite/suite.h"

namespace bench {
namespace {

constexpr int kRounds = 5;

// What the plain loop keeps of a value: as much as the dataset keeps, in plain C++ types.
using PlainValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using PlainRows = std::vector<std::vector<PlainValue>>;

// Processor time of this thread (user and system), not wall time: the build machine is shared,
// and time spent waiting for a processor would count against whichever side it fell on.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void readPlain(sqlite3* db, const std::string& text, PlainRows& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) !=
        SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        throw std::runtime_error("plain loop: " + message);
    }
    const int columns = sqlite3_column_count(statement);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<PlainValue>& row = rows.emplace_back();
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c)));
                    break;
                case SQLITE_FLOAT:
                    row.emplace_back(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_TEXT:
                    row.emplace_back(std::string(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                    break;
                default:
                    row.emplace_back();
                    break;
            }
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        throw std::runtime_error(std::string("plain loop: ") + sqlite3_errmsg(db));
    }
}

}  // namespace

// The payment-method list opened as a dataset on a suite of 100,000 generated methods, next to
// a plain loop over SQLite's C API that reads the same translated statement into memory. Both
// run on one connection in the same process, each from a trimmed heap, so neither reuses what
// the other freed; each takes the best of several rounds after a first round that fills
// SQLite's page cache.
void datasetBench(const std::filesystem::path& suiteDir, const std::string& password) {
    const char* const figures[] = {
        "dataset.open.rows_per_second", "dataset.open.sqlite_rows_per_second",
        "dataset.open_ratio_vs_sqlite", "dataset.memory_per_row", "dataset.sqlite_memory_per_row"};
    if (std::none_of(std::begin(figures), std::end(figures), selected)) {
        return;
    }
    if (suiteDir.empty()) {
        throw std::runtime_error("dataset.open needs --methods-suite DIR");
    }
    auto connection = suite::open(suiteDir, suite::kAdministrator, password);

    data::Database database(QString::fromLatin1(data::kDataBase));
    suite::prepareDatabase(database);
    database.setHandle(connection->handle());
    data::Query query;
    query.setDatabaseName(QString::fromLatin1(data::kDataBase));
    query.setSql(formapagamento::SqlLeitura());

    const auto translation = connection->translator().translate(readStatement());
    if (translation->statements.size() != 1) {
        throw std::runtime_error("the read statement did not translate to one statement");
    }
    const std::string& plainText = translation->statements.front();

    double ours = std::numeric_limits<double>::max();
    double plain = std::numeric_limits<double>::max();
    std::size_t ourBytes = 0;
    std::size_t plainBytes = 0;
    int rows = 0;
    for (int round = 0; round <= kRounds; ++round) {
        query.close();
        const std::size_t before = heapInUse();
        double start = threadSeconds();
        query.open();
        const double spent = threadSeconds() - start;
        ourBytes = heapInUse() - before;
        rows = query.recordCount();
        query.close();

        PlainRows plainRows;
        const std::size_t plainBefore = heapInUse();
        start = threadSeconds();
        readPlain(connection->handle(), plainText, plainRows);
        const double plainSpent = threadSeconds() - start;
        plainBytes = heapInUse() - plainBefore;
        if (static_cast<int>(plainRows.size()) != rows) {
            throw std::runtime_error("the dataset and the plain loop read different row counts");
        }
        if (round > 0) {  // the first round fills the page cache
            ours = std::min(ours, spent);
            plain = std::min(plain, plainSpent);
        }
    }
    if (rows == 0) {
        throw std::runtime_error("the suite holds no payment methods");
    }
    std::fprintf(stderr, "dataset: %d rows, %d columns, best of %d rounds\n", rows,
                 query.fieldCount(), kRounds);
    // Memory is the heap's growth across one open (mallinfo2: arena blocks in use plus mapped
    // blocks), per row.
    const double values[] = {rows / ours, rows / plain, ours / plain,
                             static_cast<double>(ourBytes) / rows,
                             static_cast<double>(plainBytes) / rows};
    const char* const units[] = {"rows/s", "rows/s", "x", "bytes", "bytes"};
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        if (selected(figures[i])) {
            report(figures[i], values[i], units[i]);
        }
    }
}

}  // namespace bench
