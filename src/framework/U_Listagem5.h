#pragma once

#include <QPointer>

#include "U_Relatorio_Default5.h"

class QTableView;

namespace data {
class Query;
}

namespace ui {
class DBGrid;
}

/// The listing of a list screen's grid: one column per grid column, with its title and width,
/// over the grid's dataset. Built once by one of the builders on a fresh report.
class TF_Listagem5 final : public TF_Relatorio_Default5 {
public:
    explicit TF_Listagem5(FonteLogotipo fonte = {});

    /// Every column of a classic grid, hidden ones too; numbers right-aligned.
    void MontaRelatorioGrid(const ui::DBGrid& grid);
    /// Every column of a table view, hidden ones too; numbers, texts and dates right-aligned.
    void MontaRelatorioView(const QTableView& view);
    /// The visible columns of a banded view, aligned as in a table view.
    void MontaRelatorioBandedView(const QTableView& view);

    bool paisagem() const { return Relatorio.page.landscape; }

protected:
    report::Rows linhas() const override;

private:
    struct Coluna {
        QString titulo;
        int largura = 0;
        QString campo;
        bool direita = false;
    };
    enum class Alinhamento { SoNumeros, NumerosTextosDatas };

    void monta(const QTableView& view, data::Query* dataset, bool comOcultas, Alinhamento regra);
    void AdicionaColuna(const Coluna& coluna);

    QPointer<data::Query> dataset_;
};
