#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/data/datasource.h"

class QToolButton;

namespace ui {

/// Buttons that move through and change the records of a data source; each is enabled only
/// when its operation makes sense in the query's state. Deletes without asking.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel };

    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const { return source_; }

    /// Which buttons show, in this order (all by default).
    void setVisibleButtons(const QList<Button>& buttons);
    /// The button of an operation; its objectName is the operation's name ("First", "Insert"...).
    QToolButton* button(Button which) const;

    /// Performs the operation as a click of its button does; throws what the query throws.
    void perform(Button which);

private:
    void refresh();

    QPointer<data::DataSource> source_;
    std::map<Button, QToolButton*> buttons_;
};

}  // namespace ui
