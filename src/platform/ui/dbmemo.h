#pragma once

#include <QPlainTextEdit>

#include "databound.h"

#include "editcontrol.h"

namespace ui {

/// A multi-line text bound to a field; like the data-bound edit it writes what was typed when
/// the focus moves to another control.
class DBMemo : public QPlainTextEdit, public EditControl, public DataBound {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    QWidget* widget() const override { return const_cast<DBMemo*>(this); }
    void setReadOnly(bool on) override { QPlainTextEdit::setReadOnly(on); }
    bool isReadOnly() const override { return QPlainTextEdit::isReadOnly(); }
    void updateRecord() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();

    bool modified_ = false;
    bool refreshing_ = false;
    bool startingEdit_ = false;
};

}  // namespace ui
