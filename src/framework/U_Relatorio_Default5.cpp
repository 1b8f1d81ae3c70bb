/*
 * Builds the page template for the suite's reports. The constructor sets A4 with 10 mm margins, a
 * header from cabecalho, and a footer with a rule, a fixed caption, the emission date and the page
 * number. Positions are written in 96-dpi pixels and turned into millimetres through mm and px.
 * Items that must change later are found by name: the title, the logo and the right-hand footer
 * items. That lets setTitulo, moveRodape and CarregaLogotipo change them after construction.
 * paginas loads the logo, then lays the report out over the rows a derived class returns.
 */
#include "U_Relatorio_Default5.h"

#include <QDate>
#include <cmath>

#include "common/shared_data_routines.h"
#include "platform/report/painting.h"

namespace {

constexpr double kMargem = 10;  // millimetres on all four sides
const char* const kTitulo = "QRLabel1";
const char* const kLogotipo = "QRImage1";
// Footer items that stand by the band's right edge and move with it.
const char* const kDireitaRodape[] = {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"};

report::TextStyle arial(double points, report::Align align = report::Align::Left) {
    report::TextStyle style;
    style.family = QStringLiteral("Arial");
    style.pointSize = points;
    style.align = align;
    return style;
}

QRectF px(double left, double top, double width, double height) {
    return {TF_Relatorio_Default5::mm(left), TF_Relatorio_Default5::mm(top),
            TF_Relatorio_Default5::mm(width), TF_Relatorio_Default5::mm(height)};
}

report::Item nomeado(report::Item item, const char* nome) {
    item.name = QString::fromLatin1(nome);
    return item;
}

}  // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(FonteLogotipo fonte)
    : fonte_(fonte ? std::move(fonte) : FonteLogotipo(&LogotipoEmpresa)) {
    using report::Item;
    Relatorio.page.size = {210, 297};
    Relatorio.page.margins = {kMargem, kMargem, kMargem, kMargem};
    Relatorio.pageHeader = cabecalho(56, 26, 47, 49);

    const double largura = larguraBanda();
    Relatorio.pageFooter.height = mm(33);
    Relatorio.pageFooter.items = {
        Item::line(0, mm(4), mm(largura), 3 * 72.0 / 96),
        Item::label(px(0, 8, 250, 17), QStringLiteral(" NORVA - Sistemas Corporativos"), arial(10)),
        nomeado(Item::label(px(388, 8, 55, 17), tr("Emissão:"), arial(10)), "QRLabel5"),
        nomeado(Item::date(px(446, 8, 80, 17), arial(10)), "QRSysData1"),
        nomeado(Item::label(px(624, 8, 50, 17), tr("Página:"), arial(10)), "QRLabel6"),
        nomeado(Item::pageNumber(px(largura - 40, 8, 40, 17), arial(10, report::Align::Right)),
                "QRSysData2"),
    };
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

report::Band TF_Relatorio_Default5::cabecalho(double altura, double topoTitulo, double alturaLogo,
                                              std::optional<double> linha) {
    using report::Item;
    report::Band band;
    band.height = mm(altura);
    // The title stands against the band's right edge; a label shows its whole text.
    const double largura = std::floor((210 - 2 * kMargem) * 96 / 25.4);
    band.items = {
        nomeado(Item::picture(px(4, 2, 145, alturaLogo), QImage()), kLogotipo),
        Item::label(px(0, topoTitulo, largura, 23), tr("Título do Relatório"),
                    arial(14, report::Align::Right), QString::fromLatin1(kTitulo)),
    };
    // Only a header given a line position gets a rule; the listing passes none.
    if (linha) {
        band.items.push_back(Item::line(0, mm(*linha), mm(largura)));
    }
    return band;
}

int TF_Relatorio_Default5::larguraBanda() const {
    const QSizeF papel = Relatorio.page.paperSize();
    return static_cast<int>(std::floor((papel.width() - 2 * kMargem) * 96 / 25.4));
}

void TF_Relatorio_Default5::setTitulo(const QString& titulo) {
    Relatorio.setLabel(QString::fromLatin1(kTitulo), titulo);
}

void TF_Relatorio_Default5::moveRodape(double pixels) {
    for (report::Item& item : Relatorio.pageFooter.items) {
        // Each footer item is compared against all four right-hand names, so the caption at x 0
        // and the rule stay where they are.
        for (const char* nome : kDireitaRodape) {
            if (item.name == QLatin1String(nome)) {
                item.rect.translate(mm(pixels), 0);
            }
        }
    }
    // The title and the lines follow the bands' right edge.
    for (report::Band* band : {&Relatorio.pageHeader, &Relatorio.pageFooter}) {
        for (report::Item& item : band->items) {
            // Lines are matched by kind, so every rule in either band stretches to the new band
            // width together with the title.
            if (item.name == QLatin1String(kTitulo) || item.kind == report::Item::Kind::Line) {
                item.rect.setWidth(mm(larguraBanda()));
            }
        }
    }
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    // The flag is set before the read, so a read that throws is not retried for this report.
    if (!QRImage1Enabled || logotipoCarregado_) {
        return;
    }
    logotipoCarregado_ = true;
    QImage logotipo;
    try {
        // An exception from the source or an empty optional leaves a null image; copying a null
        // image gives a null image, so the logo item shows nothing.
        logotipo = fonte_().value_or(QImage());
    } catch (...) {
        // The header prints without a logo.
    }
    for (report::Item& item : Relatorio.pageHeader.items) {
        if (item.name == QLatin1String(kLogotipo)) {
            item.image = logotipo.copy();
        }
    }
}

report::Layout TF_Relatorio_Default5::paginas() {
    CarregaLogotipo();
    return report::layOut(Relatorio, linhas(), QDate::currentDate());
}

void TF_Relatorio_Default5::Preview(QWidget* parent) {
    report::preview(paginas(), parent, ReportTitle());
}
