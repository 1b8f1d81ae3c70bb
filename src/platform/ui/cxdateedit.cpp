#include "cxdateedit.h"

#include "fieldvalidator.h"

namespace ui {
namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");
}

CxDateEdit::CxDateEdit(QWidget* parent) : Edit(parent) {
    auto* chars = new FieldValidator(this);
    chars->setChars(FieldValidator::Chars::Date);
    setValidator(chars);
}

QDate CxDateEdit::date() const {
    return QDate::fromString(text().trimmed(), kFormat);
}

void CxDateEdit::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(kFormat) : QString());
}

}  // namespace ui
