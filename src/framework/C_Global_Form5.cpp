#include "C_Global_Form5.h"

#include <QVBoxLayout>

#include "platform/ui/bevel.h"
#include "platform/ui/panel.h"
#include "platform/ui/toolbar.h"

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : framework::Form(parent) {
    setObjectName(QStringLiteral("TF_Global_Form5"));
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
    resize(398, 210 + Panel_ToolBar->height());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    TF_Global_Form5::applyTexts();
}

void TF_Global_Form5::applyTexts() {
    setWindowTitle(tr("<Inserir um Título>"));
}
