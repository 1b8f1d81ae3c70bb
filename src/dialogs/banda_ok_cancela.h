#pragma once

#include "platform/ui/toolbarband.h"

namespace ui {
class SpeedButton;
}

namespace dialogs {

/// The toolbar band of a dialog, its tool bar starting with the buttons `B_OK` "&OK" and
/// `B_Cancela` "&Cancela".
struct BandaOkCancela {
    ui::ToolbarBand banda;
    ui::SpeedButton* ok;
    ui::SpeedButton* cancela;
};

BandaOkCancela CriaBandaOkCancela(QWidget* dialogo);

}  // namespace dialogs
