#pragma once

#include <QDate>

#include "edit.h"

namespace ui {

/// The date edit of the grid's editor set, not bound to data: a date typed as "dd/mm/yyyy".
class CxDateEdit : public Edit {
    Q_OBJECT
public:
    explicit CxDateEdit(QWidget* parent = nullptr);

    /// Null when the text is empty or no date.
    QDate date() const;
    void setDate(const QDate& date);
};

}  // namespace ui
