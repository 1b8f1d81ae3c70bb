#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "band_form.h"
#include "direitos.h"

namespace data {
class Query;
}

namespace ui {
class DBGrid;
class MenuItem;
class PopupMenu;
class SpeedButton;
class ToolButton;
}  // namespace ui

/// The base of every detail screen: it edits the list screen's current record in place through
/// the record-edit protocol, saves inside a transaction, asks before a close throws changes away
/// and locks itself for consultation when the user may not change records.
///
/// A screen puts its data-bound controls, bound to the list's data source, in `clientArea()`,
/// may set `ControleInicial`, and overrides `formShow`/`formActivate` calling the base first.
class TF_DetailGrid5 : public framework::BandForm {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    ui::ToolButton* Template_Separator1;
    ui::ToolButton* Template_Separator2;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Grava1;
    ui::MenuItem* N1;
    ui::MenuItem* Sair1;
    /// For a screen to attach to an embedded grid; unused by the base.
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Adiciona1;
    ui::MenuItem* Modifica1;
    ui::MenuItem* Exclui1;

    /// The list's dataset handed in by the last protocol call.
    QPointer<data::Query> DataSetRegistro;
    /// Receives the focus when the window is shown.
    QPointer<QWidget> ControleInicial;
    /// Runs inside the saving transaction after the cached updates were applied, before the
    /// commit; true for a delete.
    std::function<void(bool exclusao)> AposGravar;
    /// Asks the next activation to lock the window for consultation.
    bool ModoConsulta = false;

    /// One component locked for consultation, with the state it had.
    struct EstadoSalvo {
        QPointer<QObject> componente;
        QString classe;
        bool estado = false;
    };
    /// The components under the consultation lock; empty when there is none.
    const std::vector<EstadoSalvo>& EstadosSalvos() const { return estados_; }
    /// Entry 0 (the detached show handler) plus the locked components; 0 without a lock.
    int EstadosSalvosCount() const;

    const framework::Direitos& direitos() const { return direitos_; }

    // Record-edit protocol.
    void NovoRegistro(data::Query& dataSet);
    void AlteraRegistro(data::Query& dataSet);
    void ExcluiRegistro(data::Query& dataSet, bool pergunta, int resposta);
    void ConsultaRegistro(data::Query& dataSet);

    // Record operations.
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();

    /// Orders the dataset behind `grid` by the clicked column.
    void CliqueTitulo(ui::DBGrid* grid, const QString& campo);
    void ligaCliqueTitulo(ui::DBGrid* grid);

protected:
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

    void formShow() override;
    void formActivate() override;
    bool formClose() override;
    void applyTexts() override;

private:
    void abreRegistro(data::Query& dataSet, bool alteracao);
    /// The record's post (or delete) and its cached updates, with `AposGravar`, in one
    /// transaction; on failure it rolls back and the record is editable again (or, for a delete,
    /// its cached updates are cancelled). A record another user changed or deleted since it was
    /// read is refused: see `recusaConflito`.
    void gravaRegistro(data::Query& ds, bool exclusao);
    void aplicaRegistro(data::Query& ds, bool exclusao);
    /// After another user `alterado` (else deleted) the record: reads the rows again, puts a
    /// record still there back in edit state as it is now (or closes the window on one that is
    /// gone), tells the user and aborts silently.
    [[noreturn]] void recusaConflito(data::Query& ds, bool alterado, bool exclusao);
    void aplicaTravaConsulta();
    void desfazTravaConsulta();
    /// Locks one component (`trava`) or gives it back the state it had.
    void poeEstado(const EstadoSalvo& estado, bool trava);
    data::Query& dataSet() const;

    framework::Direitos direitos_;
    std::vector<EstadoSalvo> estados_;
    bool showDetached_ = false;
};
