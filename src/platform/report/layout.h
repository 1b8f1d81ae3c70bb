#pragma once

#include <QDate>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <vector>

#include "report.h"

// A report laid out: every page with what stands where, in millimetres from the paper's top
// left corner. Computed once, without painting, and then painted on any device, so the
// preview, the printer and a PDF file show the same pages.
namespace report {

class Rows;

/// Text lines in one style; each line starts at its own x (alignment is already applied).
struct PlacedText {
    TextStyle style;
    double top = 0;         // of the first line
    double lineHeight = 0;  // from one line's top to the next
    std::vector<double> lefts;
    QStringList lines;
};

struct PlacedLine {
    QLineF line;
    double width = 0.75;  // points
};

struct PlacedPicture {
    QRectF rect;
    QImage image;
};

struct Page {
    std::vector<PlacedText> texts;
    std::vector<PlacedLine> lines;
    std::vector<PlacedPicture> pictures;
};

struct Layout {
    PageSetup page;
    std::vector<Page> pages;
};

/// Lays the report out over the rows; `today` is the date the report shows. Throws
/// std::runtime_error when a page cannot hold its header, its footer and one line of detail.
Layout layOut(const Report& report, const Rows& rows, const QDate& today);

/// The text broken into lines no wider than `width` millimetres in that style: at line breaks,
/// then between words; a word wider than a whole line is broken inside it.
QStringList wrapText(const QString& text, const TextStyle& style, double width);

}  // namespace report
