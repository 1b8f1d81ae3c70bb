#pragma once

#include <QCheckBox>

#include "databound.h"

namespace ui {

/// A check box bound to a field: ticked when the field holds the checked value, and a click
/// writes the checked or unchecked value into the field at once.
class DBCheckBox : public QCheckBox, public DataBound {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);

    /// The values written for ticked and unticked ("True" and "False" unless set).
    void setValues(const QString& checked, const QString& unchecked);
    const QString& valueChecked() const { return checked_; }
    const QString& valueUnchecked() const { return unchecked_; }

private:
    void refresh();
    void toggledByUser(bool on);

    QString checked_ = QStringLiteral("True");
    QString unchecked_ = QStringLiteral("False");
};

}  // namespace ui
