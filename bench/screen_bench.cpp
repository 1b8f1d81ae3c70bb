// The payment-method screen as the host opens it: the built plug-in loaded with dlopen, bound to
// a volume suite, opened modeless until its grid holds the rows.
#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "figures.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "pluginlibrary.h"
#include "statements.h"
#include "suite/login.h"
#include "suite/suite.h"

namespace bench {
namespace {

constexpr int kRounds = 10;

double seconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

/// Rows in the grid of the newest list screen that is shown; -1 when there is none.
int newestGridRows(int screensBefore) {
    int screens = 0;
    int rows = -1;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("F_FormaPagamentoPDV")) {
            continue;
        }
        ++screens;
        if (window->isVisible()) {
            if (auto* grid = window->findChild<QTableView*>(QStringLiteral("cxGrdFormaPgto"))) {
                rows = grid->model()->rowCount();
            }
        }
    }
    return screens > screensBefore ? rows : -1;
}

int screenCount() {
    int screens = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        screens += window->objectName() == QLatin1String("F_FormaPagamentoPDV") ? 1 : 0;
    }
    return screens;
}

void hideScreens() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("F_FormaPagamentoPDV")) {
            window->hide();
        }
    }
}

}  // namespace

// From the export's call to the grid holding every row of the list (shown and laid out), beside
// the read statement alone through the data layer on the same connection; best of several
// rounds after a first that fills SQLite's page cache.
void screenBench(const std::filesystem::path& suiteDir, const std::string& password) {
    const bool screen = selected("screen.open_to_rows");
    const bool statement = selected("screen.read_statement");
    if (!screen && !statement) {
        return;
    }
    if (suiteDir.empty()) {
        throw std::runtime_error("screen.open_to_rows needs --screen-suite DIR");
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::runtime_error("screen.open_to_rows needs the bench to run a QApplication");
    }
    auto connection = suite::open(suiteDir, suite::kAdministrator, password);

    int expected = 0;
    double readBest = std::numeric_limits<double>::max();
    {
        data::Database database(QString::fromLatin1(data::kDataBase));
        suite::prepareDatabase(database);
        database.setHandle(connection->handle());
        data::Query query;
        query.setDatabaseName(QString::fromLatin1(data::kDataBase));
        query.setSql(formapagamento::SqlLeitura());
        for (int round = 0; round <= kRounds; ++round) {
            query.close();
            const double start = seconds();
            query.open();
            const double spent = seconds() - start;
            if (round > 0) {
                readBest = std::min(readBest, spent);
            }
        }
        expected = query.recordCount();
    }

    double screenBest = std::numeric_limits<double>::max();
    {
        PluginLibrary plugin(PluginLibrary::installedPath());
        plugin.dbSync(connection->handle(), {QString::fromStdString(suiteDir.string()),
                                             QString::fromLatin1(suite::kAdministrator),
                                             QString::fromStdString(password)});
        for (int round = 0; round <= kRounds; ++round) {
            const int before = screenCount();
            const double start = seconds();
            plugin.openScreen(false);
            QCoreApplication::processEvents();
            const int rows = newestGridRows(before);
            const double spent = seconds() - start;
            if (rows != expected) {
                throw std::runtime_error("the screen's grid holds " + std::to_string(rows) +
                                         " rows, the read statement " + std::to_string(expected));
            }
            hideScreens();
            if (round > 0) {
                screenBest = std::min(screenBest, spent);
            }
        }
    }
    std::fprintf(stderr, "screen: %d payment methods, best of %d rounds\n", expected, kRounds);
    if (screen) {
        report("screen.open_to_rows", screenBest * 1000, "ms");
    }
    if (statement) {
        report("screen.read_statement", readBest * 1000, "ms");
    }
}

// The heap's growth across opening the screen on the 100,000 methods of the dataset figures, per
// row of its grid, after a first screen that fills the caches of a first open.
void screenMemoryBench(const std::filesystem::path& suiteDir, const std::string& password) {
    if (!selected("screen.memory_per_row")) {
        return;
    }
    if (suiteDir.empty()) {
        throw std::runtime_error("screen.memory_per_row needs --methods-suite DIR");
    }
    auto connection = suite::open(suiteDir, suite::kAdministrator, password);
    PluginLibrary plugin(PluginLibrary::installedPath());
    plugin.dbSync(connection->handle(),
                  {QString::fromStdString(suiteDir.string()),
                   QString::fromLatin1(suite::kAdministrator), QString::fromStdString(password)});
    int rows = 0;
    std::size_t bytes = 0;
    for (int round = 0; round < 2; ++round) {
        const int before = screenCount();
        const std::size_t heapBefore = heapInUse();
        plugin.openScreen(false);
        QCoreApplication::processEvents();
        rows = newestGridRows(before);
        bytes = heapInUse() - heapBefore;
        hideScreens();
    }
    if (rows <= 0) {
        throw std::runtime_error("the screen's grid shows no rows");
    }
    std::fprintf(stderr, "screen: %d payment methods in the grid\n", rows);
    report("screen.memory_per_row", static_cast<double>(bytes) / rows, "bytes");
}

}  // namespace bench
