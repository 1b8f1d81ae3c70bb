#pragma once

#include "C_Global_Form5.h"

namespace ui {
class MenuItem;
class PopupMenu;
class SpeedButton;
}  // namespace ui

/// A single stand-alone window: the template with the close command (button, menu item and
/// Escape) and Enter moving to the next control.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu3;
    ui::MenuItem* Sair1;

protected:
    virtual void B_SairClick();
    void applyTexts() override;
};
