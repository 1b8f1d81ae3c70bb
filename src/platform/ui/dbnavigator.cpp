/*
 * Builds one tool button per entry of kLooks and ties each one to an operation on the data
 * source's query. A click runs perform through guarded, and perform calls the matching query
 * method. The source's state, record, row and data-set signals each re-run refresh, which enables
 * the buttons from the query's flags and position. buttons_ gets an entry for every Button in the
 * constructor, and button() and refresh depend on all nine being present.
 */
#include "dbnavigator.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "exception_guard.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"

namespace ui {
namespace {

// The name becomes the button's objectName and tooltip, and the glyph becomes its text.
struct Look {
    DBNavigator::Button button;
    const char* name;
    const char* glyph;
};

// The table's order is the order of the buttons in the layout.
constexpr Look kLooks[] = {
    {DBNavigator::Button::First, "First", "|<"},  {DBNavigator::Button::Prior, "Prior", "<"},
    {DBNavigator::Button::Next, "Next", ">"},     {DBNavigator::Button::Last, "Last", ">|"},
    {DBNavigator::Button::Insert, "Insert", "+"}, {DBNavigator::Button::Delete, "Delete", "-"},
    {DBNavigator::Button::Edit, "Edit", "^"},     {DBNavigator::Button::Post, "Post", "\u2713"},
    {DBNavigator::Button::Cancel, "Cancel", "x"},
};

}  // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const Look& look : kLooks) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(look.name));
        b->setText(QString::fromUtf8(look.glyph));
        b->setToolTip(QString::fromLatin1(look.name));
        // A click leaves the keyboard focus where it was, for instance in a bound edit that is
        // still being typed in.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
        const Button which = look.button;
        connect(b, &QToolButton::clicked, this,
                [this, which] { guarded(this, [&] { perform(which); }); });
        buttons_[which] = b;
    }
    refresh();
}

void DBNavigator::setDataSource(data::DataSource* source) {
    // Connections to the previous source are dropped, so its signals no longer refresh these
    // buttons.
    if (source_) {
        disconnect(source_, nullptr, this, nullptr);
    }
    source_ = source;
    if (source != nullptr) {
        const auto update = [this] { refresh(); };
        connect(source, &data::DataSource::stateChanged, this, update);
        connect(source, &data::DataSource::recordChanged, this, update);
        connect(source, &data::DataSource::rowsChanged, this, update);
        connect(source, &data::DataSource::dataSetChanged, this, update);
    }
    refresh();
}

void DBNavigator::setVisibleButtons(const QList<Button>& shown) {
    // This only changes visibility. Every button keeps its position in the layout.
    for (auto& [which, b] : buttons_) {
        b->setVisible(shown.contains(which));
    }
}

QToolButton* DBNavigator::button(Button which) const {
    // at would throw for a missing key, but the constructor inserts every Button.
    return buttons_.at(which);
}

void DBNavigator::perform(Button which) {
    data::Query* q = source_ ? source_->dataSet() : nullptr;
    // With no query, a click does nothing.
    if (q == nullptr) {
        return;
    }
    switch (which) {
        case Button::First:
            q->first();
            break;
        case Button::Prior:
            q->prior();
            break;
        case Button::Next:
            q->next();
            break;
        case Button::Last:
            q->last();
            break;
        case Button::Insert:
            q->insert();
            break;
        case Button::Delete:
            q->deleteRecord();
            break;
        case Button::Edit:
            q->edit();
            break;
        case Button::Post:
            q->post();
            break;
        case Button::Cancel:
            q->cancel();
            break;
    }
}

void DBNavigator::refresh() {
    const data::Query* q = source_ ? source_->dataSet() : nullptr;
    const bool open = q != nullptr && q->active();
    const bool editing = open && q->editing();
    // Insert, Delete and Edit need cached updates. Without them, only moving and the post and
    // cancel of an edit already under way are possible.
    const bool editable = open && q->cachedUpdates();
    const bool rows = open && !q->isEmpty();
    // A closed query counts as both at the start and at the end. For example, with 5 records and
    // recNo 4, Next and Last are off. With 1 record, all four movement buttons are off.
    const bool atStart = !open || q->recNo() <= 0;
    const bool atEnd = !open || q->recNo() >= q->recordCount() - 1;
    buttons_[Button::First]->setEnabled(rows && !atStart);
    buttons_[Button::Prior]->setEnabled(rows && !atStart);
    buttons_[Button::Next]->setEnabled(rows && !atEnd);
    buttons_[Button::Last]->setEnabled(rows && !atEnd);
    buttons_[Button::Insert]->setEnabled(editable);
    buttons_[Button::Delete]->setEnabled(editable && rows);
    // Edit is off during an edit, and only then are Post and Cancel on.
    buttons_[Button::Edit]->setEnabled(editable && rows && !editing);
    buttons_[Button::Post]->setEnabled(editing);
    buttons_[Button::Cancel]->setEnabled(editing);
}

}  // namespace ui
