#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "common/habilita_edicao.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbmemo.h"
#include "platform/ui/edit.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/memo.h"

namespace {

// A control of a class derived from one of the eleven: HabilitaEdicao leaves it alone.
class DerivedEdit : public ui::DBEdit {
    Q_OBJECT
};

template <class T>
void expectState(T& control, bool readOnly, bool tabStop, const QColor& color, const char* what) {
    EXPECT_EQ(control.isReadOnly(), readOnly) << what;
    EXPECT_EQ(control.tabStop(), tabStop) << what;
    EXPECT_EQ(control.color(), color) << what;
}

TEST(HabilitaEdicao, SwitchesTheExactClassesOnly) {
    ui::Edit edit;
    ui::Memo memo;
    HabilitaEdicao(&edit, false);
    HabilitaEdicao(&memo, false);
    expectState(edit, true, false, ui::scrollBarColor(), "edit read-only");
    expectState(memo, true, true, ui::scrollBarColor(), "memo keeps its tab stop");
    HabilitaEdicao(&edit, true);
    expectState(edit, false, true, ui::editableColor(), "edit editable");

    DerivedEdit derived;
    const QColor before = derived.color();
    HabilitaEdicao(&derived, false);
    expectState(derived, false, true, before, "a subclass stays as it was");

    // MaskEdit derives from Edit in our layer but stands for a class of its own.
    ui::MaskEdit mask;
    HabilitaEdicao(&mask, false);
    EXPECT_TRUE(mask.isReadOnly());
}

TEST(HabilitaEdicao, LeavesTheEnabledStateWhenLocking) {
    ui::Edit edit;
    edit.setEnabled(false);
    HabilitaEdicao(&edit, false);
    EXPECT_FALSE(edit.isEnabled());
    HabilitaEdicao(&edit, true);
    EXPECT_TRUE(edit.isEnabled());
    QWidget other;
    HabilitaEdicao(&other, false);  // no edit control at all: nothing happens
    EXPECT_TRUE(other.isEnabled());
}

}  // namespace

#include "habilita_edicao_test.moc"
