/*
 * Keeps one control in step with one field of a data source. setDataSource wires the source's
 * signals to the control's refresh callback, and field() looks the named field up again on every
 * call. A user's edit goes through beginChange, which enters edit state, and then updateRecord,
 * which writes the text. The control owns the `modified` flag that links those two calls.
 */
#include "fielddatalink.h"

#include <QWidget>

#include "exception_guard.h"
#include "platform/data/datasource.h"

namespace ui {

FieldDataLink::FieldDataLink(QWidget* control, std::function<void()> refresh)
    : QObject(control), control_(control), refresh_(std::move(refresh)) {}

void FieldDataLink::setDataSource(data::DataSource* source) {
    // Setting the same source again returns early, with no rewiring and no refresh.
    if (source_ == source) {
        return;
    }
    if (source_) {
        // Drops every connection from the old source to this link, the fieldChanged lambda
        // included, so switching sources never leaves duplicate refreshes.
        disconnect(source_, nullptr, this, nullptr);
    }
    source_ = source;
    if (source != nullptr) {
        connect(source, &data::DataSource::stateChanged, this, &FieldDataLink::refresh);
        connect(source, &data::DataSource::recordChanged, this, &FieldDataLink::refresh);
        connect(source, &data::DataSource::rowsChanged, this, &FieldDataLink::refresh);
        connect(source, &data::DataSource::dataSetChanged, this, &FieldDataLink::refresh);
        // The index is compared when the signal arrives, so a change to another field of the
        // record leaves the control alone.
        connect(source, &data::DataSource::fieldChanged, this, [this](int index) {
            const data::Field* f = field();
            if (f != nullptr && f->index() == index) {
                refresh();
            }
        });
    }
    refresh();
}

void FieldDataLink::setFieldName(const QString& name) {
    fieldName_ = name;
    refresh();
}

data::Query* FieldDataLink::dataSet() const {
    return source_ ? source_->dataSet() : nullptr;
}

data::Field* FieldDataLink::field() const {
    data::Query* query = dataSet();
    if (query == nullptr || !query->active() || fieldName_.isEmpty()) {
        return nullptr;
    }
    return query->findField(fieldName_);
}

bool FieldDataLink::editing() const {
    const data::Query* query = dataSet();
    return query != nullptr && query->editing();
}

bool FieldDataLink::edit() {
    if (field() == nullptr) {
        return false;
    }
    dataSet()->edit();
    return true;
}

bool FieldDataLink::beginChange(bool& modified, bool& quiet) {
    if (!editing()) {
        bool started = false;
        // quiet is raised only while edit() runs. The guard reports a query that refuses and turns
        // it into a false result instead of letting it reach Qt.
        quiet = true;
        const bool ok = guarded(control_, [&] { started = edit(); });
        quiet = false;
        if (!ok || !started) {
            refresh_();  // nothing to change: the typed text goes
            return false;
        }
    }
    modified = true;
    return true;
}

bool FieldDataLink::updateRecord(bool& modified, const QString& text) {
    // An unmodified control writes nothing and keeps the field's value.
    if (!modified) {
        return false;
    }
    data::Field* f = field();
    if (f == nullptr || !editing()) {
        refresh_();
        return false;
    }
    f->setAsString(text);
    modified = false;
    return true;
}

void FieldDataLink::refresh() {
    guarded(control_, [this] { refresh_(); });
}

}  // namespace ui
