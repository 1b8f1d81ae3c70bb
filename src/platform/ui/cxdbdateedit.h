#pragma once

#include "datalineedit.h"

namespace ui {

/// The data-bound date edit of the grid's editor set: a date typed as "dd/mm/yyyy".
class CxDBDateEdit : public DataLineEdit {
    Q_OBJECT
public:
    explicit CxDBDateEdit(QWidget* parent = nullptr) : DataLineEdit(parent) {}

protected:
    FieldValidator::Chars charsFor(const data::Field*) const override {
        return FieldValidator::Chars::Date;
    }
};

}  // namespace ui
