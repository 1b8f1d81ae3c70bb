/*
 * Keeps the colour in the palette's Window role, which autoFillBackground paints, so setColor and
 * color write and read the same entry.
 */
#include "panel.h"

namespace ui {

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

Panel::Panel(const QString& name, QWidget* parent) : Panel(parent) {
    setObjectName(name);
}

void Panel::setColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

QColor Panel::color() const {
    return palette().color(QPalette::Window);
}

}  // namespace ui
