#pragma once

#include <QStringList>

#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"

namespace ui {
class DBEdit;
class DBGrid;
class Memo;
}  // namespace ui

namespace fwtest {

class TF_EspecieDetalhe;

/// A list screen over the collection species, written for the tests.
class TF_EspecieLista final : public TF_EntryGrid5 {
    Q_OBJECT
public:
    TF_EspecieLista();
    ~TF_EspecieLista() override;

    ui::DBGrid* cxGrdEspecie;
    TF_EspecieDetalhe* detalhe;
    int exclusoes = 0;
    int relatorios = 0;
    QString tituloRelatorio;
    /// Criteria the fake filter dialog applies on its next run; empty cancels it.
    QStringList proximoFiltro;
    /// What the fake dialog found in its criteria table when it came up.
    QStringList criteriosRecebidos;

protected:
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    std::unique_ptr<framework::FiltroDialogo> criaFiltro() override;
    void mostraRelatorio(FonteRelatorio tipo, QAbstractItemView* fonte,
                         const QString& titulo) override;
    void applyTexts() override;
};

/// Its detail screen: code and description edits, a note memo and a grid.
class TF_EspecieDetalhe final : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_EspecieDetalhe(TF_EspecieLista& lista);

    ui::DBEdit* dbedtCodigo;
    ui::DBEdit* dbedtDescricao;
    ui::Memo* mmObs;
    ui::DBGrid* grdEspecies;
    /// Runs of the description's exit check and what the field held then.
    int saidasDescricao = 0;
    QString descricaoNaSaida;
    /// The check refuses this description (a rule that fails).
    QString descricaoRecusada;
};

QStringList sqlEspecies();

}  // namespace fwtest
