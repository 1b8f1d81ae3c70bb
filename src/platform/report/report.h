#pragma once

#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// A band report as a definition: the page, the bands and their items, in millimetres. Laying
// it out (layout.h) turns it into pages; painting (painting.h) draws those pages.
namespace report {

struct PageSetup {
    QSizeF size{210.079, 296.863};  // portrait; landscape swaps it
    bool landscape = false;
    QMarginsF margins{6.35, 6.35, 6.35, 19.05};  // left, top, right, bottom

    QSizeF paperSize() const { return landscape ? size.transposed() : size; }
};

enum class Align { Left, Center, Right };

struct TextStyle {
    QString family = QStringLiteral("Arial");
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
};

/// One thing a band shows. `rect` is relative to the band's top left corner.
struct Item {
    enum class Kind {
        Label,         // fixed text, shown whole (it may run past the rect)
        Field,         // the row's value of `text` (a field name), one line, cut at the width
        StretchField,  // the same on as many lines as it needs, broken at words
        Line,          // a horizontal line along the rect's top
        Picture,       // `picture` scaled into the rect
        Date,          // the date the report is laid out, dd/mm/yyyy
        PageNumber,    // the page's number; like the date, shown whole
    };
    Kind kind = Kind::Label;
    QString name;  // finds a label whose text is set before printing
    QRectF rect;
    QString text;
    TextStyle style;
    double lineWidth = 0.75;  // points
    QImage image;

    static Item label(QRectF rect, QString text, TextStyle style, QString name = {});
    static Item field(QRectF rect, QString fieldName, TextStyle style);
    static Item stretchField(QRectF rect, QString fieldName, TextStyle style);
    static Item line(double left, double top, double width, double points = 0.75);
    static Item picture(QRectF rect, QImage image);
    static Item date(QRectF rect, TextStyle style);
    static Item pageNumber(QRectF rect, TextStyle style);
};

struct Band {
    double height = 0;  // a detail band grows with its stretching fields
    std::vector<Item> items;
};

/// Page header and column header on top of every page, the detail once per row, the page
/// footer at the bottom of every page.
struct Report {
    PageSetup page;
    Band pageHeader;
    Band columnHeader;
    Band detail;
    Band pageFooter;

    /// Sets the text of every label of that name; false when there is none.
    bool setLabel(const QString& name, const QString& text);
};

}  // namespace report
