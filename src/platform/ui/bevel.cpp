/*
 * Draws a fixed 3-pixel-high horizontal bevel across the widget's width: a dark palette line above
 * a light one on the bottom two rows.
 */
#include "bevel.h"

#include <QPainter>

namespace ui {

Bevel::Bevel(QWidget* parent) : QWidget(parent) {
    setFixedHeight(3);
}

Bevel::Bevel(const QString& name, QWidget* parent) : Bevel(parent) {
    setObjectName(name);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, width() - 1, bottom);
}

}  // namespace ui
