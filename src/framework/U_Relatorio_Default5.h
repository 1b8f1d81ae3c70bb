#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "platform/report/layout.h"
#include "platform/report/report.h"
#include "platform/report/rows.h"

class QWidget;

/// The page template of the suite's reports: A4 portrait with 10 mm margins, a page header with
/// the company's logo and the title, a page footer with the emission date and the page number,
/// both on every page. Positions are given in screen pixels (96 per inch) from the bands' left
/// edges, as the suite's report designs measure them.
class TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(TF_Relatorio_Default5)
public:
    /// Where the logo comes from; the current company's by default.
    using FonteLogotipo = std::function<std::optional<QImage>()>;

    explicit TF_Relatorio_Default5(FonteLogotipo fonte = {});
    virtual ~TF_Relatorio_Default5();
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    report::Report Relatorio;
    /// Whether the header shows the logo at all.
    bool QRImage1Enabled = true;

    /// The title of the preview window.
    static QString ReportTitle() { return tr("Visualização"); }
    /// Sets the title label `QRLabel1`.
    void setTitulo(const QString& titulo);

    /// Reads the logo into the header once per report; no logo or a failed read leaves the
    /// header without a picture.
    void CarregaLogotipo();
    /// The report laid out over its rows, dated today.
    report::Layout paginas();
    /// Qt's preview of the pages; returns when the user closes it.
    void Preview(QWidget* parent);

    /// Pixels of the suite's designs in millimetres.
    static double mm(double pixels) { return pixels * 25.4 / 96.0; }
    /// Width of the bands in pixels: the printable width of the page.
    int larguraBanda() const;

protected:
    /// The rows the detail band repeats over; none in the template.
    virtual report::Rows linhas() const { return {}; }
    /// Moves the footer's date and page items (the right-hand ones) by `pixels`.
    void moveRodape(double pixels);

    /// The template's header and footer bands, which a derived report may redesign.
    static report::Band cabecalho(double altura, double topoTitulo, double alturaLogo,
                                  std::optional<double> linha);

private:
    FonteLogotipo fonte_;
    bool logotipoCarregado_ = false;
};
