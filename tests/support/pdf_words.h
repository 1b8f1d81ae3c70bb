#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace testsupport {

/// A word of a PDF file as pdftotext reads it, its box in millimetres from the page's top left.
struct PdfWord {
    int page = 0;  // 1-based
    QString text;
    QRectF box;
};

/// Every word of every page, in pdftotext's reading order (pdftotext -bbox). Fails the test and
/// returns nothing when pdftotext does.
std::vector<PdfWord> pdfWords(const QString& path);

/// The words of one page.
std::vector<PdfWord> pageWords(const std::vector<PdfWord>& words, int page);

/// The first word with this text on the page (any page when 0); null when none.
const PdfWord* findWord(const std::vector<PdfWord>& words, const QString& text, int page = 0);

}  // namespace testsupport
