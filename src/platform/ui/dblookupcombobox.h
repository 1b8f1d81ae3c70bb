#pragma once

#include <QPointer>
#include <QVariant>

#include "databound.h"

#include "editcombobox.h"
#include "platform/data/datasource.h"

namespace ui {

/// A drop-down list bound to a field that stores a key: the list comes from another data
/// source (its key field and the field it shows), and choosing an item writes the item's key
/// into the field at once. The shown item follows the field's value.
class DBLookupComboBox : public EditComboBox, public DataBound {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    void setListSource(data::DataSource* source);
    data::DataSource* listSource() const { return listSource_; }
    void setKeyField(const QString& name);
    const QString& keyField() const { return keyField_; }
    void setListField(const QString& name);
    const QString& listField() const { return listField_; }

    /// The key of the shown item; null when none is shown.
    QVariant keyValue() const;

signals:
    /// The user chose an item (its key is in the field by now).
    void changed();

private:
    void reloadList();
    void refresh();
    void chosen(int index);

    QPointer<data::DataSource> listSource_;
    QString keyField_;
    QString listField_;
    bool refreshing_ = false;
};

}  // namespace ui
