#pragma once

#include <QString>
#include <QVariantList>

#include "framework/filtro_dialogo.h"
#include "framework/form.h"
#include "platform/data/updatesql.h"

class QLabel;

namespace data {
class DataSource;
class Query;
}  // namespace data

namespace ui {
class Bevel;
class DBComboBox;
class DBCtrlGrid;
class DBEdit;
class DBNavigator;
class Panel;
class SpeedButton;
class ToolBar;
}  // namespace ui

/// The filter criteria dialog of a list screen, one per use of its Filter command: the user
/// lists criteria (connector, field, operator, one or two values) and, on OK, the list's main
/// query gets them as its WHERE section, once the database has accepted the statement.
class TF_FiltroGlobal2 : public framework::Form, public framework::FiltroDialogo {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    data::Query& Q_Criterio() override { return *criterio_; }
    /// Shows the criteria modally; on OK rewrites the WHERE section of `mainTable` (keeping its
    /// ordering section and parameter values) and opens it again. A date that does not read or
    /// a statement the database refuses is told to the user and changes nothing.
    void Filtro(data::Query& mainTable) override;
    bool FiltroAplicado() const override { return aplicado_; }

    /// Whether the test statement opens, with the saved parameter values by position; it is
    /// made to return no rows first.
    bool CriterioValido(data::Query& teste);

    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Bevel* Bevel_Panel;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    ui::DBNavigator* DBNavigator1;
    ui::DBCtrlGrid* DBCtrlGrid1;
    ui::DBComboBox* DBComboBox3;
    ui::DBComboBox* DBComboBox1;
    ui::DBComboBox* DBComboBox2;
    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    data::DataSource* DS_Criterio;
    data::UpdateSql Upd_Criterio;
    data::Query* QryTeste;

    /// The main query's parameter values while `Filtro` runs.
    QVariantList ValoresParametros;
    /// The main query's first field, the field of a new criterion.
    QString PrimeiroCampo;

protected:
    void applyTexts() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Q_CriterioNewRecord();
    void DBComboBox2Change();
    void DBEdit1Click();
    void DBEdit2Click();
    void aplica(data::Query& mainTable);

    data::Query* criterio_;
    bool aplicado_ = false;
};
