/*
 * Builds the toolbar band and stacks it above the client area in the form's layout, with the
 * client area taking all spare height. wrapBand can later put a holder in the band's place and
 * carry the band inside it, top-aligned.
 */
#include "band_form.h"

#include <QVBoxLayout>

#include "platform/ui/panel.h"
#include "platform/ui/toolbarband.h"

namespace framework {

BandForm::BandForm(QWidget* parent) : Form(parent) {
    const ui::ToolbarBand band = ui::buildToolbarBand(this);
    Panel_ToolBar = band.panel;
    Panel_TopToolBar = band.topStrip;
    ToolBar1 = band.toolBar;
    Panel_Separator_1 = band.separator;
    Bevel_Panel = band.bevel;
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    formLayout()->addWidget(Panel_ToolBar);
    formLayout()->addWidget(client_, 1);
}

void BandForm::wrapBand(QWidget* holder) {
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // replaceWidget hands back the layout item it removed; deleting that frees only the item, and
    // the band widget is re-added to the holder below.
    delete formLayout()->replaceWidget(Panel_ToolBar, holder);
    layout->addWidget(Panel_ToolBar);
    layout->addStretch(1);
}

}  // namespace framework
