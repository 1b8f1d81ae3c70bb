#pragma once

#include <QPlainTextEdit>

#include "editcontrol.h"

namespace data {
class DataSource;
class Field;
}  // namespace data

namespace ui {

class FieldDataLink;

/// A multi-line text bound to a field; like the data-bound edit it writes what was typed when
/// the focus moves to another control.
class DBMemo : public QPlainTextEdit, public EditControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const;
    void setDataField(const QString& name);
    const QString& dataField() const;
    data::Field* field() const;

    QWidget* widget() const override { return const_cast<DBMemo*>(this); }
    void setReadOnly(bool on) override { QPlainTextEdit::setReadOnly(on); }
    bool isReadOnly() const override { return QPlainTextEdit::isReadOnly(); }
    void updateRecord() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();

    FieldDataLink* link_;
    bool modified_ = false;
    bool refreshing_ = false;
    bool startingEdit_ = false;
};

}  // namespace ui
