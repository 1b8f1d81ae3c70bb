#pragma once

#include <QLabel>

#include "databound.h"

namespace ui {

/// A label that shows a field's text and follows the record.
class DBText : public QLabel, public DataBound {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

    /// Shown while the field is empty; never written into the field.
    void setPlaceholder(const QString& text);

private:
    void refresh();

    QString placeholder_;
};

}  // namespace ui
