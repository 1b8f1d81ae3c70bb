/*
 * Shows and reads a date as dd/MM/yyyy text in an edit not bound to data, with a validator that
 * admits only date characters.
 */
#include "cxdateedit.h"

#include "fieldvalidator.h"

namespace ui {
namespace {
QString dateFormat() {
    return QStringLiteral("dd/MM/yyyy");
}
}  // namespace

CxDateEdit::CxDateEdit(QWidget* parent) : Edit(parent) {
    auto* chars = new FieldValidator(this);
    chars->setChars(FieldValidator::Chars::Date);
    setValidator(chars);
}

QDate CxDateEdit::date() const {
    // Surrounding blanks are dropped first; text that does not match the format gives an invalid
    // date.
    return QDate::fromString(text().trimmed(), dateFormat());
}

void CxDateEdit::setDate(const QDate& date) {
    // An invalid date clears the text.
    setText(date.isValid() ? date.toString(dateFormat()) : QString());
}

}  // namespace ui
