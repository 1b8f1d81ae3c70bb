#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

#include "databound.h"

class QButtonGroup;
class QRadioButton;
class QGridLayout;

namespace ui {

/// A group of radio buttons bound to a field: each item has a caption and the value it stands
/// for; the item whose value the field holds is selected, and clicking an item writes its value
/// into the field at once.
class DBRadioGroup : public QGroupBox, public DataBound {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent = nullptr);

    /// The items in order; without values an item stands for its caption.
    void setItems(const QStringList& captions, const QStringList& values = {});
    const QStringList& captions() const { return captions_; }
    const QStringList& values() const { return values_; }
    /// Items are laid out in this many columns, row by row.
    void setColumns(int columns);
    int columns() const { return columns_; }

    /// The buttons, in item order.
    const QList<QRadioButton*>& buttons() const { return buttons_; }
    /// The selected item, -1 when none.
    int itemIndex() const { return index_; }

signals:
    /// The selected item changed, by a click or by the field.
    void changed();

private:
    void rebuild();
    void refresh();
    void select(int index);
    void clicked(int index);

    QGridLayout* layout_;
    QButtonGroup* group_;
    QStringList captions_;
    QStringList values_;
    QList<QRadioButton*> buttons_;
    int columns_ = 1;
    int index_ = -1;
};

}  // namespace ui
