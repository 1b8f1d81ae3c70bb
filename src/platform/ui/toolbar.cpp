/*
 * Lays widgets out left to right in a row with no margins or gaps, on a white background, with a
 * trailing stretch that keeps them packed at the left. The add methods create the button or gap,
 * parent it to the bar and append it.
 */
#include "toolbar.h"

#include <QHBoxLayout>

#include "speedbutton.h"
#include "toolbutton.h"

namespace ui {

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // This stretch stays the layout's last item, and add relies on that: with two widgets added,
    // count() is 3, so the next widget goes in at index 2.
    layout_->addStretch(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

ToolBar::ToolBar(const QString& name, QWidget* parent) : ToolBar(parent) {
    setObjectName(name);
}

void ToolBar::add(QWidget* widget) {
    widget->setParent(this);
    layout_->insertWidget(layout_->count() - 1, widget);  // before the closing stretch
}

SpeedButton* ToolBar::addSpeedButton(const QString& name, QAction* command, const QString& hint,
                                     bool showHint) {
    auto* button = new SpeedButton(this);
    button->setObjectName(name);
    // This replaces the action the constructor gave the button, and that action is deleted because
    // the button is its parent.
    button->setCommand(command);
    button->setHint(hint, showHint);
    add(button);
    return button;
}

SpeedButton* ToolBar::addSpeedButton(const QString& name, const QString& caption,
                                     const QString& hint, bool showHint) {
    auto* button = new SpeedButton(name, caption, this);
    button->setHint(hint, showHint);
    add(button);
    return button;
}

ToolButton* ToolBar::addSeparator(const QString& name) {
    auto* gap = new ToolButton(name, ToolButton::Style::Separator, this);
    add(gap);
    return gap;
}

ToolButton* ToolBar::addDivider(const QString& name) {
    auto* gap = new ToolButton(name, ToolButton::Style::Divider, this);
    add(gap);
    return gap;
}

}  // namespace ui
