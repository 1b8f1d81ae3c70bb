/*
 * Describes a table view's look as pairs of background and text colours plus a content font,
 * offers one built-in sheet, and copies the parts a QTableView can show into the view's palette
 * and header style sheets. A sheet is plain data, so one sheet can be copied into many views;
 * applyTo only writes to the view and never reads anything back.
 */
#include "tableviewstyle.h"

#include <QHeaderView>
#include <QTableView>

namespace ui {

namespace {

// Formats the colour as "#rrggbb" for the style sheet text; for example, QColor(222, 222, 188)
// gives "#dedebc".
QString rgb(const QColor& color) {
    return color.name(QColor::HexRgb);
}

}  // namespace

TableViewStyleSheet TableViewStyleSheet::windowsStandard() {
    TableViewStyleSheet sheet;
    sheet.contentFont = QFont(QStringLiteral("Verdana"), 8);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor navy(10, 36, 106);
    const QColor face(212, 208, 200);
    sheet.content = {white, black};
    sheet.contentEven = {QColor(241, 240, 237), black};
    sheet.selection = {navy, white};
    sheet.inactive = {navy, white};
    // The header's text colour is left invalid, so the view keeps its own.
    sheet.header = {QColor(222, 222, 188), QColor()};
    sheet.footer = {face, black};
    sheet.indicator = {face, black};
    sheet.group = {QColor(Qt::gray), face};
    sheet.groupByBox = {QColor(58, 110, 165), white};
    sheet.preview = {white, navy};
    return sheet;
}

void TableViewStyleSheet::applyTo(QTableView& view) const {
    view.setFont(contentFont);
    QPalette palette = view.palette();
    // The Disabled group stays as the view had it; Active and Inactive differ only in the
    // highlight pair.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const Style& chosen = group == QPalette::Active ? selection : inactive;
        palette.setColor(group, QPalette::Base, content.color);
        palette.setColor(group, QPalette::Text, content.textColor);
        palette.setColor(group, QPalette::AlternateBase, contentEven.color);
        palette.setColor(group, QPalette::Highlight, chosen.color);
        palette.setColor(group, QPalette::HighlightedText, chosen.textColor);
    }
    view.setPalette(palette);
    // Without this, AlternateBase, the even-row colour, is never drawn.
    view.setAlternatingRowColors(true);
    // A style sheet draws the sections itself, so it gives them their lines too.
    const QString css = QStringLiteral(
                            "QHeaderView::section { border: 0px; border-right: 1px solid #a0a0a0;"
                            " border-bottom: 1px solid #a0a0a0; padding: 2px; }"
                            "QHeaderView::section:horizontal { background-color: %1; }"
                            "QHeaderView::section:vertical { background-color: %2; color: %3; }")
                            .arg(rgb(header.color), rgb(indicator.color), rgb(indicator.textColor));
    view.horizontalHeader()->setStyleSheet(css);
    view.verticalHeader()->setStyleSheet(css);
}

}  // namespace ui
