#pragma once

#include <QColor>

class QWidget;

namespace ui {

class Bevel;
class Panel;
class ToolBar;

/// The band across the top of every window: a coloured panel holding a 2-pixel strip, the white
/// toolbar and a bevel line at the bottom.
struct ToolbarBand {
    Panel* panel = nullptr;      // Panel_ToolBar, 37 px
    Panel* topStrip = nullptr;   // Panel_TopToolBar, 2 px
    ToolBar* toolBar = nullptr;  // ToolBar1, 30 px, white
    Panel* separator = nullptr;  // Panel_Separator_1, 1 px at the toolbar's left end
    Bevel* bevel = nullptr;      // Bevel_Panel, 3 px at the bottom
};

/// Red 157, green 157, blue 255.
QColor bandColor();

/// Builds the band as children of `parent`; the caller puts `panel` at the top of its layout.
ToolbarBand buildToolbarBand(QWidget* parent);

}  // namespace ui
