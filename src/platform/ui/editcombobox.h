#pragma once

#include <QComboBox>

#include "editcontrol.h"

namespace ui {

/// A combo box that can be read-only: it then shows its value but neither opens its list nor
/// takes keys or wheel turns that would change it.
class EditComboBox : public QComboBox, public EditControl {
    Q_OBJECT
public:
    explicit EditComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    QWidget* widget() const override { return const_cast<EditComboBox*>(this); }
    void setReadOnly(bool on) override;
    bool isReadOnly() const override { return readOnly_; }

    void showPopup() override;
    void hidePopup() override;

signals:
    /// The list closed.
    void closeUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool readOnly_ = false;
};

}  // namespace ui
