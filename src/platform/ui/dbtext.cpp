/*
 * Shows a bound field's text in a plain-text label. The placeholder appears only when a field is
 * bound and its text is empty.
 */
#include "dbtext.h"

#include "fielddatalink.h"
#include "platform/data/field.h"

namespace ui {

DBText::DBText(QWidget* parent) : QLabel(parent), DataBound(this, [this] { refresh(); }) {
    // Markup in a field's text is shown literally.
    setTextFormat(Qt::PlainText);
}

void DBText::setPlaceholder(const QString& text) {
    placeholder_ = text;
    refresh();
}

void DBText::refresh() {
    const data::Field* f = field();
    const QString value = f != nullptr ? f->asString() : QString();
    // With no field bound, the label is blank, not the placeholder.
    setText(value.isEmpty() && f != nullptr ? placeholder_ : value);
}

}  // namespace ui
