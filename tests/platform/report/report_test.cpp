/*
 * Checks the report engine end to end: layOut turns a Report definition and Rows into pages of
 * placed texts, writePdf prints that layout, and pdfWords reads the printed words back with their
 * boxes, so positions can be compared with the definition in the same millimetre units. The
 * ReportPdf fixture keeps the last layout in layout_, so a test can compare what the PDF shows
 * with the page count it expects; render must run before layout_ is read. Layout-only tests
 * inspect Page::texts directly, wrapText is checked on its own, and the preview test answers the
 * modal dialog that preview opens.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "platform/report/layout.h"
#include "platform/report/painting.h"
#include "platform/report/report.h"
#include "platform/report/rows.h"
#include "support/modal_answerer.h"
#include "support/pdf_words.h"
#include "support/qt_printers.h"

namespace {

using report::Item;
using testsupport::findWord;
using testsupport::PdfWord;

// pdftotext boxes hold the glyphs' full advance: a few tenths of a millimetre of play.
constexpr double kPlay = 0.6;

// Fields not set here keep TextStyle's defaults.
report::TextStyle style(double points, report::Align align = report::Align::Left,
                        bool bold = false) {
    report::TextStyle s;
    s.pointSize = points;
    s.align = align;
    s.bold = bold;
    return s;
}

// A list in the shape of the accounting report: a right-aligned title, headings, a detail of a
// right-aligned number and a description that stretches, a footer with the date and the page.
report::Report listReport() {
    // Item coordinates are relative to their band's top-left corner: the header band is 30 tall,
    // so headings at y 25 with height 4 end at 29, just above the rule at 29.5.
    report::Report r;
    r.pageHeader.height = 30;
    r.pageHeader.items = {
        Item::label({99.748, 11.377, 97.102, 6}, QStringLiteral("Relação de Teste"),
                    style(14, report::Align::Right, true)),
        Item::line(0, 24, 202.142),
        Item::label({0.794, 25, 12, 4}, QStringLiteral("Número"), style(8)),
        Item::label({40, 25, 30, 4}, QStringLiteral("Descrição"), style(8)),
        Item::line(0, 29.5, 202.142),
    };
    // The detail height equals the fields' height; stretchField lets TEXTO grow past it when its
    // text wraps, which the wrapping tests rely on.
    r.detail.height = 3.704;
    r.detail.items = {
        Item::field({0.529, 0, 11.113, 3.704}, QStringLiteral("NUMERO"),
                    style(8, report::Align::Right)),
        Item::stretchField({40, 0, 85.461, 3.704}, QStringLiteral("TEXTO"), style(8)),
    };
    r.pageFooter.height = 5.027;
    // The footer rule sits on the band's top edge; the date and pageNumber items get their text
    // from layOut, per page.
    r.pageFooter.items = {
        Item::line(0, 0, 202.142),
        Item::label({0, 0.529, 52.652, 4}, QStringLiteral("Rodapé"), style(9)),
        Item::date({153.723, 0.529, 16.404, 4}, style(9)),
        Item::label({178.859, 0.529, 7.408, 4}, QStringLiteral("Pag.:"), style(9)),
        Item::pageNumber({188, 0.529, 8, 4}, style(9, report::Align::Right)),
    };
    return r;
}

// For example, numbered(2) gives rows (1, "linha 1") and (2, "linha 2"), so each row's number can
// be looked for in the PDF.
report::Rows numbered(int count, const QString& text = QStringLiteral("linha")) {
    report::Rows rows({QStringLiteral("NUMERO"), QStringLiteral("TEXTO")});
    for (int i = 1; i <= count; ++i) {
        rows.append({QString::number(i), text + QLatin1Char(' ') + QString::number(i)});
    }
    return rows;
}

class ReportPdf : public ::testing::Test {
protected:
    // The date is fixed, so the footer always reads 14/03/2024; the layout stays in layout_ for
    // the page-count checks that follow.
    std::vector<PdfWord> render(const report::Report& definition, const report::Rows& rows) {
        layout_ = report::layOut(definition, rows, QDate(2024, 3, 14));
        const QString path = dir_.filePath(QStringLiteral("report.pdf"));
        report::writePdf(layout_, path);
        return testsupport::pdfWords(path);
    }

    // Removed with its contents when the fixture is destroyed, so each test writes report.pdf to a
    // fresh place.
    QTemporaryDir dir_;
    report::Layout layout_;
};

TEST_F(ReportPdf, TextsStandWhereTheLayoutPutsThem) {
    const auto words = render(listReport(), numbered(3));
    ASSERT_EQ(layout_.pages.size(), 1u);

    const PdfWord* title = findWord(words, QStringLiteral("Teste"));
    ASSERT_NE(title, nullptr);
    // 6.35 is added to an item's x or y to reach its place on the PDF page: 6.35 + 99.748 + 97.102
    // = 203.2 is the title box's right edge, where right-aligned text must end.
    EXPECT_NEAR(title->box.right(), 6.35 + 99.748 + 97.102, kPlay) << "right-aligned";
    EXPECT_NEAR(title->box.top(), 6.35 + 11.377, 1.5);

    const PdfWord* numberHeading = findWord(words, QStringLiteral("Número"));
    const PdfWord* textHeading = findWord(words, QStringLiteral("Descrição"));
    ASSERT_TRUE(numberHeading && textHeading);
    double previousTop = textHeading->box.bottom();
    // For rows 1 to 3, the number must end at the NUMERO field's right edge, 6.35 + 0.529 + 11.113
    // = 17.992, and sit no higher than the one before it, starting from the heading's bottom.
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        const PdfWord* number = findWord(words, QString::number(row));
        const PdfWord* text = findWord(words, QStringLiteral("linha"));
        ASSERT_TRUE(number && text);
        EXPECT_NEAR(number->box.right(), 6.35 + 0.529 + 11.113, kPlay) << "right-aligned";
        EXPECT_GT(number->box.top(), previousTop - kPlay) << "rows follow the headings down";
        EXPECT_NEAR(text->box.left(), textHeading->box.left(), kPlay) << "under its heading";
        previousTop = number->box.top();
    }
    const PdfWord* date = findWord(words, QStringLiteral("14/03/2024"));
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->box.left(), 6.35 + 153.723, kPlay);
    // The bottom bound 296.863 - 19.05, less the footer height 5.027, plus the label's 0.529
    // offset, gives 273.315 as the date's expected top.
    EXPECT_NEAR(date->box.top(), 296.863 - 19.05 - 5.027 + 0.529, 1.0) << "footer at the bottom";
}

TEST_F(ReportPdf, ALongDescriptionWrapsAtWordsWithoutLosingOne) {
    QStringList original;
    QString description;
    // Adds palavra1, palavra2, … until the joined text reaches 600 characters, far wider than the
    // 85.461-wide field at 8 points, so it must wrap over many lines.
    for (int i = 1; description.size() < 600; ++i) {
        original << QStringLiteral("palavra%1").arg(i);
        description = original.join(QLatin1Char(' '));
    }
    report::Rows rows({QStringLiteral("NUMERO"), QStringLiteral("TEXTO")});
    rows.append({QStringLiteral("1"), description});
    rows.append({QStringLiteral("2"), QStringLiteral("seguinte")});
    const auto words = render(listReport(), rows);

    const double left = 6.35 + 40;
    QStringList printed;
    std::set<double> lineTops;
    for (const PdfWord& word : words) {
        if (word.text.startsWith(QLatin1String("palavra"))) {
            printed << word.text;
            // Rounding to a tenth of a millimetre merges words on one printed line into one entry:
            // 57.34 and 57.31 both become 57.3.
            lineTops.insert(std::round(word.box.top() * 10) / 10);
            EXPECT_GT(word.box.left(), left - kPlay) << word.text.toStdString();
            EXPECT_LT(word.box.right(), left + 85.461 + kPlay) << word.text.toStdString();
        }
    }
    // Comparing whole lists checks that no word was dropped or split and that their order survived
    // the wrapping.
    EXPECT_EQ(printed, original);
    EXPECT_GT(lineTops.size(), 5u);
    const PdfWord* next = findWord(words, QStringLiteral("seguinte"));
    ASSERT_NE(next, nullptr);
    // std::set is ordered, so rbegin is the lowest line of the description.
    EXPECT_GT(next->box.top(), *lineTops.rbegin()) << "the next row starts below the last line";
}

TEST_F(ReportPdf, EveryPageHasItsNumberAndTheFooter) {
    // At a detail height of 3.704, 200 rows cannot fit on two pages; the ASSERT makes sure page
    // breaks are really exercised.
    const auto words = render(listReport(), numbered(200));
    const int pages = static_cast<int>(layout_.pages.size());
    ASSERT_GT(pages, 2);
    std::vector<int> rowsSeen;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const auto onPage = testsupport::pageWords(words, page);
        const PdfWord* label = findWord(onPage, QStringLiteral("Pag.:"));
        ASSERT_NE(label, nullptr);
        // The page number is the word to the right of the Pag.: label whose top lies within 1 mm
        // of the label's.
        const auto number = std::find_if(onPage.begin(), onPage.end(), [&](const PdfWord& w) {
            return w.box.left() > label->box.right() &&
                   std::abs(w.box.top() - label->box.top()) < 1;
        });
        ASSERT_NE(number, onPage.end());
        EXPECT_EQ(number->text, QString::number(page));
        EXPECT_NE(findWord(onPage, QStringLiteral("Rodapé")), nullptr);
        EXPECT_NE(findWord(onPage, QStringLiteral("Teste")), nullptr) << "header on every page";
        // Row numbers stand between the header and the footer: a row lost at a page break, or
        // drawn over the footer, is missing here.
        for (const PdfWord& word : onPage) {
            bool isNumber = false;
            const int number = word.text.toInt(&isNumber);
            // A row number is told apart from the page number and other digits by its right edge
            // at 17.992 and by lying below the 30-high header and above the footer label.
            if (isNumber && std::abs(word.box.right() - (6.35 + 0.529 + 11.113)) < kPlay &&
                word.box.top() > 6.35 + 30 - kPlay && word.box.bottom() < label->box.top()) {
                rowsSeen.push_back(number);
            }
        }
    }
    // iota fills 1..200, so a repeated, missing or reordered row fails the comparison.
    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(rowsSeen, expected) << "every row once, in order, across the page breaks";
}

// A description taller than a page goes on over the next pages; the layout alone shows it.
TEST(ReportLayout, ADetailTallerThanAPageContinuesOnTheNext) {
    QStringList original;
    // 1,500 words w1..w1500 in one TEXTO make a single detail taller than a page, so layOut has to
    // split it across pages.
    for (int i = 1; i <= 1500; ++i) {
        original << QStringLiteral("w%1").arg(i);
    }
    report::Rows rows({QStringLiteral("NUMERO"), QStringLiteral("TEXTO")});
    rows.append({QStringLiteral("1"), original.join(QLatin1Char(' '))});
    rows.append({QStringLiteral("2"), QStringLiteral("fim")});
    const report::Layout layout = report::layOut(listReport(), rows, QDate(2024, 1, 1));
    ASSERT_GE(layout.pages.size(), 2u);
    QStringList placed;
    for (const report::Page& page : layout.pages) {
        for (const report::PlacedText& text : page.texts) {
            // Only pieces of the long description begin with w; the headings, the numbers and
            // "fim" are skipped.
            if (!text.lines.first().startsWith(QLatin1Char('w'))) {
                continue;
            }
            // A piece's bottom is its top plus lines times lineHeight; it must stay above the
            // footer band, and 1e-6 absorbs rounding error.
            EXPECT_LE(text.top + text.lines.size() * text.lineHeight,
                      296.863 - 19.05 - 5.027 + 1e-6)
                << "above the footer";
            for (const QString& line : text.lines) {
                placed += line.split(QLatin1Char(' '));
            }
        }
    }
    EXPECT_EQ(placed, original);
}

TEST(ReportLayout, WrapsAtWordsAndBreaksOnlyAWordWiderThanTheLine) {
    const report::TextStyle s = style(8);
    const struct {
        const char* name;
        QString text;
        double width;
        // minLines is only a lower bound, since the exact count depends on the font's widths.
        int minLines;
    } cases[] = {
        {"short", QStringLiteral("uma linha"), 80, 1},
        {"line breaks kept", QStringLiteral("um\r\ndois\nrês"), 80, 3},
        {"long word", QString(200, QLatin1Char('x')), 20, 3},
        {"empty", QString(), 20, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = report::wrapText(c.text, s, c.width);
        EXPECT_GE(lines.size(), c.minLines);
        QString joined = lines.join(QString());
        QString expected = c.text;
        // Spaces and line breaks may be consumed at wrap points, so both sides drop them before
        // comparing; every other character, including all 200 x of the long word, must survive.
        expected.remove(QLatin1Char(' ')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        EXPECT_EQ(joined.remove(QLatin1Char(' ')), expected) << "nothing lost";
        for (const QString& line : lines) {
            // Wrapping a line again at the same width must give a single line, which shows that
            // each line fits.
            EXPECT_EQ(report::wrapText(line, s, c.width).size(), 1) << "fits its width";
        }
    }
}

}  // namespace

namespace {

// A plain field, unlike stretchField, keeps to one line and cuts its text after the last word that
// fits the 16.933 width, so a date and time keeps only the date.
TEST(ReportLayout, AOneLineFieldIsCutAfterItsLastWholeWord) {
    report::Report r;
    r.detail.height = 4;
    r.detail.items = {Item::field({0, 0, 16.933, 4}, QStringLiteral("V"), style(8))};
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"13/12/2026 09:41:29", "13/12/2026"},
        {"curto", "curto"},
        {"FORMA DE PAGAMENTO PDV", "FORMA DE"},
    };
    for (const auto& c : cases) {
        report::Rows rows({QStringLiteral("V")});
        rows.append({QString::fromUtf8(c.text)});
        const report::Layout layout = report::layOut(r, rows, QDate(2024, 1, 1));
        ASSERT_EQ(layout.pages.size(), 1u);
        ASSERT_EQ(layout.pages[0].texts.size(), 1u);
        EXPECT_EQ(layout.pages[0].texts[0].lines, QStringList{QString::fromUtf8(c.shown)})
            << c.text;
    }
    report::Rows word({QStringLiteral("V")});
    word.append({QString(40, QLatin1Char('x'))});
    // A null QDate is enough here, as this definition has no date item.
    const QString cut = report::layOut(r, word, QDate()).pages[0].texts[0].lines.value(0);
    // A single word wider than the field has no space to cut at, so it is cut inside: more than 5
    // of its 40 characters remain, but not all.
    EXPECT_TRUE(cut.size() > 5 && cut.size() < 40) << "a single word is cut inside";
}

}  // namespace

namespace {

// The preview draws the same pages: as many as the layout has.
TEST(ReportPreview, ShowsEveryPageOfTheLayout) {
    const report::Layout layout = report::layOut(listReport(), numbered(200), QDate(2024, 3, 14));
    uitest::ModalAnswerer answerer;
    int pages = -1;
    // preview blocks in a modal dialog, so the handler makes the preview widget render, records
    // its page count and closes the dialog so that preview returns.
    answerer.handle([&](QWidget* modal) {
        if (auto* view = modal->findChild<QPrintPreviewWidget*>()) {
            view->updatePreview();
            pages = view->pageCount();
        }
        modal->close();
    });
    report::preview(layout, nullptr);
    // No modal dialog was left unanswered.
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_GT(layout.pages.size(), 2u);
    EXPECT_EQ(pages, static_cast<int>(layout.pages.size()));
}

}  // namespace
