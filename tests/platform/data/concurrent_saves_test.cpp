/*
 * Runs two copies of the payment-method saver program at once against one temporary suite, each
 * asked for kSaves saves with its own description prefix. Each saver prints one line per save,
 * either "written" followed by the code or "refused" followed by the server's message. Written
 * codes must be unique and stored with the reporting station's prefix. Together they must account
 * for every row added, and each refusal must be the busy time-out message.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <map>
#include <set>
#include <sstream>

#include "support/suite_fixture.h"

namespace datatest {
namespace {

using testsupport::TempSuite;

// The number of saves asked of each saver; each must print exactly this many lines.
constexpr int kSaves = 300;
// Bounds waiting for a saver that hangs; not a timing assertion.
constexpr int kFinishMs = 300000;

struct SaverRun {
    std::vector<std::string> lines;
    int exitCode = -1;
    std::string err;
};

// Two workstations save new payment methods at the same time, each save reading the next
// identifier and code inside its transaction before it writes.
TEST(ConcurrentSaves, EverySaveIsWrittenOrRefusedClearlyAndNothingIsLost) {
    const TempSuite suite;
    const auto db = suite.connect();
    // The row count before the savers run, so that only their rows are counted at the end.
    const int before =
        std::stoi(testsupport::queryValue(*db, "SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FORMASPDV_PASSWORD"),
                       QString::fromLatin1(testsupport::kAdminPassword));
    // Station keys mapped to the description prefixes; every description a station writes must
    // start with its prefix.
    const std::map<std::string, QString> names{{"A", "Estação A "}, {"B", "Estação B "}};
    std::map<std::string, std::unique_ptr<QProcess>> savers;
    for (const auto& [key, name] : names) {
        auto& process = savers[key] = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        // Both processes are started before either is waited on, so their saves overlap.
        process->start(
            QStringLiteral(PAYMENT_METHOD_SAVER_PATH),
            {QString::fromStdString(suite.dir().string()), QString::number(kSaves), name});
    }
    std::map<std::string, SaverRun> runs;
    for (auto& [key, process] : savers) {
        SaverRun& run = runs[key];
        // A saver not finished within kFinishMs is killed and the test stops there.
        if (!process->waitForFinished(kFinishMs)) {
            process->kill();
            process->waitForFinished();
            FAIL() << "saver " << key << " did not finish";
        }
        // A crash is recorded as exit code -1, so it fails the zero check below.
        run.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
        run.err = process->readAllStandardError().toStdString();
        std::istringstream out(process->readAllStandardOutput().toStdString());
        for (std::string line; std::getline(out, line);) {
            run.lines.push_back(line);
        }
    }

    std::set<int> codes;
    for (const auto& [key, run] : runs) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.lines.size(), static_cast<size_t>(kSaves)) << key;
        for (const std::string& line : run.lines) {
            if (line.starts_with("written ")) {
                // substr(8) skips "written ", so "written 15" gives 15.
                const int code = std::stoi(line.substr(8));
                // insert().second is false when the code was already seen, from either station.
                EXPECT_TRUE(codes.insert(code).second) << "code " << code << " written twice";
                // What was reported written is there, with this workstation's description.
                const std::string description =
                    testsupport::queryValue(*db,
                                            "SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO"
                                            " WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO",
                                            {{"CODIGO", code}});
                EXPECT_TRUE(description.starts_with(names.at(key).toStdString())) << line;
            } else {
                // A save that waited past the busy time-out says so in the server's words.
                EXPECT_EQ(line,
                          "refused ORA-00054: resource busy and acquire with NOWAIT specified or "
                          "timeout expired");
            }
        }
    }
    // With the codes unique, this shows that every added row is a reported one and every reported
    // row is there.
    EXPECT_EQ(testsupport::queryValue(*db, "SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO"),
              std::to_string(before + static_cast<int>(codes.size())));
    // At least one save across both savers must have been written.
    EXPECT_FALSE(codes.empty());
}

}  // namespace
}  // namespace datatest
