#include "dbgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

#include "exception_guard.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"

namespace ui {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DataSetModel(this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setReadOnly(false);
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    horizontalHeader()->setFont(bold);
    horizontalHeader()->setSectionsClickable(true);
    connectGuarded(horizontalHeader(), &QHeaderView::sectionClicked, this,
                   [this](int column) { emit titleClick(model_->fieldName(column)); });
    connectGuarded(selectionModel(), &QItemSelectionModel::currentChanged, this,
                   [this](const QModelIndex& current, const QModelIndex& previous) {
                       if (current.column() >= 0) {
                           selectedIndex_ = current.column();
                       }
                       if (current.isValid() && current.row() != previous.row()) {
                           rowChosen(current.row());
                       }
                   });
    connectGuarded(model_, &QAbstractItemModel::modelReset, this, [this] { columnsReset(); });
    connectGuarded(model_, &QAbstractItemModel::rowsInserted, this, [this] { followCursor(); });
}

// The first click of a double-click may scroll a row only partly shown into view, and the
// second then lands on the row below it: the double-click acts on the row first pressed.
void DBGrid::mousePressEvent(QMouseEvent* event) {
    if (secondPress(*event)) {
        QMouseEvent first = atFirstPress(*event);
        QTableView::mousePressEvent(&first);
        return;
    }
    sinceFirstPress_.start();
    firstPressAt_ = event->globalPosition().toPoint();
    firstPressIndex_ = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (secondPress(*event)) {
        QMouseEvent first = atFirstPress(*event);
        QTableView::mouseDoubleClickEvent(&first);
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

bool DBGrid::secondPress(const QMouseEvent& event) const {
    return firstPressIndex_.isValid() && sinceFirstPress_.isValid() &&
           sinceFirstPress_.elapsed() <= QApplication::doubleClickInterval() &&
           (event.globalPosition().toPoint() - firstPressAt_).manhattanLength() <=
               QApplication::startDragDistance();
}

QMouseEvent DBGrid::atFirstPress(const QMouseEvent& event) const {
    const QPointF at = visualRect(firstPressIndex_).center();
    return QMouseEvent(event.type(), at, viewport()->mapToGlobal(at), event.button(),
                       event.buttons(), event.modifiers(), event.pointingDevice());
}

void DBGrid::setDataSource(data::DataSource* source) {
    if (data::DataSource* old = model_->dataSource()) {
        disconnect(old, nullptr, this, nullptr);
    }
    model_->setDataSource(source);  // first, so the model has the rows when the grid follows
    if (source != nullptr) {
        connectGuarded(source, &data::DataSource::recordChanged, this, [this] { followCursor(); });
        connectGuarded(source, &data::DataSource::rowsChanged, this, [this] { followCursor(); });
    }
    followCursor();
}

void DBGrid::setSelectedIndex(int column) {
    selectedIndex_ = column;
    const QModelIndex current = currentIndex();
    if (current.isValid() && column >= 0 && column < model_->columnCount()) {
        following_ = true;
        setCurrentIndex(model_->index(current.row(), column));
        following_ = false;
    }
}

void DBGrid::setReadOnly(bool on) {
    model_->setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

void DBGrid::columnsReset() {
    // A stretched last column takes what the others leave, never less than a width of its own.
    const int stretched = horizontalHeader()->stretchLastSection() ? model_->columnCount() - 1 : -1;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int width = model_->columns()[static_cast<size_t>(c)].width;
        if (width > 0 && c != stretched) {
            setColumnWidth(c, width);
        }
    }
    followCursor();
}

// The query's cursor moved (or the rows changed): the grid's current row follows it.
void DBGrid::followCursor() {
    const data::Query* q = model_->dataSet();
    const int row = q != nullptr && q->active() ? q->recNo() : -1;
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0) {
        return;
    }
    const int column = std::clamp(selectedIndex_, 0, model_->columnCount() - 1);
    if (currentIndex().row() == row && currentIndex().column() == column) {
        return;
    }
    following_ = true;
    setCurrentIndex(model_->index(row, column));
    following_ = false;
}

// The user moved to another row: the query's cursor follows. When the query refuses (the record
// being edited fails to post), the grid goes back to the query's record.
void DBGrid::rowChosen(int row) {
    data::Query* q = model_->dataSet();
    if (following_ || q == nullptr || !q->active() || q->recNo() == row) {
        return;
    }
    if (!guarded(this, [&] { q->moveTo(row); })) {
        followCursor();
    }
}

}  // namespace ui
