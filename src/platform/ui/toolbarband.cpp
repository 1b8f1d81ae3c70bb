/*
 * Builds the coloured top band as a fixed-height panel that stacks a thin strip, the toolbar and a
 * bevel, and returns a pointer to each. All of them are Qt descendants of the panel, so they live
 * as long as it does.
 */
#include "toolbarband.h"

#include <QVBoxLayout>

#include "bevel.h"
#include "panel.h"
#include "toolbar.h"

namespace ui {

QColor bandColor() {
    return QColor(157, 157, 255);
}

ToolbarBand buildToolbarBand(QWidget* parent) {
    ToolbarBand band;
    band.panel = new Panel(QStringLiteral("Panel_ToolBar"), parent);
    band.panel->setColor(bandColor());
    band.panel->setFixedHeight(37);

    band.topStrip = new Panel(QStringLiteral("Panel_TopToolBar"), band.panel);
    band.topStrip->setColor(bandColor());
    band.topStrip->setFixedHeight(2);

    band.toolBar = new ToolBar(QStringLiteral("ToolBar1"), band.panel);
    band.toolBar->setFixedHeight(30);

    band.separator = new Panel(QStringLiteral("Panel_Separator_1"), band.toolBar);
    band.separator->setColor(Qt::white);
    band.separator->setFixedWidth(1);
    // Added before any button, so it stays at the toolbar's left end.
    band.toolBar->add(band.separator);

    band.bevel = new Bevel(QStringLiteral("Bevel_Panel"), band.panel);

    auto* layout = new QVBoxLayout(band.panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(band.topStrip);
    layout->addWidget(band.toolBar);
    // The stretch takes any spare height, which keeps the bevel at the panel's bottom.
    layout->addStretch(1);
    layout->addWidget(band.bevel);
    return band;
}

}  // namespace ui
