/*
 * Switches a widget between editable and read-only, but only when its class is exactly one of
 * eleven edit classes; any other widget, subclasses included, is left untouched. Going editable
 * also enables the widget. Going read-only leaves the enabled state unchanged and keeps the tab
 * stop for the two memo classes only.
 */
#include <QWidget>

#include "habilita_edicao.h"
#include "platform/ui/cxdateedit.h"
#include "platform/ui/cxdbcalcedit.h"
#include "platform/ui/cxdbdateedit.h"
#include "platform/ui/dbcombobox.h"
#include "platform/ui/dbdateedit.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombobox.h"
#include "platform/ui/dbmemo.h"
#include "platform/ui/edit.h"
#include "platform/ui/exact_class.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/memo.h"

namespace {

// The edit control behind the widget when its class is exactly one of the eleven; null for any
// other class, subclasses included.
ui::EditControl* exactEditControl(QWidget* w) {
    using namespace ui;
    // The test is for the exact class, so a subclass of Edit falls through every branch and gets
    // null.
    if (isExactly<Edit>(w))
        return static_cast<Edit*>(w);
    if (isExactly<DBEdit>(w))
        return static_cast<DBEdit*>(w);
    if (isExactly<MaskEdit>(w))
        return static_cast<MaskEdit*>(w);
    if (isExactly<Memo>(w))
        return static_cast<Memo*>(w);
    if (isExactly<DBMemo>(w))
        return static_cast<DBMemo*>(w);
    if (isExactly<CxDateEdit>(w))
        return static_cast<CxDateEdit*>(w);
    if (isExactly<CxDBDateEdit>(w))
        return static_cast<CxDBDateEdit*>(w);
    if (isExactly<DBLookupComboBox>(w))
        return static_cast<DBLookupComboBox*>(w);
    if (isExactly<DBDateEdit>(w))
        return static_cast<DBDateEdit*>(w);
    if (isExactly<CxDBCalcEdit>(w))
        return static_cast<CxDBCalcEdit*>(w);
    if (isExactly<DBComboBox>(w))
        return static_cast<DBComboBox*>(w);
    return nullptr;
}

bool isMemo(const QWidget* w) {
    return ui::isExactly<ui::Memo>(w) || ui::isExactly<ui::DBMemo>(w);
}

}  // namespace

void HabilitaEdicao(QWidget* controle, bool editavel) {
    ui::EditControl* control = exactEditControl(controle);
    if (control == nullptr) {
        return;
    }
    if (editavel) {
        // Only the editable branch touches `setEnabled`, so a disabled control becomes usable
        // again. A read-only switch never disables a control.
        controle->setEnabled(true);
        control->setReadOnly(false);
        control->setTabStop(true);
        control->setColor(ui::editableColor());
    } else {
        control->setReadOnly(true);
        control->setTabStop(isMemo(controle));
        control->setColor(ui::scrollBarColor());
    }
}
