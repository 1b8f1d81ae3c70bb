/*
 * Lists the rows of the accounting-inconsistency table in a read-only grid, with a footer showing
 * the row count and a command that prints the same rows as a report. The constructor wires the
 * data chain: query, then data source, then grid. It opens the query, so a failure there stops
 * construction. `FormCreate` then fills the company and period texts under a guard. `applyTexts`
 * rebuilds the grid columns and the report definition, because both carry translated captions.
 * `paginas` writes the company and period into the report's labels just before laying out the
 * rows.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/report/painting.h"
#include "platform/report/rows.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/languagedispatcher.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/tableviewstyle.h"
#include "platform/ui/toolbar.h"
#include "shared_data_routines.h"

namespace {

// With only the size given, the style is upright, not bold and left-aligned.
report::TextStyle arial(double points, bool italic = false,
                        report::Align align = report::Align::Left, bool bold = false) {
    report::TextStyle style;
    style.family = QStringLiteral("Arial");
    style.pointSize = points;
    style.italic = italic;
    style.bold = bold;
    style.align = align;
    return style;
}

// The count with the language's thousands separator every three digits ("Total:,0"), also
// where the language's own rules would leave four digits ungrouped.
QString comMilhares(int numero) {
    // Inserting from the right keeps the positions still to be visited valid. For 1234567,
    // "1234567" becomes "1234,567" at index 4 and then "1,234,567" at index 1. For -1234 the loop
    // stops at index 1, giving "-1,234", so no separator follows the minus sign.
    const QString separador = ui::languageLocale().groupSeparator();
    QString texto = QString::number(numero);
    for (qsizetype i = texto.size() - 3; i > (numero < 0 ? 1 : 0); i -= 3) {
        texto.insert(i, separador);
    }
    return texto;
}

}  // namespace

// The page-header column captions sit above the detail fields at the same x positions. The two
// empty labels are found by their names and filled in `RelatorioBeforePrint`. The detail prints
// the full DESCRICAO_ERRO, whereas the grid shows the 250-character DESCRICAO.
report::Report TF_ProcessarContabilizacaoInconsistencia::relatorio() {
    using report::Align;
    using report::Item;
    report::Report r;  // A4 portrait with the margins of the list, the defaults of a page
    constexpr double kWidth = 202.142;
    r.pageHeader.height = 38.1;
    r.pageHeader.items = {
        Item::label({99.748, 11.377, 97.102, 6.085}, tr("Relação Inconsistências Contabilização"),
                    arial(14, false, Align::Right, true)),
        Item::line(0.265, 18.256, kWidth),
        Item::label({0.794, 20.638, 14.023, 3.969}, tr("Empresa:"), arial(9, true)),
        Item::label({15.61, 20.638, 113.242, 3.969}, QString(), arial(9, true),
                    QStringLiteral("pplbEmpresa")),
        Item::label({2.117, 25.4, 12.7, 3.969}, tr("Período:"), arial(9, true)),
        Item::label({15.61, 25.4, 67.733, 3.969}, QString(), arial(9, true),
                    QStringLiteral("pplbPeriodo")),
        Item::line(0, 32.808, kWidth),
        Item::label({0.794, 33.338, 12.435, 3.44}, tr("Empresa"), arial(8)),
        Item::label({13.229, 33.338, 16.933, 3.44}, tr("Data"), arial(8)),
        Item::label({40.217, 33.338, 9, 3.44}, tr("Chave"), arial(8)),
        Item::label({49.477, 33.338, 35.983, 3.44}, tr("Espécie"), arial(8)),
        Item::label({86.519, 33.338, 20.638, 3.44}, tr("Documento"), arial(8)),
        Item::label({107.95, 33.338, 85.461, 3.44}, tr("Descrição"), arial(8)),
        Item::line(0, 37.306, kWidth),
    };
    r.detail.height = 3.704;
    r.detail.items = {
        Item::field({0.529, 0, 11.113, 3.704}, QStringLiteral("CODIGO_EMPRESA"),
                    arial(8, false, Align::Right)),
        Item::field({13.229, 0, 16.933, 3.704}, QStringLiteral("DATA"), arial(8)),
        Item::field({30.956, 0, 17.463, 3.704}, QStringLiteral("CHAVE"),
                    arial(8, false, Align::Right)),
        Item::field({49.213, 0, 35.983, 3.704}, QStringLiteral("ESPECIE"), arial(8)),
        Item::field({86.519, 0, 20.638, 3.704}, QStringLiteral("DOCUMENTO"), arial(8)),
        Item::stretchField({107.95, 0, 85.461, 3.704}, QStringLiteral("DESCRICAO_ERRO"), arial(8)),
    };
    r.pageFooter.height = 5.027;
    r.pageFooter.items = {
        Item::line(0, 0, kWidth),
        Item::label({0, 0.529, 52.652, 3.969}, QStringLiteral("Norva - Sistemas Corporativos - RB"),
                    arial(9)),
        Item::label({138.377, 0.529, 14.023, 3.969}, tr("Emissão:"), arial(9)),
        Item::date({153.723, 0.529, 16.404, 3.969}, arial(9)),
        Item::label({178.859, 0.529, 7.408, 3.969}, tr("Pag.:"), arial(9)),
        Item::pageNumber({194.998, 0.529, 1.852, 3.969}, arial(9, false, Align::Right)),
    };
    return r;
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(new data::Query(this)),
      DS_Inconsistencia(new data::DataSource(this)),
      cxGrid1(new ui::DBGrid(clientArea())),
      cxGrid1Footer(new QLabel(clientArea())),
      Relatorio(relatorio()) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(663, 420);

    ToolBar1->addDivider(QStringLiteral("ToolButton1"));
    // B_Imprime is only assigned here, so `applyTexts`, which sets its caption and hint, must not
    // run before this line.
    B_Imprime = ToolBar1->addSpeedButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                         QString());
    ui::connectGuarded(B_Imprime->command(), &QAction::triggered, this,
                       [this] { B_ImprimeClick(); });

    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QString::fromLatin1(data::kDataBase));
    // The computed DESCRICAO column is the one the grid displays. The rows are ordered by date,
    // then by species.
    Q_Inconsistencia->setSql({
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from norva_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
        QStringLiteral(" "),
    });
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setDataSet(Q_Inconsistencia);

    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_Inconsistencia);
    cxGrid1->setReadOnly(true);
    cxGrid1->setWordWrap(false);  // one line per row, cut with an ellipsis, as the grid shows
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    ui::TableViewStyleSheet::windowsStandard().applyTo(*cxGrid1);
    cxGrid1Footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    cxGrid1Footer->setFrameShape(QFrame::Panel);
    cxGrid1Footer->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cxGrid1);
    auto* footer = new QHBoxLayout();
    footer->setContentsMargins(0, 0, 0, 0);
    footer->addWidget(cxGrid1Footer);
    footer->addStretch();
    layout->addLayout(footer);
    // Any change to the rows refreshes the count in the footer.
    connect(DS_Inconsistencia, &data::DataSource::rowsChanged, this, [this] { atualizaTotal(); });
    // The footer's cell stays under the first column.
    connect(cxGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        if (section == 0) {
            atualizaTotal();
        }
    });

    // The qualified call runs this class's version with the toolbar button and grid already in
    // place. The query is opened next, so `atualizaTotal` counts the fetched rows.
    TF_ProcessarContabilizacaoInconsistencia::applyTexts();
    Q_Inconsistencia->open();
    atualizaTotal();
    // A failure of a creation handler is reported and does not stop the creation.
    ui::guarded(this, [this] { FormCreate(); });
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    // A company code of zero or less makes `NomeEmpresa` return its all-companies text. Each end
    // of the period comes from a separate server date query, formatted as dd/MM/yyyy.
    empresa_ = NomeEmpresa(static_cast<double>(EmpresaAtual()));
    const QString formato = QStringLiteral("dd/MM/yyyy");
    const QString inicio = DataHoraServidor().toString(formato);
    periodo_ = inicio + QStringLiteral(" a ") + DataHoraServidor().toString(formato);
}

void TF_ProcessarContabilizacaoInconsistencia::applyTexts() {
    TF_Single_Form5::applyTexts();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->command()->setText(tr("&Imprime"));
    B_Imprime->setHint(tr("Imprimir o relatório"));
    // The widths are in pixels. The last section stretches, as set in the constructor, so it is
    // given 0 here.
    cxGrid1->setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 76},
        {QStringLiteral("DATA"), tr("Data"), 74},
        {QStringLiteral("CHAVE"), tr("Chave"), 69},
        {QStringLiteral("ESPECIE"), tr("Espécie"), 126},
        {QStringLiteral("DOCUMENTO"), tr("Documento"), 146},
        {QStringLiteral("DESCRICAO"), tr("Descrição"), 0},
    });
    // Rebuilding the report discards the company and period already written into its labels.
    // `paginas` writes them again before every layout.
    Relatorio = relatorio();
    atualizaTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal() {
    // The footer is as wide as the row header plus the first column, for example 20 + 76 = 96,
    // which keeps it under the Empresa column.
    cxGrid1Footer->setFixedWidth(cxGrid1->verticalHeader()->width() +
                                 cxGrid1->horizontalHeader()->sectionSize(0));
    cxGrid1Footer->setText(tr("Total:") + comMilhares(Q_Inconsistencia->recordCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    Relatorio.setLabel(QStringLiteral("pplbEmpresa"), empresa_);
    Relatorio.setLabel(QStringLiteral("pplbPeriodo"), periodo_);
}

report::Layout TF_ProcessarContabilizacaoInconsistencia::paginas() {
    RelatorioBeforePrint();
    // The emission date printed in the footer is the client's current date, not the server date
    // used for the period.
    return report::layOut(Relatorio, report::Rows::of(*Q_Inconsistencia), QDate::currentDate());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    report::print(paginas(), this);
}
