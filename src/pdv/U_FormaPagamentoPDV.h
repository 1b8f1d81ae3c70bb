#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/data/updatesql.h"

namespace data {
class DataSource;
class Query;
}  // namespace data

/// The list of the installation's payment methods, opened by the plug-in's export.
class TF_FormaPagamentoPDVDetalhe;

class TF_FormaPagamentoPDV : public QDialog {
    Q_OBJECT
public:
    explicit TF_FormaPagamentoPDV(QWidget* parent = nullptr);
    ~TF_FormaPagamentoPDV() override;

    // The main dataset: the payment methods with cached updates on "Data_Base".
    data::Query* MainTable;
    data::DataSource* DS_MainTable;
    data::UpdateSql UPD_MainTable;

    /// Defaults of a new record: identifier, next code, active, in the closing, SEFAZ code 99,
    /// not settled on issue.
    void MainTableAfterInsert(data::Query& DataSet);
    /// The checks before a record is written; the first that fails tells the user, may move
    /// the focus on the detail screen, and aborts the post silently.
    void MainTableBeforePost(data::Query& DataSet);
    /// Refuses to delete the system's own records (codes up to 6).
    void MainTableBeforeDelete(data::Query& DataSet);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupMainTable();
    void FormCreate();

    QPointer<TF_FormaPagamentoPDVDetalhe> detalhe_;  // this screen's own detail screen
    void applyTexts();
};

/// The newest list screen; the detail screen reaches the list's dataset through it.
extern TF_FormaPagamentoPDV* F_FormaPagamentoPDV;
