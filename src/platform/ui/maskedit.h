#pragma once

#include "edit.h"

namespace ui {

/// A single-line edit with an input mask (Qt's mask syntax).
class MaskEdit : public Edit {
    Q_OBJECT
public:
    explicit MaskEdit(QWidget* parent = nullptr) : Edit(parent) {}

    void setEditMask(const QString& mask) { setInputMask(mask); }
    QString editMask() const { return inputMask(); }
};

}  // namespace ui
