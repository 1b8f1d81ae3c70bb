/*
 * Turns a grid or table view into a columnar listing on the report template. Each builder finds
 * the view's dataset and calls monta, which walks the header sections in on-screen order; for each
 * column, AdicionaColuna adds a title label and a detail field. Columns go left to right, each
 * after the rightmost label so far. The first column that overflows the portrait width switches
 * the page to landscape and shifts the footer, and any column that still overflows is dropped.
 * linhas then hands the rows of the remembered dataset to the template's layout.
 */
#include "U_Listagem5.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "platform/data/query.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dbgrid.h"

namespace {

constexpr int kGiroPaisagem = 328;  // pixels the footer's right-hand items move on landscape

// Right edge of the rightmost text on a band, in pixels; nothing there yet gives none.
std::optional<double> direitaDe(const report::Band& band) {
    std::optional<double> direita;
    for (const report::Item& item : band.items) {
        if (item.kind == report::Item::Kind::Label || item.kind == report::Item::Kind::Field) {
            // Item rectangles are in millimetres; this turns the right edge back into 96-dpi
            // pixels, e.g. 25.4 mm gives 96 px.
            const double borda = item.rect.right() * 96 / 25.4;
            // value_or seeds the maximum with the first edge found, so the result is the largest
            // right edge over all labels and fields.
            direita = std::max(direita.value_or(borda), borda);
        }
    }
    return direita;
}

// One past the rightmost item with a 10-pixel gap, or 1 on an empty band.
double proximaPosicao(const report::Band& band) {
    const std::optional<double> direita = direitaDe(band);
    // For example, a title ending at 150 px puts the next column at 160 px.
    return direita ? *direita + 10 : 1;
}

report::TextStyle arial10(bool bold, bool direita) {
    report::TextStyle style;
    style.family = QStringLiteral("Arial");
    style.pointSize = 10;
    style.bold = bold;
    style.align = direita ? report::Align::Right : report::Align::Left;
    return style;
}

}  // namespace

TF_Listagem5::TF_Listagem5(FonteLogotipo fonte) : TF_Relatorio_Default5(std::move(fonte)) {
    using report::Item;
    // The listing's header is 66 px tall, with the title at 40 px, a 61 px logo and no rule.
    Relatorio.pageHeader = cabecalho(66, 40, 61, std::nullopt);
    Relatorio.columnHeader.height = mm(20);
    // The silver background of the column titles.
    QImage prata(1, 1, QImage::Format_RGB32);
    // This one-pixel silver image, stretched to the band width by 20 px, stays the first
    // column-header item; AdicionaColuna relies on that when it widens the background.
    prata.fill(QColor(0xc0, 0xc0, 0xc0));
    Relatorio.columnHeader.items = {
        Item::picture({0, 0, mm(larguraBanda()), mm(20)}, prata.scaled(larguraBanda(), 20))};
    Relatorio.detail.height = mm(17);

    // The footer of the listing: a line along its top edge, items higher up.
    report::Band& rodape = Relatorio.pageFooter;
    // Replaces the template's first footer item, its rule, with one along the band's top edge.
    rodape.items.front() = Item::line(0, 0, mm(larguraBanda()));
    for (report::Item& item : rodape.items) {
        if (item.kind != report::Item::Kind::Line) {
            item.rect.moveTop(mm(4));
        }
        // Only the emission caption and date shift 5 px right; the page caption and number stay
        // put.
        if (item.name == QLatin1String("QRLabel5") || item.name == QLatin1String("QRSysData1")) {
            item.rect.translate(mm(5), 0);
        }
    }
}

void TF_Listagem5::MontaRelatorioGrid(const ui::DBGrid& grid) {
    // A grid gives its dataset directly; the views reach theirs through a DataSetModel, and a view
    // with any other model yields no columns because monta returns early.
    monta(grid, grid.dataSet(), true, Alinhamento::SoNumeros);
}

void TF_Listagem5::MontaRelatorioView(const QTableView& view) {
    const auto* modelo = qobject_cast<const ui::DataSetModel*>(view.model());
    monta(view, modelo ? modelo->dataSet() : nullptr, true, Alinhamento::NumerosTextosDatas);
}

void TF_Listagem5::MontaRelatorioBandedView(const QTableView& view) {
    const auto* modelo = qobject_cast<const ui::DataSetModel*>(view.model());
    monta(view, modelo ? modelo->dataSet() : nullptr, false, Alinhamento::NumerosTextosDatas);
}

void TF_Listagem5::monta(const QTableView& view, data::Query* dataset, bool comOcultas,
                         Alinhamento regra) {
    // The dataset is stored even when null, so linhas gives no rows for a view that has no
    // DataSetModel.
    dataset_ = dataset;
    const auto* modelo = qobject_cast<const ui::DataSetModel*>(view.model());
    if (dataset == nullptr || modelo == nullptr) {
        return;
    }
    const QHeaderView& cabecalhos = *view.horizontalHeader();
    for (int visual = 0; visual < cabecalhos.count(); ++visual) {
        // logicalIndex maps on-screen order back to the model column, so the listing keeps the
        // order the user dragged the columns into.
        const int c = cabecalhos.logicalIndex(visual);
        const bool oculta = view.isColumnHidden(c);
        if (oculta && !comOcultas) {
            continue;
        }
        Coluna coluna;
        coluna.titulo = modelo->headerData(c, Qt::Horizontal).toString();
        coluna.campo = modelo->fieldName(c);
        // A hidden section has no size of its own: the width the column was given.
        const int dada =
            modelo->columns().empty() ? 0 : modelo->columns()[static_cast<size_t>(c)].width;
        // For example, a hidden column declared 80 wide prints 80 px wide; if it was declared 0
        // wide, it takes the header's default section size.
        coluna.largura =
            oculta ? (dada > 0 ? dada : cabecalhos.defaultSectionSize()) : view.columnWidth(c);
        // A column with no matching field stays left-aligned, and blob and memo fields are always
        // left-aligned.
        if (const data::Field* campo = dataset->findField(coluna.campo)) {
            switch (campo->fieldClass()) {
                case data::FieldClass::Integer:
                case data::FieldClass::Float:
                    coluna.direita = true;
                    break;
                case data::FieldClass::String:
                case data::FieldClass::DateTime:
                    coluna.direita = regra == Alinhamento::NumerosTextosDatas;
                    break;
                case data::FieldClass::Blob:
                case data::FieldClass::Memo:
                    break;
            }
        }
        AdicionaColuna(coluna);
    }
}

void TF_Listagem5::AdicionaColuna(const Coluna& coluna) {
    using report::Item;
    const double esquerda = proximaPosicao(Relatorio.columnHeader);
    Relatorio.columnHeader.items.push_back(
        Item::label({mm(esquerda), mm(2), mm(coluna.largura), mm(15)}, coluna.titulo,
                    arial10(true, coluna.direita)));
    Relatorio.detail.items.push_back(Item::field({mm(esquerda), mm(1), mm(coluna.largura), mm(15)},
                                                 coluna.campo, arial10(false, coluna.direita)));

    // Only the first overflow turns the page: moveRodape shifts the right-hand footer items by 328
    // px, and the silver background is widened and rescaled to the new band width.
    if (esquerda + coluna.largura > larguraBanda() && !paisagem()) {
        Relatorio.page.landscape = true;
        moveRodape(kGiroPaisagem);
        report::Item& fundo = Relatorio.columnHeader.items.front();
        fundo.rect.setWidth(mm(larguraBanda()));
        fundo.image = fundo.image.scaled(larguraBanda(), 20);
    }
    // This is checked again against the wider band. A column that still does not fit is removed
    // from both bands, and a later, narrower column then starts at the same place and may fit.
    if (esquerda + coluna.largura > larguraBanda()) {
        Relatorio.columnHeader.items.pop_back();
        Relatorio.detail.items.pop_back();
    }
}

report::Rows TF_Listagem5::linhas() const {
    // QPointer becomes null when the dataset is destroyed, so a freed dataset gives empty rows.
    return dataset_ ? report::Rows::of(*dataset_) : report::Rows();
}
