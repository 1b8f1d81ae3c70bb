/*
 * Writes a PDF listing of the payment methods without going through the loaded plug-in. It opens
 * its own administrator session on the suite, builds a sample grid screen over the payment-method
 * table and opens its query. It then has the listing report build its pages from that grid.
 * Everything lives inside the try block, so the session outlasts the screen and the report that
 * read through it.
 */
#include "listing_picture.h"

#include <QVBoxLayout>
#include <cstdio>
#include <exception>
#include <memory>

#include "framework/C_EntryGrid5.h"
#include "framework/U_Listagem5.h"
#include "platform/data/query.h"
#include "platform/report/painting.h"
#include "platform/ui/dbgrid.h"
#include "suite_session.h"

namespace {

// A list screen of the suite that prints its grid: description, SEFAZ text and codes.
class ListaExemplo final : public TF_EntryGrid5 {
public:
    ListaExemplo() {
        setWindowTitle(QStringLiteral("Formas de Pagamento"));
        MainTable->setSql({QStringLiteral("SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO,"),
                           QStringLiteral("       DESC_MEIO_PAGAMENTO_SEFAZ, TIPO_PAGAMENTO,"),
                           QStringLiteral("       CODIGO_FORMA_PGTO_SEFAZ, ID_ESPECIE_COBRANCA"),
                           QStringLiteral("  FROM NORVA_PDV.FORMA_PAGAMENTO"),
                           QStringLiteral(" ORDER BY CODIGO_FORMA_PAGAMENTO")});
        grid = new ui::DBGrid(clientArea());
        grid->setDataSource(DS_MainTable);
        // The column widths add up to 820 (60+220+220+60+110+150), wider than the listing's
        // portrait page.
        grid->setColumns({
            {QStringLiteral("CODIGO_FORMA_PAGAMENTO"), QStringLiteral("Código"), 60},
            {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 220},
            {QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ"), QStringLiteral("Meio de pagamento SEFAZ"),
             220},
            {QStringLiteral("TIPO_PAGAMENTO"), QStringLiteral("Tipo"), 60},
            {QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ"), QStringLiteral("Forma SEFAZ"), 110},
            {QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("Espécie de cobrança"), 150},
        });
        (new QVBoxLayout(clientArea()))->addWidget(grid);
        GridRelatorio = grid;
    }
    ui::DBGrid* grid;
};

}  // namespace

bool writeListing(const QString& suite, const QString& password, const QString& pdf) {
    try {
        const SuiteSession session(suite, password);
        ListaExemplo lista;
        // The query is opened before the report is built from the grid, so the grid has rows by
        // then.
        lista.MainTable->open();
        TF_Listagem5 relatorio;
        relatorio.MontaRelatorioGrid(*lista.grid);
        // With the title set in the constructor, this gives "Listagem Formas de Pagamento".
        relatorio.setTitulo(QStringLiteral("Listagem ") + lista.windowTitle());
        report::writePdf(relatorio.paginas(), pdf);
        std::fprintf(stderr, "screenshots: %s written\n", qPrintable(pdf));
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots: the listing: %s\n", error.what());
        return false;
    }
}
