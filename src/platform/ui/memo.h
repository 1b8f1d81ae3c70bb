#pragma once

#include <QPlainTextEdit>

#include "editcontrol.h"

namespace ui {

/// A plain multi-line text: Enter breaks the line, Tab moves to the next control.
class Memo : public QPlainTextEdit, public EditControl {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    QWidget* widget() const override { return const_cast<Memo*>(this); }
    void setReadOnly(bool on) override { QPlainTextEdit::setReadOnly(on); }
    bool isReadOnly() const override { return QPlainTextEdit::isReadOnly(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace ui
