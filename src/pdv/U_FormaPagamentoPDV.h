#pragma once

#include <QPointer>

#include "framework/C_EntryGrid5.h"

namespace data {
class DataSet;
class Query;
}  // namespace data
namespace ui {
class DBGrid;
}

class TF_FormaPagamentoPDVDetalhe;

/// The list of the installation's payment methods, opened by the plug-in's export. New, Alter,
/// Delete and a double-click on the grid first run the PDV change guard, then hand `MainTable`
/// to the detail screen.
class TF_FormaPagamentoPDV : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_FormaPagamentoPDV(QWidget* parent = nullptr);
    ~TF_FormaPagamentoPDV() override;

    ui::DBGrid* cxGrdFormaPgto;

    /// This screen's detail screen, living exactly as long as it.
    TF_FormaPagamentoPDVDetalhe* detalhe() const;

    /// Defaults of a new record: identifier, next code, active, in the closing, SEFAZ code 99,
    /// not settled on issue.
    void MainTableAfterInsert(data::DataSet& DataSet);
    /// The checks before a record is written; the first that fails tells the user, may move
    /// the focus on the detail screen, and aborts the post silently.
    void MainTableBeforePost(data::DataSet& DataSet);
    /// Refuses to delete the system's own records (codes up to 6).
    void MainTableBeforeDelete(data::DataSet& DataSet);

    /// How long the guard runs before its progress window shows.
    int guardProgressDelayMs = 400;

protected:
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    /// The suite's filter criteria dialog.
    std::unique_ptr<framework::FiltroDialogo> criaFiltro() override;
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupMainTable();
    void setupGrid();
    void FormCreate();
    /// The PDV change guard for all companies, with its progress shown over this window; true
    /// refuses the command.
    bool pdvEmOperacao();

    QPointer<TF_FormaPagamentoPDVDetalhe> detalhe_;
};

/// The newest list screen; the detail screen reaches the list's dataset through it.
extern TF_FormaPagamentoPDV* F_FormaPagamentoPDV;
