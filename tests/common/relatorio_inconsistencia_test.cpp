// The printed list of accounting inconsistencies stands where its layout says, in millimetres
// from the paper's corner (6.35 mm margins).
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <set>

#include "common/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/report/painting.h"
#include "platform/report/rows.h"
#include "support/pdf_words.h"
#include "support/qt_printers.h"

namespace {

using testsupport::findWord;
using testsupport::PdfWord;

// These are the page margins in millimetres. kPlay is the allowed error when comparing word edges
// read back from the PDF.
constexpr double kLeft = 6.35;
constexpr double kTop = 6.35;
constexpr double kPlay = 0.6;

// One data row is laid out, with the print date 14/03/2024. Its description is "Conta ausente"
// repeated 40 times, with the final space trimmed. The PDF is then read back word by word with
// each word's box.
TEST(RelatorioInconsistencia, PrintsTheListWhereItsLayoutPutsIt) {
    report::Report definition = TF_ProcessarContabilizacaoInconsistencia::relatorio();
    definition.setLabel(QStringLiteral("pplbEmpresa"), QStringLiteral("<Todas>"));
    definition.setLabel(QStringLiteral("pplbPeriodo"), QStringLiteral("14/03/2024 a 14/03/2024"));
    report::Rows rows({QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"),
                       QStringLiteral("CHAVE"), QStringLiteral("ESPECIE"),
                       QStringLiteral("DOCUMENTO"), QStringLiteral("DESCRICAO_ERRO")});
    rows.append({QStringLiteral("12"), QStringLiteral("14/03/2024 10:11:12"), QStringLiteral("345"),
                 QStringLiteral("FORMA"), QStringLiteral("DOC9"),
                 QStringLiteral("Conta ausente ").repeated(40).trimmed()});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.pdf"));
    report::writePdf(report::layOut(definition, rows, QDate(2024, 3, 14)), path);
    const std::vector<PdfWord> words = testsupport::pdfWords(path);

    const PdfWord* title = findWord(words, QString::fromUtf8("Contabilização"));
    ASSERT_NE(title, nullptr);
    // The title's right edge is the margin plus its left 99.748 plus its width 97.102, which gives
    // 6.35 + 196.85 = 203.2 mm.
    EXPECT_NEAR(title->box.right(), kLeft + 99.748 + 97.102, kPlay) << "right-aligned";
    const struct {
        const char* text;
        double left;
    } lefts[] = {
        {"Empresa:", kLeft + 0.794},   {"<Todas>", kLeft + 15.61}, {"Período:", kLeft + 2.117},
        {"Espécie", kLeft + 49.477},   {"FORMA", kLeft + 49.213},  {"Descrição", kLeft + 107.95},
        {"Emissão:", kLeft + 138.377}, {"Pag.:", kLeft + 178.859}, {"Norva", kLeft},
    };
    // Each left edge is the margin plus the layout offset. For example, FORMA starts at 6.35 +
    // 49.213 = 55.563 mm.
    for (const auto& l : lefts) {
        const PdfWord* word = findWord(words, QString::fromUtf8(l.text));
        ASSERT_NE(word, nullptr) << l.text;
        EXPECT_NEAR(word->box.left(), l.left, kPlay) << l.text;
    }
    const PdfWord* company = findWord(words, QStringLiteral("12"));
    const PdfWord* key = findWord(words, QStringLiteral("345"));
    ASSERT_TRUE(company && key);
    // The company code ends at 6.35 + 0.529 + 11.113 = 17.992 mm. The key ends at 6.35 + 30.956 +
    // 17.463 = 54.769 mm.
    EXPECT_NEAR(company->box.right(), kLeft + 0.529 + 11.113, kPlay) << "right-aligned";
    EXPECT_NEAR(key->box.right(), kLeft + 30.956 + 17.463, kPlay) << "right-aligned";
    EXPECT_NEAR(company->box.top(), kTop + 38.1, 1.0) << "the first row under the header";
    // The date column holds "14/03/2024 10:11:12", but only the date part is printed.
    EXPECT_NE(findWord(words, QStringLiteral("14/03/2024")), nullptr) << "the date without time";
    int times = 0;
    std::set<int> lineTops;
    // Every one of the 40 "Conta" words must be printed right of the description column. Their
    // tops, truncated to tenths of a millimetre, must give more than three distinct values, so the
    // description wraps over several lines rather than being cut.
    for (const PdfWord& word : words) {
        if (word.text == QLatin1String("Conta")) {
            ++times;
            lineTops.insert(static_cast<int>(word.box.top() * 10));
            EXPECT_GT(word.box.left(), kLeft + 107.95 - kPlay);
        }
    }
    EXPECT_EQ(times, 40) << "the whole description";
    EXPECT_GT(lineTops.size(), 3u) << "on lines of its own";
    // The page number ends at 6.35 + 194.998 + 1.852 = 203.2 mm. Its top is at 296.863 − 19.05 −
    // 5.027 + 0.529 = 273.315 mm.
    const PdfWord* page = findWord(words, QStringLiteral("1"));
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->box.right(), kLeft + 194.998 + 1.852, kPlay) << "page number right-aligned";
    EXPECT_NEAR(page->box.top(), 296.863 - 19.05 - 5.027 + 0.529, 1.0) << "in the footer";
}

}  // namespace
