/*
 * Runs pdftotext -bbox with output to stdout and parses the result with one regular expression
 * that matches either a page start or a word with its box. Each page tag advances a counter,
 * giving words 1-based page numbers. Coordinates arrive in points and are turned into millimetres.
 * pageWords and findWord then filter the returned list.
 */
#include "support/pdf_words.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "support/program_runner.h"

namespace testsupport {
namespace {

// One point is 1/72 inch, so 25.4/72 ≈ 0.3528 mm, and 72 pt becomes 25.4 mm.
constexpr double kMillimetresPerPoint = 25.4 / 72;

QString unescaped(const QString& html) {
    QString text = html;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // &amp; is replaced last, so "&amp;lt;" becomes the literal "&lt;" rather than "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

}  // namespace

std::vector<PdfWord> pdfWords(const QString& path) {
    const ProgramResult result = runProgram(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (result.exitCode != 0) {
        ADD_FAILURE() << "pdftotext " << path.toStdString() << ": " << result.err;
        return {};
    }
    // Compiled once. The alternation makes page starts and words come out in document order, which
    // the page counter relies on.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    const QString output = QString::fromStdString(result.out);
    for (auto it = tag.globalMatch(output); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const double x1 = match.captured(1).toDouble() * kMillimetresPerPoint;
        const double y1 = match.captured(2).toDouble() * kMillimetresPerPoint;
        const double x2 = match.captured(3).toDouble() * kMillimetresPerPoint;
        const double y2 = match.captured(4).toDouble() * kMillimetresPerPoint;
        words.push_back(
            {page, unescaped(match.captured(5)), QRectF(QPointF(x1, y1), QPointF(x2, y2))});
    }
    return words;
}

std::vector<PdfWord> pageWords(const std::vector<PdfWord>& words, int page) {
    std::vector<PdfWord> result;
    for (const PdfWord& word : words) {
        if (word.page == page) {
            result.push_back(word);
        }
    }
    return result;
}

// Page 0 matches any page. The returned pointer points into `words` and is valid only while that
// vector is alive and unchanged.
const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text, int page) {
    for (const PdfWord& word : words) {
        if (word.text == text && (page == 0 || word.page == page)) {
            return &word;
        }
    }
    return nullptr;
}

}  // namespace testsupport
