#pragma once

#include "band_form.h"

/// The bare window template: the coloured band with its toolbar across the top and the work
/// area below. Layout only.
class TF_Global_Form5 : public framework::BandForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

protected:
    void applyTexts() override;
};
