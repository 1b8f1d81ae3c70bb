#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/data/datasource.h"

class QScrollBar;

namespace ui {

/// A column of row panels over a data source, one panel per record. The editors placed on
/// `panel()` are live on the current record's panel; the other visible records show the same
/// editors' texts painted in place. A click on another record's panel makes it current, the
/// scroll bar and the wheel move through the records. Down and Up that no editor takes move to
/// the next or previous record; Down on the last one appends a record to an editable query.
class DBCtrlGrid : public QWidget {
    Q_OBJECT
public:
    explicit DBCtrlGrid(QWidget* parent = nullptr);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const { return source_; }

    /// How many panels show at once, and the height of each.
    void setRowCount(int rows);
    int rowCount() const { return rows_; }
    void setPanelHeight(int height);
    int panelHeight() const { return panelHeight_; }

    /// Where the editors go; it shows on the current record.
    QWidget* panel() const { return panel_; }
    /// The record shown in the first panel.
    int topRecord() const { return top_; }
    /// Writes what the user typed into the panel's focused editor; throws when the field
    /// refuses it.
    void updateRecord();
    /// Where the panel of `record` is, empty when it does not show.
    QRect panelRect(int record) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    data::Query* query() const;
    /// The bound editors of the panel, in their order there.
    std::vector<QWidget*> editors() const;
    /// Reads the texts of every record for painting; keeps the last ones while a record is
    /// being edited, when the query cannot be walked.
    void readTexts();
    void follow();
    /// Writes what the user typed, then makes `record` current.
    void moveTo(int record);

    QPointer<data::DataSource> source_;
    QWidget* panel_;
    QScrollBar* bar_;
    int rows_ = 3;
    int panelHeight_ = 72;
    int top_ = 0;
    std::vector<QStringList> texts_;  // per record, per editor
    bool following_ = false;
};

}  // namespace ui
