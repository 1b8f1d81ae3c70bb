#pragma once

#include <QPointer>
#include <memory>

#include "band_form.h"
#include "direitos.h"
#include "filtro_dialogo.h"
#include "platform/data/updatesql.h"

class QAbstractItemView;
class QTableView;
class TF_Listagem5;

namespace data {
class DataSource;
class Query;
}  // namespace data

namespace ui {
class DBGrid;
class MenuItem;
class Panel;
class PopupMenu;
class SpeedButton;
class ToolButton;
}  // namespace ui

/// The base of every list screen: toolbar and context menu with New, Alter, Delete, Find,
/// Filter, Print and Exit over the main dataset `MainTable`, enabled by the user's rights and by
/// whether the list is empty.
///
/// A screen sets `MainTable`'s SQL and `UPD_MainTable`'s statements in its constructor, attaches
/// its grid to `DS_MainTable`, sets the dataset's other handlers (after insert, before post,
/// before delete) directly on `MainTable`, and overrides `B_NovoClick`, `B_AlteraClick`,
/// `B_ExcluiClick` to hand `*MainTable` to its detail screen. The after-open, after-post and
/// after-delete handlers belong to the base: override the virtual `MainTableAfter...` instead.
class TF_EntryGrid5 : public framework::BandForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    ui::Panel* Template_Panel1;
    ui::ToolButton* Template_Separator1;
    ui::ToolButton* Template_Separator2;
    ui::ToolButton* Template_Separator3;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Pesquisa_Principal;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::SpeedButton* B_Sair;

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Altera1;
    ui::MenuItem* Exclui1;
    ui::MenuItem* N1;
    ui::MenuItem* Filtro1;
    ui::MenuItem* Imprime1;
    ui::MenuItem* N2;
    ui::MenuItem* Sair1;

    data::Query* MainTable;
    data::DataSource* DS_MainTable;
    data::UpdateSql UPD_MainTable;
    data::Query* Q_Criterio_Filtro2;
    data::UpdateSql Upd_Criterio;

    /// Print references, the first one set chooses the report builder.
    QPointer<ui::DBGrid> GridRelatorio;
    QPointer<QTableView> ViewRelatorio;
    QPointer<QTableView> BandedViewRelatorio;

    /// The rights read at the last show.
    const framework::Direitos& direitos() const { return direitos_; }

    /// The main dataset's key column, by which a re-read finds its record again.
    QString CampoChave;
    /// The current record's key; null when there is none.
    QVariant ChaveAtual() const;
    /// Opens what is closed of the screen's datasets and goes to the record of `chave`.
    void ReabreDados(const QVariant& chave);

    /// Enables the commands by the rights and by whether `MainTable` is empty.
    void AtualizaBotoes();
    /// Orders the dataset behind `grid` by the clicked column.
    void CliqueTitulo(ui::DBGrid* grid, const QString& campo);
    /// Binds the grid's title clicks to `CliqueTitulo`.
    void ligaCliqueTitulo(ui::DBGrid* grid);

    enum class FonteRelatorio { Grid, View, BandedView };

protected:
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    /// The filter dialog for one run of the filter command; none leaves the command without
    /// effect.
    virtual std::unique_ptr<framework::FiltroDialogo> criaFiltro() { return nullptr; }
    /// Builds the listing report of `fonte` with `titulo`, previews it and frees it.
    virtual void mostraRelatorio(FonteRelatorio tipo, QAbstractItemView* fonte,
                                 const QString& titulo);
    /// The report the print command fills.
    virtual std::unique_ptr<TF_Listagem5> criaListagem();
    /// Shows the report's preview modally.
    virtual void mostraPrevia(TF_Listagem5& relatorio);

    void formShow() override;
    bool formClose() override;
    void applyTexts() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    framework::Direitos direitos_;
};
