#pragma once

#include "datalineedit.h"

namespace ui {

/// The data-bound edit.
class DBEdit : public DataLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr) : DataLineEdit(parent) {}
};

}  // namespace ui
