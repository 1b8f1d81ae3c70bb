#pragma once

#include "datalineedit.h"

namespace ui {

/// The data-bound calculator edit of the grid's editor set: a number.
class CxDBCalcEdit : public DataLineEdit {
    Q_OBJECT
public:
    explicit CxDBCalcEdit(QWidget* parent = nullptr) : DataLineEdit(parent) {
        setAlignment(Qt::AlignRight);
    }

protected:
    FieldValidator::Chars charsFor(const data::Field*) const override {
        return FieldValidator::Chars::Number;
    }
};

}  // namespace ui
