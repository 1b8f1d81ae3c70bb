/*
 * Joins QLineEdit to EditControl: the read-only flag and widget map onto the line edit. It is not
 * bound, so updateRecord keeps its empty default.
 */
#pragma once

#include <QLineEdit>

#include "editcontrol.h"

namespace ui {

/// A plain single-line edit.
class Edit : public QLineEdit, public EditControl {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // widget() is const but must return a mutable pointer.
    QWidget* widget() const override { return const_cast<Edit*>(this); }
    void setReadOnly(bool on) override { QLineEdit::setReadOnly(on); }
    bool isReadOnly() const override { return QLineEdit::isReadOnly(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace ui
