#pragma once

#include "form.h"

namespace ui {
class Bevel;
class Panel;
class ToolBar;
}  // namespace ui

namespace framework {

/// A window with the coloured toolbar band across the top and the work area below it: the look
/// that the template, the list screens and the detail screens share.
class BandForm : public Form {
    Q_OBJECT
public:
    explicit BandForm(QWidget* parent = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Panel* Panel_Separator_1;
    ui::Bevel* Bevel_Panel;

    /// Where a window puts its controls, below the band.
    QWidget* clientArea() const { return client_; }

protected:
    /// Moves the band into `holder` (top-aligned) and puts `holder` where the band was.
    void wrapBand(QWidget* holder);

private:
    QWidget* client_;
};

}  // namespace framework
