/*
 * Checks DataSetModel and DBGrid against the three payment methods. The model mirrors every row
 * and field, or a chosen column list, and follows the query through edit, insert, delete, cancel
 * and reopen. Reading rows for display must not move the query's cursor or change its bof and eof
 * flags. The grid and the cursor follow each other both ways, a failed post keeps the grid on its
 * row, and cell editing writes the field unless the grid is read-only. The Grid fixture inserts
 * the rows but leaves the query closed, so each test decides when to open it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/data/field.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dbgrid.h"
#include "support/input.h"
#include "ui_fixture.h"

namespace {

using uitest::BoundQuery;

class Grid : public uitest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        insertMethod(1, 10, QStringLiteral("Dinheiro"), 1);
        insertMethod(2, 20, QStringLiteral("Cheque"), 2);
        insertMethod(3, 30, QStringLiteral("Cartão"), 3);
        // The query is built here but not opened; the tests open it after attaching a model or
        // grid.
        methods_ = std::make_unique<BoundQuery>(uitest::methodsSql());
    }

    data::Query& query() { return methods_->query; }
    data::Field& description() { return query().fieldByName(QStringLiteral("DESCRICAO")); }

    // The descriptions as the model shows them, top to bottom.
    QStringList column(const ui::DataSetModel& model, const QString& field) {
        QStringList texts;
        // Resolves the field to its model column once, then reads each row's display text; any
        // field name works.
        const int c = model.columnOf(field);
        for (int r = 0; r < model.rowCount(); ++r) {
            texts << model.index(r, c).data().toString();
        }
        return texts;
    }

    std::unique_ptr<BoundQuery> methods_;
};

TEST_F(Grid, ModelShowsEveryFieldOfEveryRow) {
    ui::DataSetModel model;
    model.setDataSource(&methods_->source);
    // Attached before opening: there are no rows until the query opens, and closing brings the
    // count back to 0.
    EXPECT_EQ(model.rowCount(), 0);
    query().open();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), query().fieldCount());
    EXPECT_EQ(column(model, QStringLiteral("DESCRICAO")),
              (QStringList{QStringLiteral("Dinheiro"), QStringLiteral("Cheque"),
                           QStringLiteral("Cartão")}));
    const int code = model.columnOf(QStringLiteral("CODIGO_FORMA_PAGAMENTO"));
    // With no column list, the header is the field name itself.
    EXPECT_EQ(model.headerData(code, Qt::Horizontal).toString(),
              QStringLiteral("CODIGO_FORMA_PAGAMENTO"));
    EXPECT_EQ(model.index(1, code).data().toString(), QStringLiteral("20"));
    // The numeric column's cells ask for right alignment; only the AlignRight bit is checked.
    EXPECT_TRUE(model.index(1, code).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    query().close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(Grid, ModelFollowsTheRowsAndFieldsOfTheQuery) {
    ui::DataSetModel model;
    model.setDataSource(&methods_->source);
    // Each column gives a field, a title and a width. An empty title falls back to the field name,
    // and FieldNameRole still returns the field name under a custom title.
    model.setColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 120},
                      {QStringLiteral("CODIGO_FORMA_PAGAMENTO"), QString(), 0}});
    query().open();
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("CODIGO_FORMA_PAGAMENTO"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, ui::DataSetModel::FieldNameRole).toString(),
              QStringLiteral("DESCRICAO"));

    query().moveTo(1);
    query().edit();
    // An unposted edit shows in the model at once, and cancel brings the old text back.
    description().setValue(QStringLiteral("Cheque pré"));
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("Cheque pré"));
    query().cancel();
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("Cheque"));

    query().insert();  // before the current row
    // The inserted empty row takes index 1, ahead of Cheque, so the count is 4 and row 1 reads
    // empty until the description is set.
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(1, 0).data().toString(), QString());
    description().setValue(QStringLiteral("Boleto"));
    query().post();
    EXPECT_EQ(column(model, QStringLiteral("DESCRICAO")),
              (QStringList{QStringLiteral("Dinheiro"), QStringLiteral("Boleto"),
                           QStringLiteral("Cheque"), QStringLiteral("Cartão")}));

    query().moveTo(0);
    query().deleteRecord();
    EXPECT_EQ(column(model, QStringLiteral("DESCRICAO")),
              (QStringList{QStringLiteral("Boleto"), QStringLiteral("Cheque"),
                           QStringLiteral("Cartão")}));
    query().append();
    query().cancel();
    EXPECT_EQ(model.rowCount(), 3);
    // append followed by cancel leaves no row; cancelUpdates then undoes the posted insert and the
    // delete, restoring the original three rows in order.
    query().cancelUpdates();
    EXPECT_EQ(column(model, QStringLiteral("DESCRICAO")),
              (QStringList{QStringLiteral("Dinheiro"), QStringLiteral("Cheque"),
                           QStringLiteral("Cartão")}));
}

TEST_F(Grid, ReadingTheRowsLeavesTheCursorAndItsFlagsAlone) {
    // The same steps on a query with a model and on one without give the same cursor.
    BoundQuery plain(uitest::methodsSql());
    ui::DataSetModel model;
    model.setDataSource(&methods_->source);
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        // Resetting the columns makes the model read the rows again, as a grid attached at that
        // moment would.
        model.setColumns({});  // and once more on demand, as a grid attached now would
        EXPECT_EQ(model.rowCount(), plain.query.recordCount());
        EXPECT_EQ(query().recNo(), plain.query.recNo());
        EXPECT_EQ(query().eof(), plain.query.eof());
        EXPECT_EQ(query().bof(), plain.query.bof());
    };
    const auto both = [&](const std::function<void(data::Query&)>& step) {
        step(query());
        step(plain.query);
    };
    both([](data::Query& q) { q.open(); });
    same("open");
    // last then next pushes the cursor past the end, and first then prior before the start, where
    // the eof and bof flags matter.
    both([](data::Query& q) {
        q.last();
        q.next();
    });
    same("past the end");
    both([](data::Query& q) { q.deleteRecord(); });
    same("delete");
    both([](data::Query& q) {
        q.first();
        q.prior();
    });
    same("before the start");
    both([](data::Query& q) { q.cancelUpdates(); });
    same("cancel updates");
}

TEST_F(Grid, GridAndCursorFollowEachOther) {
    ui::DBGrid grid;
    grid.setDataSource(&methods_->source);
    query().open();
    uitest::showActive(&grid);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    // Cursor to grid: moving the query moves the grid's current row.
    query().moveTo(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);

    grid.setFocus();
    // Grid to cursor: Up moves the query to record 1. Picking row 0, column 3 moves it to record 0
    // and makes 3 the selected index.
    uitest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(query().recNo(), 1);
    grid.setCurrentIndex(grid.model()->index(0, 3));
    EXPECT_EQ(query().recNo(), 0);
    EXPECT_EQ(grid.selectedIndex(), 3);

    // A record that fails to post keeps the grid on it.
    uitest::HookRecorder hook;
    // Changing rows while in Edit tries to post; the throwing beforePost reaches the hook, and
    // both the cursor and the grid stay on row 0.
    query().beforePost = [](data::DataSet&) { throw std::runtime_error("Descrição obrigatória"); };
    query().edit();
    grid.setCurrentIndex(grid.model()->index(2, 3));
    EXPECT_EQ(hook.messages, QStringList{QStringLiteral("Descrição obrigatória")});
    EXPECT_EQ(query().recNo(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(Grid, SelectedColumnTitleClickAndReadOnly) {
    ui::DBGrid grid;
    grid.setDataSource(&methods_->source);
    grid.setColumns({{QStringLiteral("CODIGO_FORMA_PAGAMENTO"), QString(), 80},
                     {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 200}});
    query().open();
    uitest::showActive(&grid);
    // fieldCount counts the grid's chosen columns, 2, not the query's fields.
    EXPECT_EQ(grid.fieldCount(), 2);
    EXPECT_EQ(grid.columnWidth(1), 200);
    grid.setSelectedIndex(1);
    EXPECT_EQ(grid.currentIndex().column(), 1);
    // Moving the query changes only the row; the selected column 1 stays.
    query().next();
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 1)) << "the column stays selected";

    QStringList clicked;
    QObject::connect(&grid, &ui::DBGrid::titleClick,
                     [&](const QString& field) { clicked << field; });
    QHeaderView* header = grid.horizontalHeader();
    // A click in the second header section reports its field name, "DESCRICAO", not its title.
    uitest::mouseClick(header->viewport(),
                       QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("DESCRICAO")});

    // Typing into a cell writes the field; a read-only grid takes nothing.
    grid.setFocus();
    uitest::keyClick(&grid, Qt::Key_F2);
    ASSERT_NE(QApplication::focusWidget(), &grid) << "F2 opens the cell's editor";
    QWidget* editor = QApplication::focusWidget();
    uitest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    uitest::keyClicks(editor, QStringLiteral("Cheque nominal"));
    uitest::keyClick(editor, Qt::Key_Return);  // the view commits once back in its loop
    // The focus goes back to the grid only after the commit, so the loop is spun until it does.
    EXPECT_TRUE(uitest::processUntil([&] { return QApplication::focusWidget() == &grid; }));
    EXPECT_EQ(description().asString(), QStringLiteral("Cheque nominal"));
    // The commit leaves the query in Edit; the test posts it itself.
    EXPECT_EQ(query().state(), data::Query::State::Edit);
    query().post();

    grid.setReadOnly(true);
    // Read-only clears ItemIsEditable, so F2 opens no editor and the focus stays on the grid.
    EXPECT_FALSE(grid.model()->flags(grid.currentIndex()) & Qt::ItemIsEditable);
    uitest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
}

}  // namespace
