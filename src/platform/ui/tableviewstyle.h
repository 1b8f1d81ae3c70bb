#pragma once

#include <QColor>
#include <QFont>

class QTableView;

namespace ui {

/// One style: a background and a text colour; an invalid colour keeps the view's own.
struct Style {
    QColor color;
    QColor textColor;
};

/// A table view's styles, kept in a repository and copied into views when a screen is made.
struct TableViewStyleSheet {
    QFont contentFont;
    Style content;
    Style contentEven;
    Style selection;
    Style inactive;
    Style header;
    Style footer;
    Style indicator;
    Style group;
    Style groupByBox;
    Style preview;

    /// The suite's default sheet, "Windows Standard".
    static TableViewStyleSheet windowsStandard();
    /// Copies the styles a classic table view can show: content, even rows, selection (active
    /// and inactive), header and row indicator.
    void applyTo(QTableView& view) const;
};

}  // namespace ui
