#pragma once

#include "form.h"
#include "platform/ui/toolbarband.h"

class QWidget;

/// The bare window template: the coloured band with its toolbar across the top and the work
/// area below. Layout only.
class TF_Global_Form5 : public framework::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Panel* Panel_Separator_1;
    ui::Bevel* Bevel_Panel;

    /// Where a window puts its controls, below the band.
    QWidget* clientArea() const { return client_; }

protected:
    void applyTexts() override;

private:
    QWidget* client_;
};
