/*
 * Builds report items through small factory functions, and changes the text of named labels before
 * the report is laid out. The field, stretch-field, date and page-number factories reuse label()
 * for the rect, text and style, then overwrite only the kind, so a field keeps its field name in
 * `text`.
 */
#include "report.h"

#include <utility>

namespace report {

Item Item::label(QRectF rect, QString text, TextStyle style, QString name) {
    Item item;
    item.kind = Kind::Label;
    item.rect = rect;
    item.text = std::move(text);
    item.style = std::move(style);
    item.name = std::move(name);
    return item;
}

Item Item::field(QRectF rect, QString fieldName, TextStyle style) {
    // The field name is stored in `text`, and `name` stays empty.
    Item item = label(rect, std::move(fieldName), std::move(style));
    item.kind = Kind::Field;
    return item;
}

Item Item::stretchField(QRectF rect, QString fieldName, TextStyle style) {
    Item item = field(rect, std::move(fieldName), std::move(style));
    item.kind = Kind::StretchField;
    return item;
}

Item Item::line(double left, double top, double width, double points) {
    Item item;
    item.kind = Kind::Line;
    // A line is stored as a zero-height rect: its top edge is the line and its width is the line's
    // length.
    item.rect = QRectF(left, top, width, 0);
    item.lineWidth = points;
    return item;
}

Item Item::picture(QRectF rect, QImage image) {
    Item item;
    item.kind = Kind::Picture;
    item.rect = rect;
    item.image = std::move(image);
    return item;
}

Item Item::date(QRectF rect, TextStyle style) {
    // Date and page-number items start with empty text; only their rect and style are set here.
    Item item = label(rect, {}, std::move(style));
    item.kind = Kind::Date;
    return item;
}

Item Item::pageNumber(QRectF rect, TextStyle style) {
    Item item = label(rect, {}, std::move(style));
    item.kind = Kind::PageNumber;
    return item;
}

bool Report::setLabel(const QString& name, const QString& text) {
    bool found = false;
    // All four bands are searched and every matching label changes, not just the first; only Label
    // items are matched.
    for (Band* band : {&pageHeader, &columnHeader, &detail, &pageFooter}) {
        for (Item& item : band->items) {
            if (item.kind == Item::Kind::Label && item.name == name) {
                item.text = text;
                found = true;
            }
        }
    }
    return found;
}

}  // namespace report
