/*
 * Builds a species list screen and its detail screen over NORVA_FIN.ESPECIE_COBRANCA for the
 * framework tests. The list's grid and the detail's edits share the list's DS_MainTable, so an
 * edit made in the detail is a change to the list's current row. The list overrides its buttons,
 * filter and report hooks to count what happens (exclusoes, relatorios, tituloRelatorio). The
 * filter dialog is replaced by a fake that reads and writes criteria through the list's public
 * fields. The detail's description exit check records each run and can be told to refuse one
 * value.
 */
#include "test_screens.h"

#include <QVBoxLayout>

#include "framework/criterios.h"
#include "platform/abort.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/memo.h"

namespace fwtest {

// The list's SELECT, kept as a free function so tests can compare it with the SQL the screen runs.
QStringList sqlEspecies() {
    return {QStringLiteral("SELECT ID_ESPECIE_COBRANCA, DESCRICAO"),
            QStringLiteral("  FROM NORVA_FIN.ESPECIE_COBRANCA")};
}

namespace {

// Stands in for the filter dialog: it records the criteria it was given and applies the list's
// next criteria (one row per entry), or cancels when there are none.
class FiltroFalso final : public framework::FiltroDialogo {
public:
    // criterio_ and update_ are built before this body runs, so PreparaCriterios gets both members
    // ready before the list can ask for Q_Criterio.
    explicit FiltroFalso(TF_EspecieLista& lista) : lista_(lista) {
        framework::PreparaCriterios(criterio_, update_);
    }
    data::Query& Q_Criterio() override { return criterio_; }
    // Each row's VALOR1 is copied out first, so the list sees what it handed over even on a
    // cancel. With proximoFiltro {"A", "B"} the table is refilled with two rows, CAMPO DESCRICAO
    // with VALOR1 "A" and then "B", and the filter counts as applied; with an empty proximoFiltro
    // it returns early and aplicado_ stays false.
    void Filtro(data::Query&) override {
        lista_.criteriosRecebidos.clear();
        for (criterio_.first(); !criterio_.eof(); criterio_.next()) {
            lista_.criteriosRecebidos << criterio_.fieldByName(QStringLiteral("VALOR1")).asString();
        }
        if (lista_.proximoFiltro.isEmpty()) {
            return;
        }
        criterio_.close();
        criterio_.open();
        for (const QString& valor : lista_.proximoFiltro) {
            criterio_.append();
            criterio_.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("DESCRICAO"));
            criterio_.fieldByName(QStringLiteral("VALOR1")).setValue(valor);
            criterio_.post();
        }
        aplicado_ = true;
    }
    bool FiltroAplicado() const override { return aplicado_; }

private:
    // A reference to the list, so the fake must not outlive the screen that made it.
    TF_EspecieLista& lista_;
    data::UpdateSql update_;
    data::Query criterio_;
    bool aplicado_ = false;
};

}  // namespace

TF_EspecieLista::TF_EspecieLista() {
    setObjectName(QStringLiteral("F_EspecieLista"));
    MainTable->setSql(sqlEspecies());
    // The WHERE matches on OLD_ID_ESPECIE_COBRANCA, a parameter separate from the new ID, so the
    // Modify statement can change the code itself.
    UPD_MainTable.setSql(data::UpdateSql::Kind::Modify,
                         {QStringLiteral("UPDATE NORVA_FIN.ESPECIE_COBRANCA SET"),
                          QStringLiteral("  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,"),
                          QStringLiteral("  DESCRICAO = :DESCRICAO"),
                          QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :OLD_ID_ESPECIE_COBRANCA")});
    UPD_MainTable.setSql(data::UpdateSql::Kind::Insert,
                         {QStringLiteral("INSERT INTO NORVA_FIN.ESPECIE_COBRANCA"),
                          QStringLiteral("  (ID_ESPECIE_COBRANCA, DESCRICAO)"),
                          QStringLiteral("VALUES (:ID_ESPECIE_COBRANCA, :DESCRICAO)")});
    UPD_MainTable.setSql(data::UpdateSql::Kind::Delete,
                         {QStringLiteral("DELETE FROM NORVA_FIN.ESPECIE_COBRANCA"),
                          QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :OLD_ID_ESPECIE_COBRANCA")});
    // The Lock statement selects the row by the same old key that Modify and Delete use.
    UPD_MainTable.setSql(data::UpdateSql::Kind::Lock,
                         {QStringLiteral("SELECT ID_ESPECIE_COBRANCA, DESCRICAO"),
                          QStringLiteral("  FROM NORVA_FIN.ESPECIE_COBRANCA"),
                          QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = :OLD_ID_ESPECIE_COBRANCA")});
    cxGrdEspecie = new ui::DBGrid(clientArea());
    cxGrdEspecie->setObjectName(QStringLiteral("cxGrdEspecie"));
    cxGrdEspecie->setDataSource(DS_MainTable);
    auto* layout = new QVBoxLayout(clientArea());
    layout->addWidget(cxGrdEspecie);
    ligaCliqueTitulo(cxGrdEspecie);
    // The detail binds its edits to this list's DS_MainTable, so it is made after the list's data
    // source exists.
    detalhe = new TF_EspecieDetalhe(*this);
    // Runs last, once the grid and the detail exist, and sets the window title.
    applyTexts();
}

TF_EspecieLista::~TF_EspecieLista() {
    // The list made detalhe with new and deletes it itself.
    delete detalhe;
}

void TF_EspecieLista::applyTexts() {
    TF_EntryGrid5::applyTexts();
    setWindowTitle(tr("Espécie de Cobrança"));
}

void TF_EspecieLista::B_NovoClick() {
    // Unlike Altera and Exclui, this does not run the base handler first.
    detalhe->NovoRegistro(*MainTable);
}

void TF_EspecieLista::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    detalhe->AlteraRegistro(*MainTable);
}

void TF_EspecieLista::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    // Counted before the detail's delete runs, so a delete that throws is still counted.
    ++exclusoes;
    detalhe->ExcluiRegistro(*MainTable, true, 0);
}

// Each call makes a new fake, so aplicado_ starts false on every run of the filter.
std::unique_ptr<framework::FiltroDialogo> TF_EspecieLista::criaFiltro() {
    return std::make_unique<FiltroFalso>(*this);
}

// The source and the view are ignored; only the count and the title are kept for the tests to
// check.
void TF_EspecieLista::mostraRelatorio(FonteRelatorio, QAbstractItemView*, const QString& titulo) {
    ++relatorios;
    tituloRelatorio = titulo;
}

TF_EspecieDetalhe::TF_EspecieDetalhe(TF_EspecieLista& lista) {
    setObjectName(QStringLiteral("F_EspecieDetalhe"));
    auto* layout = new QVBoxLayout(clientArea());
    dbedtCodigo = new ui::DBEdit(clientArea());
    dbedtCodigo->setObjectName(QStringLiteral("dbedtCodigo"));
    dbedtCodigo->setDataSource(lista.DS_MainTable);
    dbedtCodigo->setDataField(QStringLiteral("ID_ESPECIE_COBRANCA"));
    dbedtDescricao = new ui::DBEdit(clientArea());
    dbedtDescricao->setObjectName(QStringLiteral("dbedtDescricao"));
    dbedtDescricao->setDataSource(lista.DS_MainTable);
    dbedtDescricao->setDataField(QStringLiteral("DESCRICAO"));
    // The run is counted and the field's text kept before the check, so a refused exit is recorded
    // too. An empty descricaoRecusada turns the refusal off; with descricaoRecusada "X", a field
    // holding "X" throws platform::Abort.
    dbedtDescricao->onExit = [this](QWidget*) {
        ++saidasDescricao;
        descricaoNaSaida = dbedtDescricao->field()->asString();
        if (!descricaoRecusada.isEmpty() && descricaoNaSaida == descricaoRecusada) {
            throw platform::Abort();
        }
    };
    mmObs = new ui::Memo(clientArea());
    mmObs->setObjectName(QStringLiteral("mmObs"));
    grdEspecies = new ui::DBGrid(clientArea());
    grdEspecies->setObjectName(QStringLiteral("grdEspecies"));
    layout->addWidget(dbedtCodigo);
    layout->addWidget(dbedtDescricao);
    layout->addWidget(mmObs);
    layout->addWidget(grdEspecies);
    // The detail puts the code edit first when it opens.
    ControleInicial = dbedtCodigo;
}

}  // namespace fwtest
