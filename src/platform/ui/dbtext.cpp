#include "dbtext.h"

#include "fielddatalink.h"
#include "platform/data/field.h"

namespace ui {

DBText::DBText(QWidget* parent) : QLabel(parent), DataBound(this, [this] { refresh(); }) {
    setTextFormat(Qt::PlainText);
}

void DBText::refresh() {
    const data::Field* f = field();
    setText(f != nullptr ? f->asString() : QString());
}

}  // namespace ui
