// The payment-method screen as the host opens it: the built plug-in loaded with dlopen, bound to
// a volume suite, opened modeless until its grid holds the rows.
#include <dlfcn.h>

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
#include "formaspdv.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "statements.h"
#include "suite/suite.h"

namespace bench {
namespace {

constexpr int kRounds = 10;

double seconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

/// The plug-in's exports, loaded like a host loads them.
class Plugin final {
public:
    Plugin() {
        const std::string path =
            (QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libformaspdv.so"))
                .toStdString();
        library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library_ == nullptr) {
            throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
        }
        dbSync = reinterpret_cast<decltype(dbSync)>(dlsym(library_, "DBSync"));
        open = reinterpret_cast<decltype(open)>(dlsym(library_, "ex_F_FormaPagamentoPDV"));
        exit = reinterpret_cast<decltype(exit)>(dlsym(library_, "LibExit"));
        lastError = reinterpret_cast<decltype(lastError)>(dlsym(library_, "FormasPdvLastError"));
        if (!dbSync || !open || !exit || !lastError) {
            throw std::runtime_error("the plug-in lacks an export");
        }
    }
    ~Plugin() {
        exit();
        dlclose(library_);
    }
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    void check(const char* step) const {
        if (const char* message = lastError()) {
            throw std::runtime_error(std::string(step) + ": " + message);
        }
    }

    decltype(&::DBSync) dbSync = nullptr;
    decltype(&::ex_F_FormaPagamentoPDV) open = nullptr;
    decltype(&::LibExit) exit = nullptr;
    decltype(&::FormasPdvLastError) lastError = nullptr;

private:
    void* library_ = nullptr;
};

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
    const std::string server = "SERVER NAME=" + suiteDir.string();
    const std::string user = std::string("USER NAME=") + suite::kAdministrator;
    const std::string secret = "PASSWORD=" + password;
    const char* params[] = {server.c_str(), user.c_str(), secret.c_str(), "LANGUAGE=1", nullptr};

    int expected = 0;
    double readBest = std::numeric_limits<double>::max();
    {
        data::Database database(QStringLiteral("data_base"));
        database.setPackages(suite::packageNames());
        database.setHandle(connection->handle());
        data::Query query;
        query.setDatabaseName(QStringLiteral("Data_Base"));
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
        Plugin plugin;
        plugin.dbSync(0, connection->handle(), params);
        plugin.check("DBSync");
        for (int round = 0; round <= kRounds; ++round) {
            const int before = screenCount();
            const double start = seconds();
            plugin.open(0, 0);
            QCoreApplication::processEvents();
            const int rows = newestGridRows(before);
            const double spent = seconds() - start;
            plugin.check("ex_F_FormaPagamentoPDV");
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

}  // namespace bench
