/*
 * Exercises the data-aware controls against an open query of three payment methods. Each control
 * is bound by data source and field name, shows the current record's value and follows the cursor.
 * Edits, typed combo text and the memo write back when the focus leaves; the radio group, check
 * box and combo selections write at once. The DataAware fixture inserts the rows, opens the query
 * and lays the controls out in the order they are bound. addOther must come last, because it adds
 * the plain edit the focus moves to and shows the window. Write errors are expected to reach
 * HookRecorder while the focus stays put.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "platform/data/error.h"
#include "platform/data/field.h"
#include "platform/ui/dbcheckbox.h"
#include "platform/ui/dbcombobox.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombobox.h"
#include "platform/ui/dbmemo.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/dbradiogroup.h"
#include "platform/ui/dbtext.h"
#include "platform/ui/exception_guard.h"
#include "support/input.h"
#include "ui_fixture.h"

namespace {

using uitest::BoundQuery;
using uitest::HookRecorder;

// Three payment methods on a window with data-bound controls and a plain edit after them.
class DataAware : public uitest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        // The rows are inserted before the query is opened, so the query starts on the first of
        // them, Dinheiro with code 10.
        insertMethod(1, 10, QStringLiteral("Dinheiro"), 1);
        insertMethod(2, 20, QStringLiteral("Cheque"), 2);
        insertMethod(3, 30, QStringLiteral("Cartão"), 3);
        methods_ = std::make_unique<BoundQuery>(uitest::methodsSql());
        methods_->query.open();
        layout_ = new QVBoxLayout(&window_);
    }

    template <class Control>
    Control* bind(const char* field) {
        // Each control is parented to the window and appended to the layout, so controls appear,
        // and by Qt's default take the tab order, in the order they are bound.
        auto* control = new Control(&window_);
        control->setDataSource(&methods_->source);
        control->setDataField(QString::fromLatin1(field));
        layout_->addWidget(control);
        return control;
    }

    // A plain edit to move the focus to; call after binding the controls, so it comes last.
    QLineEdit* addOther() {
        other_ = new QLineEdit(&window_);
        layout_->addWidget(other_);
        uitest::showActive(&window_);
        return other_;
    }

    data::Query& query() { return methods_->query; }
    QVariant value(const char* field) {
        return query().fieldByName(QString::fromLatin1(field)).value();
    }

    void typeInto(QWidget* control, const QString& text) {
        // The control is focused with the tab reason, everything is selected with Ctrl+A and the
        // text is then typed, so it replaces the shown value instead of adding to it.
        control->setFocus(Qt::TabFocusReason);
        uitest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        uitest::keyClicks(control, text);
    }

    // Declared before window_, so it is destroyed after it: the controls bound to methods_->source
    // go away with the window before the source does.
    std::unique_ptr<BoundQuery> methods_;
    QWidget window_;
    QVBoxLayout* layout_ = nullptr;
    QLineEdit* other_ = nullptr;
};

TEST_F(DataAware, EditAndTextShowTheFieldAndFollowTheRecord) {
    auto* edit = bind<ui::DBEdit>("DESCRICAO");
    auto* text = bind<ui::DBText>("CODIGO_FORMA_PAGAMENTO");
    EXPECT_EQ(edit->text(), QStringLiteral("Dinheiro"));
    EXPECT_EQ(text->text(), QStringLiteral("10"));
    query().next();
    EXPECT_EQ(edit->text(), QStringLiteral("Cheque"));
    EXPECT_EQ(text->text(), QStringLiteral("20"));
    EXPECT_EQ(edit->maxLength(), 60);  // VARCHAR2(60)
    // Closing the query empties both controls instead of leaving the last record's values.
    query().close();
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(text->text(), QString());
}

TEST_F(DataAware, EditWritesWhenTheFocusLeavesAndOnlyWhenChanged) {
    auto* edit = bind<ui::DBEdit>("DESCRICAO");
    QLineEdit* other = addOther();
    edit->setFocus(Qt::TabFocusReason);
    // Tabbing through without typing leaves the query in Browse, because unchanged text writes
    // nothing.
    uitest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(query().state(), data::Query::State::Browse) << "nothing typed, nothing written";

    typeInto(edit, QStringLiteral("Vale"));
    EXPECT_EQ(query().state(), data::Query::State::Edit) << "typing starts the edit";
    EXPECT_EQ(value("DESCRICAO"), QStringLiteral("Dinheiro")) << "not before the focus leaves";
    uitest::keyClick(edit, Qt::Key_Tab);
    // Once the Tab moves the focus, the typed text is in the field and the edit shows it
    // unchanged.
    EXPECT_EQ(value("DESCRICAO"), QStringLiteral("Vale"));
    EXPECT_EQ(edit->text(), QStringLiteral("Vale"));
}

TEST_F(DataAware, NumericFieldRefusesLetters) {
    auto* code = bind<ui::DBEdit>("CODIGO_FORMA_PAGAMENTO");
    addOther();
    // Letters are dropped as they are typed into the numeric field: "12a3,5" shows as "123,5" with
    // the comma as the decimal separator. The field then stores 123.5 and the edit shows it back
    // as "123.5".
    typeInto(code, QStringLiteral("12a3,5"));
    EXPECT_EQ(code->text(), QStringLiteral("123,5"));
    uitest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(value("CODIGO_FORMA_PAGAMENTO"), QVariant(123.5));
    EXPECT_EQ(code->text(), QStringLiteral("123.5")) << "shown as the field holds it";
}

TEST_F(DataAware, UpperCaseEditFoldsWhatIsTyped) {
    auto* edit = bind<ui::DBEdit>("DESC_MEIO_PAGAMENTO_SEFAZ");
    // Folding applies to the typed text, accented letters included: "Pix São" reaches the field as
    // "PIX SÃO".
    edit->setUpperCase(true);
    addOther();
    typeInto(edit, QStringLiteral("Pix São"));
    uitest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(value("DESC_MEIO_PAGAMENTO_SEFAZ"), QStringLiteral("PIX SÃO"));
}

TEST_F(DataAware, ExitHandlerRunsOnceAfterTheValueReachedTheField) {
    auto* edit = bind<ui::DBEdit>("DESCRICAO");
    addOther();
    QStringList seen;
    // The handler reads the field, not the edit, so the recorded "Vale" shows that the write
    // happens before onExit runs.
    edit->onExit = [&](QWidget* sender) {
        EXPECT_EQ(sender, edit);
        seen << value("DESCRICAO").toString();
    };
    typeInto(edit, QStringLiteral("Vale"));
    uitest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(seen, QStringList{QStringLiteral("Vale")});

    // What the detail screen does before saving: detach, write, leave, run once, reattach.
    typeInto(edit, QStringLiteral("Ticket"));
    // Taking the handler off with std::exchange keeps clearFocus from running it. updateRecord
    // writes "Ticket" first, the handler is called once by hand and then put back, so seen gains
    // exactly one entry.
    auto handler = std::exchange(edit->onExit, nullptr);
    edit->updateRecord();
    edit->clearFocus();
    handler(edit);
    edit->onExit = handler;
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Vale"), QStringLiteral("Ticket")}));
}

TEST_F(DataAware, TypingIntoAQueryThatCannotChangeIsRefused) {
    // The query is reopened with cached updates off before any control is bound. Typing X is
    // refused: the edit keeps Dinheiro, one message is recorded and the state stays Browse.
    methods_->query.close();
    methods_->query.setCachedUpdates(false);
    methods_->query.open();
    auto* edit = bind<ui::DBEdit>("DESCRICAO");
    addOther();
    HookRecorder hook;
    typeInto(edit, QStringLiteral("X"));
    EXPECT_EQ(edit->text(), QStringLiteral("Dinheiro"));
    EXPECT_EQ(hook.messages.size(), 1);
    EXPECT_EQ(query().state(), data::Query::State::Browse);
}

TEST_F(DataAware, InvalidDateIsReportedAndTheFocusStays) {
    // A row with a valid opening date, so the control starts by showing "10/05/2024".
    exec(
        "INSERT INTO NORVA_PDV.ABERTURA (ID_ABERTURA, SEQUENCIAL_PDV, SITUACAO, DATA_ABERTURA) "
        "VALUES (1, 1, 'A', TO_DATE('10/05/2024', 'DD/MM/YYYY'))");
    BoundQuery openings({QStringLiteral("SELECT * FROM NORVA_PDV.ABERTURA")});
    openings.query.open();
    auto* date = new ui::DBEdit(&window_);
    date->setDataSource(&openings.source);
    date->setDataField(QStringLiteral("DATA_ABERTURA"));
    layout_->addWidget(date);
    QLineEdit* other = addOther();
    EXPECT_EQ(date->text(), QStringLiteral("10/05/2024"));
    int exits = 0;
    date->onExit = [&](QWidget*) { ++exits; };

    HookRecorder hook;
    typeInto(date, QStringLiteral("31/02/2024"));
    // Called directly, updateRecord throws DataError for 31/02. The Tab below goes through the
    // control's own handling, which reports through the hook instead.
    EXPECT_THROW(date->updateRecord(), data::DataError);
    uitest::keyClick(date, Qt::Key_Tab);
    // The report arrives later than the key click, so the loop is spun until exactly one message
    // is there.
    ASSERT_TRUE(uitest::processUntil([&] { return hook.messages.size() == 1; }));
    EXPECT_TRUE(hook.messages.front().contains(QStringLiteral("not a valid date")))
        << hook.messages.front().toStdString();
    EXPECT_EQ(hook.senders.front(), date);
    // After the failed write the focus stays on the date, the typed text is kept for correction,
    // the field still holds the old date and onExit has not run.
    EXPECT_EQ(QApplication::focusWidget(), date);
    EXPECT_EQ(date->text(), QStringLiteral("31/02/2024")) << "the typed text stays to be fixed";
    EXPECT_EQ(openings.query.fieldByName(QStringLiteral("DATA_ABERTURA")).asString(),
              QStringLiteral("10/05/2024"));
    EXPECT_EQ(exits, 0);

    // 29/02/2024 is a real date because 2024 is a leap year, so this Tab moves on, writes the
    // field and runs onExit exactly once.
    typeInto(date, QStringLiteral("29/02/2024"));
    uitest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_EQ(openings.query.fieldByName(QStringLiteral("DATA_ABERTURA")).asString(),
              QStringLiteral("29/02/2024"));
    EXPECT_EQ(exits, 1);
}

TEST_F(DataAware, RadioGroupWritesTheClickedValueAtOnce) {
    auto* group = bind<ui::DBRadioGroup>("TIPO_PAGAMENTO");
    group->setColumns(5);
    // Captions and stored values are parallel lists in different orders: index 1 "Outros" stores
    // "4" and index 2 "Cheque" stores "2". The first record's kind 1 therefore selects index 0.
    group->setItems(
        {QStringLiteral("Dinheiro"), QStringLiteral("Outros"), QStringLiteral("Cheque"),
         QStringLiteral("Cartão")},
        {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("3")});
    addOther();
    ASSERT_EQ(group->buttons().size(), 4);
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_TRUE(group->buttons()[0]->isChecked());
    int changes = 0;
    QObject::connect(group, &ui::DBRadioGroup::changed, [&] { ++changes; });

    // Clicking writes at once: the query enters Edit and the field holds 2.0, a number rather than
    // the string "2".
    group->buttons()[2]->click();
    EXPECT_EQ(query().state(), data::Query::State::Edit);
    EXPECT_EQ(value("TIPO_PAGAMENTO"), QVariant(2.0));
    EXPECT_EQ(group->itemIndex(), 2);
    EXPECT_EQ(changes, 1);

    query().post();
    query().next();  // Cheque, kind 2
    // Moving the cursor updates the selection from each record: kind 2 gives index 2 and kind 3
    // gives index 3, and by then changed has fired twice in all.
    EXPECT_EQ(group->itemIndex(), 2);
    query().next();  // Cartão, kind 3
    EXPECT_EQ(group->itemIndex(), 3);
    EXPECT_EQ(changes, 2);
    query().edit();
    // A value that matches no item gives index -1 and leaves every button unchecked.
    query().fieldByName(QStringLiteral("TIPO_PAGAMENTO")).setValue(9.0);  // not an item
    EXPECT_EQ(group->itemIndex(), -1);
    for (QRadioButton* b : group->buttons()) {
        EXPECT_FALSE(b->isChecked());
    }
}

TEST_F(DataAware, CheckBoxWritesItsValues) {
    auto* box = bind<ui::DBCheckBox>("ATIVO");
    // setValues takes the checked value, then the unchecked one. Each click writes the other
    // value, stored as a number, 0.0 then 1.0.
    box->setValues(QStringLiteral("1"), QStringLiteral("0"));
    addOther();
    EXPECT_TRUE(box->isChecked());  // ATIVO defaults to 1
    box->click();
    EXPECT_EQ(value("ATIVO"), QVariant(0.0));
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_EQ(value("ATIVO"), QVariant(1.0));
}

TEST_F(DataAware, LookupComboStoresTheKeyAndShowsTheListText) {
    // The list has its own query and cursor, separate from the bound record.
    BoundQuery means(
        {QStringLiteral("SELECT CODIGO, DESCRICAO FROM NORVA_FIN.V_MEIO_PAGAMENTO_NFE"),
         QStringLiteral("ORDER BY CODIGO")});
    means.query.open();
    auto* combo = bind<ui::DBLookupComboBox>("CODIGO_FORMA_PGTO_SEFAZ");
    combo->setListSource(&means.source);
    combo->setKeyField(QStringLiteral("CODIGO"));
    combo->setListField(QStringLiteral("DESCRICAO"));
    addOther();
    // The combo holds one entry per list record, and filling it leaves the list query at record 0.
    EXPECT_EQ(combo->count(), means.query.recordCount());
    EXPECT_EQ(means.query.recNo(), 0) << "reading the list leaves its cursor alone";
    EXPECT_EQ(combo->currentText(), QStringLiteral("Outros"));  // the column defaults to '99'
    EXPECT_EQ(combo->keyValue(), QVariant(QStringLiteral("99")));

    combo->setFocus(Qt::TabFocusReason);
    // Home selects the first list entry, which writes its key "01" at once and puts the bound
    // query into Edit.
    uitest::keyClick(combo, Qt::Key_Home);
    EXPECT_EQ(value("CODIGO_FORMA_PGTO_SEFAZ"), QVariant(QStringLiteral("01")));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Dinheiro"));
    EXPECT_EQ(query().state(), data::Query::State::Edit);

    // Setting the field from code updates the shown text; clearing it leaves no selection and an
    // invalid keyValue.
    query().fieldByName(QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ")).setValue(QStringLiteral("02"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cheque"));
    query().fieldByName(QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ")).clear();
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(combo->keyValue().isValid());
}

TEST_F(DataAware, ComboBoxStoresTheChosenOrTypedText) {
    auto* combo = bind<ui::DBComboBox>("DESCRICAO");
    combo->setItems({QStringLiteral("Dinheiro"), QStringLiteral("Boleto")});
    addOther();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Dinheiro"));
    combo->setFocus(Qt::TabFocusReason);
    // Down picks the next item and writes it at once; typed text, by contrast, waits for the Tab
    // below.
    uitest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(value("DESCRICAO"), QVariant(QStringLiteral("Boleto")));

    typeInto(combo, QStringLiteral("Crediário"));
    EXPECT_EQ(value("DESCRICAO"), QVariant(QStringLiteral("Boleto")));
    uitest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(value("DESCRICAO"), QVariant(QStringLiteral("Crediário")));
}

TEST_F(DataAware, MemoWritesWhenTheFocusLeaves) {
    auto* memo = bind<ui::DBMemo>("DESCRICAO");
    addOther();
    memo->setFocus(Qt::TabFocusReason);
    uitest::keyClick(memo, Qt::Key_End);
    // Return inserts a line break in the memo instead of moving the focus, and the newline is part
    // of the value written on Tab.
    uitest::keyClick(memo, Qt::Key_Return);
    uitest::keyClicks(memo, QStringLiteral("e troco"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Dinheiro\ne troco"));
    EXPECT_EQ(QApplication::focusWidget(), memo) << "Enter breaks the line";
    uitest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(value("DESCRICAO"), QVariant(QStringLiteral("Dinheiro\ne troco")));
}

TEST_F(DataAware, NavigatorMovesAndEnablesByState) {
    auto* navigator = new ui::DBNavigator(&window_);
    navigator->setDataSource(&methods_->source);
    layout_->addWidget(navigator);
    addOther();
    using B = ui::DBNavigator::Button;
    // On the first record First is disabled and Next enabled; Post stays disabled while browsing.
    EXPECT_FALSE(navigator->button(B::First)->isEnabled());
    EXPECT_TRUE(navigator->button(B::Next)->isEnabled());
    EXPECT_FALSE(navigator->button(B::Post)->isEnabled());
    // Last moves to the third record (recNo 2) and disables Next.
    navigator->button(B::Last)->click();
    EXPECT_EQ(query().recNo(), 2);
    EXPECT_FALSE(navigator->button(B::Next)->isEnabled());
    navigator->button(B::Insert)->click();
    EXPECT_EQ(query().state(), data::Query::State::Insert);
    EXPECT_TRUE(navigator->button(B::Cancel)->isEnabled());
    // Cancel drops the inserted record, bringing the count back to 3; Delete then removes the
    // current record, leaving 2.
    navigator->button(B::Cancel)->click();
    EXPECT_EQ(query().recordCount(), 3);
    navigator->button(B::Delete)->click();
    EXPECT_EQ(query().recordCount(), 2);
}

}  // namespace
