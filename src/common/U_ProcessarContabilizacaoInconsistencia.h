#pragma once

#include <QString>

#include "framework/C_Form5.h"
#include "platform/report/layout.h"
#include "platform/report/report.h"

class QLabel;

namespace data {
class DataSource;
class Query;
}  // namespace data

namespace ui {
class DBGrid;
class SpeedButton;
}  // namespace ui

/// The accounting inconsistencies the database recorded for an online-accounting failure: a
/// grid with their count and a printed list. Opened by the error dialog only.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    /// Opens the list's query: when that fails the window is not made and the failure goes to
    /// the caller. Failures of the company and date queries are reported and leave their texts
    /// empty.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    ui::SpeedButton* B_Imprime;
    data::Query* Q_Inconsistencia;
    data::DataSource* DS_Inconsistencia;
    ui::DBGrid* cxGrid1;
    /// Under the "Empresa" column: "Total:" and the count of rows.
    QLabel* cxGrid1Footer;
    report::Report Relatorio;

    const QString& empresaTexto() const { return empresa_; }
    const QString& periodoTexto() const { return periodo_; }

    /// The printed list's pages over the query's rows, as the print command prints them.
    report::Layout paginas();

    /// The printed list's definition, its company and period still empty: A4 portrait, Arial,
    /// the positions in millimetres.
    static report::Report relatorio();

protected:
    void applyTexts() override;

private:
    void FormCreate();
    void RelatorioBeforePrint();
    void B_ImprimeClick();
    void atualizaTotal();

    QString empresa_;
    QString periodo_;
};
