/*
 * Runs each of eleven edit control classes through the same read-only switch. Every kind is made
 * by a factory in kinds(), bound to fresh sources where it is data-aware, and placed between two
 * plain edits. Each is then reached through the EditControl interface to toggle read-only, tab
 * stop and colour. While read-only, Tab skips the control and keys change nothing; once editable,
 * Tab lands on it and the same keys change its content. Smaller tests check the order of enter and
 * exit handlers on focus moves and date parsing in CxDateEdit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/ui/cxdateedit.h"
#include "platform/ui/cxdbcalcedit.h"
#include "platform/ui/cxdbdateedit.h"
#include "platform/ui/dbcombobox.h"
#include "platform/ui/dbdateedit.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombobox.h"
#include "platform/ui/dbmemo.h"
#include "platform/ui/edit.h"
#include "platform/ui/editcontrol.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/memo.h"
#include "support/input.h"
#include "ui_fixture.h"

namespace {

// Data for the bound controls: a payment method and the list of NF-e payment means.
struct Sources {
    // A new Sources is built for each kind inside the loop, so each control starts on an unedited
    // query.
    uitest::BoundQuery methods{uitest::methodsSql()};
    uitest::BoundQuery means{
        {QStringLiteral("SELECT CODIGO, DESCRICAO FROM NORVA_FIN.V_MEIO_PAGAMENTO_NFE"),
         QStringLiteral("ORDER BY CODIGO")}};
};

// Returns QWidget*, so callers that need the concrete type cast back, as the DBComboBox entry
// does.
template <class T>
QWidget* bound(QWidget* parent, Sources& s, const char* field) {
    auto* control = new T(parent);
    control->setDataSource(&s.methods.source);
    control->setDataField(QString::fromLatin1(field));
    return control;
}

// The eleven edit classes that are switched between editable and read-only, each of its own.
struct Kind {
    const char* className;
    std::function<QWidget*(QWidget*, Sources&)> make;
};

const std::vector<Kind>& kinds() {
    // Built once on first call; each make function creates a new widget parented to p every time
    // it runs.
    static const std::vector<Kind> all = {
        {"ui::Edit", [](QWidget* p, Sources&) { return new ui::Edit(p); }},
        {"ui::DBEdit", [](QWidget* p, Sources& s) { return bound<ui::DBEdit>(p, s, "DESCRICAO"); }},
        {"ui::MaskEdit", [](QWidget* p, Sources&) { return new ui::MaskEdit(p); }},
        {"ui::Memo", [](QWidget* p, Sources&) { return new ui::Memo(p); }},
        {"ui::DBMemo", [](QWidget* p, Sources& s) { return bound<ui::DBMemo>(p, s, "DESCRICAO"); }},
        {"ui::CxDateEdit", [](QWidget* p, Sources&) { return new ui::CxDateEdit(p); }},
        {"ui::CxDBDateEdit",
         [](QWidget* p, Sources& s) { return bound<ui::CxDBDateEdit>(p, s, "DESCRICAO"); }},
        {"ui::DBLookupComboBox",
         [](QWidget* p, Sources& s) {
             // The lookup combo binds a different field and also needs a list source with key and
             // list fields, which bound<> does not set.
             auto* combo = new ui::DBLookupComboBox(p);
             combo->setDataSource(&s.methods.source);
             combo->setDataField(QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ"));
             combo->setListSource(&s.means.source);
             combo->setKeyField(QStringLiteral("CODIGO"));
             combo->setListField(QStringLiteral("DESCRICAO"));
             return combo;
         }},
        {"ui::DBDateEdit",
         [](QWidget* p, Sources& s) { return bound<ui::DBDateEdit>(p, s, "DESCRICAO"); }},
        {"ui::CxDBCalcEdit",
         [](QWidget* p, Sources& s) {
             return bound<ui::CxDBCalcEdit>(p, s, "CODIGO_FORMA_PAGAMENTO");
         }},
        {"ui::DBComboBox",
         [](QWidget* p, Sources& s) {
             auto* combo = bound<ui::DBComboBox>(p, s, "DESCRICAO");
             static_cast<ui::DBComboBox*>(combo)->setItems(
                 {QStringLiteral("Dinheiro"), QStringLiteral("Cheque")});
             return combo;
         }},
    };
    return all;
}

QString contentOf(QWidget* w) {
    // Tries the line edit base, then the plain text edit base, and otherwise reads the combo box's
    // current text.
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return line->text();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        return text->toPlainText();
    }
    return qobject_cast<QComboBox*>(w)->currentText();
}

class EditControls : public uitest::SuiteFixture {};

TEST_F(EditControls, ElevenClassesSwitchReadOnlyColourAndTabStop) {
    // One method row for the bound kinds, inserted once before the loop's queries open it.
    insertMethod(1, 10, QStringLiteral("Dinheiro"), 1);
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.className);
        Sources sources;
        sources.methods.query.open();
        sources.means.query.open();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        layout->addWidget(before);
        QWidget* w = kind.make(&window, sources);
        layout->addWidget(w);
        auto* after = new QLineEdit(&window);
        layout->addWidget(after);
        // qobject_cast also matches subclasses such as MaskEdit; setting "1" gives them shown text
        // to compare below.
        if (auto* edit = qobject_cast<ui::Edit*>(w)) {
            edit->setText(QStringLiteral("1"));
        }
        uitest::showActive(&window);
        // The meta-object's class name must equal the entry's name, which catches a factory that
        // builds a different class.
        EXPECT_STREQ(w->metaObject()->className(), kind.className);
        // EditControl is a second base next to QWidget, hence dynamic_cast; widget() must hand
        // back the very same object.
        auto* control = dynamic_cast<ui::EditControl*>(w);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->widget(), w);

        control->setReadOnly(true);
        control->setTabStop(false);
        control->setColor(ui::scrollBarColor());
        EXPECT_TRUE(control->isReadOnly());
        EXPECT_FALSE(control->tabStop());
        EXPECT_EQ(control->color(), QColor(200, 200, 200));
        // Tab passes the control by; a click-like focus still reaches it, and keys change nothing.
        before->setFocus(Qt::TabFocusReason);
        uitest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        // A mouse-reason focus still reaches a control that Tab skips.
        w->setFocus(Qt::MouseFocusReason);
        const QString shown = contentOf(w);
        // Home, Down and "9" together reach every kind: Down can change a combo's selection, and
        // "9" changes text in line edits and memos.
        const auto typeSome = [w] {
            uitest::keyClick(w, Qt::Key_Home);
            uitest::keyClick(w, Qt::Key_Down);
            uitest::keyClicks(w, QStringLiteral("9"));
        };
        typeSome();
        EXPECT_EQ(contentOf(w), shown);

        control->setReadOnly(false);
        control->setTabStop(true);
        control->setColor(ui::editableColor());
        EXPECT_FALSE(control->isReadOnly());
        EXPECT_EQ(control->color(), QColor(Qt::white));
        before->setFocus(Qt::TabFocusReason);
        uitest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w);
        typeSome();
        // After the switch back, the same keys must change what the control shows.
        EXPECT_NE(contentOf(w), shown);
    }
}

TEST(EditControl, EnterAndExitHandlersRunOnMovesBetweenControls) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new ui::Edit(&window);
    auto* combo = new ui::DBComboBox(&window);
    layout->addWidget(edit);
    layout->addWidget(combo);
    uitest::showActive(&window);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QStringList seen;
    edit->onEnter = [&](QWidget*) { seen << QStringLiteral("enter edit"); };
    edit->onExit = [&](QWidget*) { seen << QStringLiteral("exit edit"); };
    combo->onEnter = [&](QWidget*) { seen << QStringLiteral("enter combo"); };
    combo->onExit = [&](QWidget*) { seen << QStringLiteral("exit combo"); };
    // Tab then Backtab give exit edit, enter combo, exit combo, enter edit, in that order.
    uitest::keyClick(edit, Qt::Key_Tab);
    uitest::keyClick(combo, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("exit edit"), QStringLiteral("enter combo"),
                                 QStringLiteral("exit combo"), QStringLiteral("enter edit")}));
    // Another window taking the focus is no exit.
    QWidget popup;
    // Activating another window and then this one again moves no focus between the two controls,
    // so no handler runs and seen stays at 4.
    uitest::showActive(&popup);
    uitest::showActive(&window);
    EXPECT_EQ(seen.size(), 4);
}

TEST(EditControl, DateEditReadsAndShowsADate) {
    ui::CxDateEdit edit;
    // Dates are shown as day/month/year; 29/02/2024 is valid, while 31/02/2024 parses to an
    // invalid QDate.
    edit.setDate(QDate(2024, 2, 29));
    EXPECT_EQ(edit.text(), QStringLiteral("29/02/2024"));
    edit.setText(QStringLiteral("31/02/2024"));
    EXPECT_FALSE(edit.date().isValid());
}

}  // namespace
