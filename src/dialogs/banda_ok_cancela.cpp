/*
 * Builds a dialog's toolbar band and puts OK, then Cancela, on its tool bar, returning the band
 * and both buttons for the dialog to lay out and connect.
 */
#include "banda_ok_cancela.h"

#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"

namespace dialogs {

BandaOkCancela CriaBandaOkCancela(QWidget* dialogo) {
    BandaOkCancela criada{ui::buildToolbarBand(dialogo), nullptr, nullptr};
    ui::ToolBar* barra = criada.banda.toolBar;
    criada.ok =
        barra->addSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), false);
    criada.cancela = barra->addSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"),
                                           QString(), false);
    return criada;
}

}  // namespace dialogs
