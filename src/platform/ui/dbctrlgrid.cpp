/*
 * Shows a scrolling column of record panels over a query. A single real panel holding the editors
 * sits on the current record; the other visible records are painted as frames, using texts read
 * ahead for every record. follow() does the central work on each data-source signal and size
 * change: it rereads the texts, keeps the current record inside the window that starts at top_,
 * sets the scroll bar and places the panel. Moving to another record by click, wheel, key or
 * scroll bar first writes the focused editor's pending text, so a refused value stops the move.
 */
#include "dbctrlgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "databound.h"
#include "editcontrol.h"
#include "exception_guard.h"
#include "platform/data/query.h"
#include "platform/data/row_walk.h"

namespace ui {

DBCtrlGrid::DBCtrlGrid(QWidget* parent)
    : QWidget(parent), panel_(new QWidget(this)), bar_(new QScrollBar(Qt::Vertical, this)) {
    panel_->setObjectName(QStringLiteral("Panel"));
    panel_->setAutoFillBackground(true);
    QPalette selected = panel_->palette();
    // The live panel is filled with the Midlight colour, so the current record stands out from the
    // painted ones.
    selected.setColor(QPalette::Window, selected.color(QPalette::Midlight));
    panel_->setPalette(selected);
    // The panel stays hidden until follow() finds a current record to place it on.
    panel_->hide();
    bar_->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::ClickFocus);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int record) {
        // following_ is set while follow() sets the bar, so that change does not start a move.
        if (!following_) {
            guarded(this, [&] { moveTo(record); });
        }
    });
}

void DBCtrlGrid::setDataSource(data::DataSource* source) {
    if (source_) {
        disconnect(source_, nullptr, this, nullptr);
    }
    source_ = source;
    if (source != nullptr) {
        const auto refollow = [this] { follow(); };
        connect(source, &data::DataSource::stateChanged, this, refollow);
        connect(source, &data::DataSource::recordChanged, this, refollow);
        connect(source, &data::DataSource::rowsChanged, this, refollow);
        connect(source, &data::DataSource::dataSetChanged, this, refollow);
    }
    follow();
}

void DBCtrlGrid::setRowCount(int rows) {
    // Zero or negative counts become 1.
    rows_ = std::max(1, rows);
    updateGeometry();
    follow();
}

void DBCtrlGrid::setPanelHeight(int height) {
    // A height of at least 1 also keeps the division in mousePressEvent from dividing by zero.
    panelHeight_ = std::max(1, height);
    follow();
}

data::Query* DBCtrlGrid::query() const {
    return source_ ? source_->dataSet() : nullptr;
}

std::vector<QWidget*> DBCtrlGrid::editors() const {
    std::vector<QWidget*> found;
    for (QObject* child : panel_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Only data-bound children count; labels and other widgets on the panel are neither read
        // nor painted on the other records.
        if (widget != nullptr && dynamic_cast<DataBound*>(widget) != nullptr) {
            found.push_back(widget);
        }
    }
    return found;
}

QRect DBCtrlGrid::panelRect(int record) const {
    const int slot = record - top_;
    if (slot < 0 || slot >= rows_) {
        return {};
    }
    // Example: top_ 4 and height 72 place record 6 in slot 2 at y 144; the width leaves room for
    // the scroll bar.
    return {0, slot * panelHeight_, width() - bar_->width(), panelHeight_};
}

void DBCtrlGrid::readTexts() {
    data::Query* q = query();
    if (q == nullptr || !q->active()) {
        texts_.clear();
        return;
    }
    const std::vector<QWidget*> shown = editors();
    std::vector<QStringList> read;
    // forEachRow reports whether the walk ran; when it did not, the texts from the last walk are
    // kept.
    const bool walked = data::forEachRow(*q, [&](int) {
        QStringList row;
        for (QWidget* editor : shown) {
            const data::Field* f = q->findField(dynamic_cast<DataBound*>(editor)->dataField());
            row << (f != nullptr ? f->asString() : QString());
        }
        read.push_back(row);
    });
    if (walked) {
        texts_ = std::move(read);
    } else if (q->state() == data::Query::State::Insert &&
               static_cast<int>(texts_.size()) + 1 == q->recordCount()) {
        // The new record is the live panel; the others move down one.
        texts_.insert(texts_.begin() + q->recNo(), QStringList());
    }
}

void DBCtrlGrid::follow() {
    following_ = true;
    readTexts();
    const data::Query* q = query();
    const int records = q != nullptr && q->active() ? q->recordCount() : 0;
    const int current = q != nullptr && q->active() ? q->recNo() : -1;
    if (current >= 0) {
        // Example: rows_ 3, top_ 0, current 5 gives clamp(0, 3, 5) = 3, so the current record
        // shows in the last panel.
        top_ = std::clamp(top_, current - rows_ + 1, current);
    }
    // Then the window is kept from running past the end: with 10 records and 3 rows, top_ can be
    // at most 7.
    top_ = std::clamp(top_, 0, std::max(0, records - rows_));
    // The bar's value is the record number, from 0 to the last record, and a page step is one
    // screen of panels.
    bar_->setRange(0, std::max(0, records - 1));
    bar_->setPageStep(rows_);
    bar_->setValue(std::max(0, current));
    bar_->setEnabled(records > 1);
    const QRect where = panelRect(current);
    panel_->setGeometry(where);
    // With no current record, or one outside the window, the live panel hides.
    panel_->setVisible(current >= 0 && !where.isEmpty());
    following_ = false;
    update();
}

void DBCtrlGrid::updateRecord() {
    // Only an editor inside the panel is written; focus elsewhere in the window is left alone.
    if (auto* focused = dynamic_cast<EditControl*>(QApplication::focusWidget());
        focused != nullptr && panel_->isAncestorOf(focused->widget())) {
        focused->updateRecord();
    }
}

void DBCtrlGrid::moveTo(int record) {
    data::Query* q = query();
    // A move to the current record or out of range does nothing, so nothing is written either.
    if (q == nullptr || !q->active() || record == q->recNo() || record < 0 ||
        record >= q->recordCount()) {
        return;
    }
    // The pending text is written first; if the field refuses it, the throw skips the move.
    updateRecord();
    q->moveTo(record);
}

void DBCtrlGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const data::Query* q = query();
    const int current = q != nullptr && q->active() ? q->recNo() : -1;
    const std::vector<QWidget*> shown = editors();
    // Each slot gets a divider line; the current record's slot is left to the live panel, and
    // slots beyond the read texts get no frames.
    for (int record = top_; record < top_ + rows_; ++record) {
        const QRect row = panelRect(record);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        if (record == current || record >= static_cast<int>(texts_.size())) {
            continue;
        }
        for (size_t e = 0; e < shown.size(); ++e) {
            QStyleOptionFrame frame;
            frame.initFrom(shown[e]);
            // Each editor's frame is drawn where the editor sits in the panel, shifted to this
            // record's slot.
            frame.rect = shown[e]->geometry().translated(row.topLeft());
            frame.lineWidth = 1;
            // Focus and hover states are cleared, so the painted copies never look active.
            frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
            const QStringList& texts = texts_[static_cast<size_t>(record)];
            const QString text = e < static_cast<size_t>(texts.size())
                                     ? texts[static_cast<qsizetype>(e)]
                                     : QString();
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(frame.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             text);
        }
    }
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* event) {
    // Example: height 72, top_ 2 and a click at y 150 give record 2 + 150 / 72 = 4.
    const int record = top_ + event->position().toPoint().y() / panelHeight_;
    guarded(this, [&] { moveTo(record); });
    // The editor under the click takes the focus, as it would on the live panel.
    if (const data::Query* q = query(); q != nullptr && q->active() && q->recNo() == record) {
        const QPoint inPanel = panel_->mapFrom(this, event->position().toPoint());
        if (QWidget* editor = panel_->childAt(inPanel); editor != nullptr) {
            editor->setFocus(Qt::MouseFocusReason);
        }
    }
    event->accept();
}

void DBCtrlGrid::wheelEvent(QWheelEvent* event) {
    const data::Query* q = query();
    if (q != nullptr && q->active() && event->angleDelta().y() != 0) {
        // Wheel up moves one record back and wheel down one forward, however far the wheel turned.
        const int step = event->angleDelta().y() > 0 ? -1 : 1;
        guarded(this, [&] { moveTo(q->recNo() + step); });
    }
    event->accept();
}

void DBCtrlGrid::keyPressEvent(QKeyEvent* event) {
    data::Query* q = query();
    const bool down = event->key() == Qt::Key_Down;
    // Keys with modifiers, and any key other than Up and Down, go to QWidget.
    if (q == nullptr || !q->active() || event->modifiers() != Qt::NoModifier ||
        (!down && event->key() != Qt::Key_Up)) {
        QWidget::keyPressEvent(event);
        return;
    }
    guarded(this, [&] {
        // Down on the last record of a query with cached updates writes the focused editor, then
        // appends; otherwise the move is one record, and moveTo ignores a move past either end.
        if (down && q->recNo() == q->recordCount() - 1 && q->cachedUpdates()) {
            updateRecord();
            q->append();
        } else {
            moveTo(q->recNo() + (down ? 1 : -1));
        }
    });
    event->accept();
}

void DBCtrlGrid::resizeEvent(QResizeEvent*) {
    // The bar keeps its preferred width at the right edge, at full height; follow() then fits the
    // panel to the space that is left.
    bar_->setGeometry(width() - bar_->sizeHint().width(), 0, bar_->sizeHint().width(), height());
    follow();
}

}  // namespace ui
