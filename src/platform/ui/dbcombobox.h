#pragma once

#include <QPointer>

#include "databound.h"

#include "editcombobox.h"

class QLineEdit;

namespace ui {

/// A combo box bound to a text field: it stores the chosen or typed text. Choosing from the list
/// writes at once; typed text is written when the focus moves to another control.
class DBComboBox : public EditComboBox, public DataBound {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    /// Editable (the default) lets the user type a text that is not in the list.
    void setTextEditable(bool on);
    /// Items are kept in alphabetical order.
    void setSorted(bool on);
    void setItems(const QStringList& items);

    void updateRecord() override;

signals:
    /// The user changed the value.
    void changed();

private:
    void refresh();
    void chosen(int index);
    void typed();

    QPointer<QLineEdit> watched_;
    bool sorted_ = false;
    bool modified_ = false;
    bool refreshing_ = false;
};

}  // namespace ui
