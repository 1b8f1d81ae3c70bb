// The accounting inconsistency report over 5,000 rows, laid out and written to a PDF file.
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <string>

#include "common/U_ProcessarContabilizacaoInconsistencia.h"
#include "figures.h"
#include "platform/report/layout.h"
#include "platform/report/painting.h"
#include "platform/report/rows.h"

namespace bench {
namespace {

// Each of the kRounds runs lays out and writes the same kRows rows; the speed figure keeps the
// fastest run.
constexpr int kRows = 5000;
constexpr int kRounds = 3;

/// Resident memory of the process now, in bytes.
double residentBytes() {
    // Linux only. A line such as "VmRSS:   20480 kB" loses its 6-character prefix, stod skips the
    // spaces and stops at " kB", giving 20480 * 1024 = 20,971,520 bytes; with no such file or line
    // the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) * 1024;
        }
    }
    return 0;
}

// Rows as the online accounting records them: one per company for each failed method, the
// description mostly one or two lines, every tenth a long one.
report::Rows inconsistencyRows() {
    report::Rows rows({QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"),
                       QStringLiteral("CHAVE"), QStringLiteral("ESPECIE"),
                       QStringLiteral("DOCUMENTO"), QStringLiteral("DESCRICAO_ERRO")});
    for (int i = 0; i < kRows; ++i) {
        // The payment method and company numbers match the DOCUMENTO and CODIGO_EMPRESA columns
        // below; for example i = 4 gives method 2 and company 2.
        QString description = QStringLiteral(
                                  "Histórico Bancário 905 - Recebimento Carteira Digital sem Conta "
                                  "Contábil para a contabilização on-line da Forma de Pagamento %1 "
                                  "na Empresa %2.")
                                  .arg(i / 3 + 1)
                                  .arg(i % 3 + 1);
        // Starting at i = 0, 500 of the 5,000 descriptions are four times as long.
        if (i % 10 == 0) {
            description = description.repeated(4);
        }
        rows.append({QString::number(i % 3 + 1), QStringLiteral("14/03/2024"),
                     QString::number(i + 1), QStringLiteral("FORMA DE PAGAMENTO PDV"),
                     QString::number(i / 3 + 1), description});
    }
    return rows;
}

}  // namespace

void reportBench() {
    const bool speed = selected("report.pdf_pages_per_second");
    const bool memory = selected("report.memory_per_page");
    if (!speed && !memory) {
        return;
    }
    report::Report definition = TF_ProcessarContabilizacaoInconsistencia::relatorio();
    definition.setLabel(QStringLiteral("pplbEmpresa"), QStringLiteral("<Todas>"));
    definition.setLabel(QStringLiteral("pplbPeriodo"), QStringLiteral("14/03/2024 a 14/03/2024"));
    const report::Rows rows = inconsistencyRows();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inconsistencias.pdf"));

    // Starting at the largest double lets the first round's time replace it.
    double best = std::numeric_limits<double>::max();
    double pages = 0;
    double grown = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double before = residentBytes();
        const auto start = std::chrono::steady_clock::now();
        // The timed span covers layout and PDF writing only; the rows and report definition are
        // built before the loop.
        const report::Layout layout = report::layOut(definition, rows, QDate(2024, 3, 14));
        const double laidOut = residentBytes();
        report::writePdf(layout, path);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count());
        pages = static_cast<double>(layout.pages.size());
        // Memory is sampled after layout and after writing, and the largest growth over all rounds
        // is kept.
        grown = std::max({grown, laidOut - before, residentBytes() - before});
        QFile::remove(path);
    }
    if (speed) {
        report("report.pdf_pages_per_second", pages / best, "pages/s");
    }
    if (memory) {
        // For example, 20 MiB of growth over 200 pages gives 20 * 1024 / 200 = 102.4 KiB per page;
        // the pages come from the last round's layout.
        report("report.memory_per_page", grown / pages / 1024, "KiB");
    }
}

}  // namespace bench
