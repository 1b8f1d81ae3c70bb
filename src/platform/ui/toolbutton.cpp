/*
 * An 8-pixel-wide gap widget; only the Divider style paints anything.
 */
#include "toolbutton.h"

#include <QPainter>

namespace ui {

ToolButton::ToolButton(const QString& name, Style style, QWidget* parent)
    : QWidget(parent), style_(style) {
    setObjectName(name);
    setFixedWidth(8);
}

void ToolButton::paintEvent(QPaintEvent*) {
    if (style_ != Style::Divider) {
        return;
    }
    QPainter painter(this);
    // For width 8, x is 3: a dark line at 3 and a light one at 4 give the etched look.
    const int x = width() / 2 - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(x, 2, x, height() - 3);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(x + 1, 2, x + 1, height() - 3);
}

}  // namespace ui
