#pragma once

#include "datalineedit.h"

namespace ui {

/// The data-bound date edit of the older control set: a date typed as "dd/mm/yyyy".
class DBDateEdit : public DataLineEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr) : DataLineEdit(parent) {}

protected:
    FieldValidator::Chars charsFor(const data::Field*) const override {
        return FieldValidator::Chars::Date;
    }
};

}  // namespace ui
