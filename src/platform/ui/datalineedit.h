#pragma once

#include <QLineEdit>

#include "databound.h"

#include "editcontrol.h"
#include "fieldvalidator.h"

namespace data {
class Field;
}

namespace ui {

/// A single-line edit bound to a field: it shows the field's text, follows the record, and writes
/// what the user typed into the field when the focus moves to another control (only when the
/// text was changed), with the field's validation. A value the field refuses is reported through
/// the exception hook and the focus returns to the edit; the exit handler runs only after the
/// value reached the field. Typing into a browsing query puts it into edit state first.
class DataLineEdit : public QLineEdit, public EditControl, public DataBound {
    Q_OBJECT
public:
    explicit DataLineEdit(QWidget* parent = nullptr);

    /// Letters typed turn into capitals.
    void setUpperCase(bool on);
    bool upperCase() const { return validator_->upperCase(); }

    QWidget* widget() const override { return const_cast<DataLineEdit*>(this); }
    void setReadOnly(bool on) override { QLineEdit::setReadOnly(on); }
    bool isReadOnly() const override { return QLineEdit::isReadOnly(); }
    /// Writes the typed text into the field when it was changed; throws when the field refuses
    /// it (the text and the pending change stay).
    void updateRecord() override;
    /// The most characters typed into a field that does not give its own size.
    void setMaxChars(int chars) {
        maxChars_ = chars;
        refresh();
    }

    /// Whether the text was typed since it was shown from or written to the field.
    bool isDataModified() const { return modified_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    /// What may be typed for a field of this class; the date and calculator edits narrow it.
    virtual FieldValidator::Chars charsFor(const data::Field* field) const;

private:
    void refresh();
    void userEdited();

    FieldValidator* validator_;
    int maxChars_ = 32767;
    bool modified_ = false;
    bool startingEdit_ = false;
    bool returning_ = false;
};

}  // namespace ui
