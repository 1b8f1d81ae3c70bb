/*
 * Sizes the bare template to a 398 by 210 pixel work area below the toolbar band, draws window
 * text white and sets a placeholder title.
 */
#include "C_Global_Form5.h"

#include "platform/ui/panel.h"

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : framework::BandForm(parent) {
    setObjectName(QStringLiteral("TF_Global_Form5"));
    resize(398, 210 + Panel_ToolBar->height());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    TF_Global_Form5::applyTexts();
}

void TF_Global_Form5::applyTexts() {
    setWindowTitle(tr("<Inserir um Título>"));
}
