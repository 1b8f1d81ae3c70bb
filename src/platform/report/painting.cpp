/*
 * Turns a computed Layout into pages on a printer, a PDF file or Qt's print preview. Each path
 * first gives the device the report's paper with zero margins and full-page drawing, because the
 * layout's coordinates already include the margins and start at the paper's corner. paintAll walks
 * the pages in order, and paintPage converts millimetres to device units through the device's
 * logical DPI. The dialogs are created on the heap, watched through QPointer, and deleted
 * explicitly once their modal exec returns.
 */
#include "painting.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <stdexcept>

#include "layout.h"

namespace report {
namespace {

// Millimetres reach device units by way of inches, and so do line widths given in points.
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;

QPageLayout pageLayoutOf(const Layout& layout) {
    // FuzzyMatch lets Qt take a nearby standard page size for these millimetres; orientation is
    // set separately, so the size stays portrait here.
    const QPageSize size(layout.page.size, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // The layout keeps its own margins: the device draws from the paper's corner.
    return QPageLayout(size, layout.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(), QPageLayout::Millimeter);
}

void paintAll(QPainter& painter, QPagedPaintDevice& device, const Layout& layout) {
    for (int page = 0; page < static_cast<int>(layout.pages.size()); ++page) {
        // The device already has its first page open once painting begins, so newPage is only
        // called between pages; calling it before page 0 would add a blank first page.
        if (page > 0) {
            device.newPage();
        }
        paintPage(painter, layout, page);
    }
}

}  // namespace

void paintPage(QPainter& painter, const Layout& layout, int page) {
    const Page& content = layout.pages.at(static_cast<size_t>(page));
    // Each axis has its own scale: at 1200 dpi, 25.4 mm becomes 1200 device units, so the same
    // millimetre layout fits the preview and a high-resolution printer.
    const double dpiX = painter.device()->logicalDpiX();
    const double dpiY = painter.device()->logicalDpiY();
    const auto x = [dpiX](double mm) { return mm * dpiX / kMillimetresPerInch; };
    const auto y = [dpiY](double mm) { return mm * dpiY / kMillimetresPerInch; };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlacedLine& line : content.lines) {
        // The width in points is converted with the vertical DPI, so a 0.75 pt line at 1200 dpi is
        // 0.75 × 1200 / 72 = 12.5 units wide.
        painter.setPen(QPen(Qt::black, line.width * dpiY / kPointsPerInch));
        painter.drawLine(
            QLineF(x(line.line.x1()), y(line.line.y1()), x(line.line.x2()), y(line.line.y2())));
    }
    // The width and height are scaled with the same factors as the corner, and drawImage stretches
    // the image to fill that rect whatever its own aspect ratio.
    for (const PlacedPicture& picture : content.pictures) {
        painter.drawImage(QRectF(x(picture.rect.left()), y(picture.rect.top()),
                                 x(picture.rect.width()), y(picture.rect.height())),
                          picture.image);
    }
    // Texts are drawn after lines and pictures, so they sit on top of them.
    painter.setPen(Qt::black);
    for (const PlacedText& text : content.texts) {
        QFont font(text.style.family);
        font.setPointSizeF(text.style.pointSize);
        font.setBold(text.style.bold);
        font.setItalic(text.style.italic);
        painter.setFont(font);
        // drawText takes a baseline point, so each line's top is moved down by the font's ascent;
        // the ascent is already in device units, unlike top.
        const double ascent = painter.fontMetrics().ascent();
        for (qsizetype i = 0; i < text.lines.size(); ++i) {
            // Line i's top is the block's top plus i line heights, so a top of 10 mm with 4 mm
            // lines puts the third line at 18 mm; lefts needs an entry for every line, or at()
            // throws.
            const double top = text.top + static_cast<double>(i) * text.lineHeight;
            painter.drawText(QPointF(x(text.lefts.at(static_cast<size_t>(i))), y(top) + ascent),
                             text.lines.at(i));
        }
    }
    // Restoring undoes the render hint, pen and font, so the caller's painter is left as it was.
    painter.restore();
}

void printPages(QPrinter& printer, const Layout& layout) {
    // In full-page mode the origin is the paper's corner rather than the printable area, which
    // matches the layout's coordinates.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(layout));
    QPainter painter;
    // Painting cannot start on a printer that fails to begin, so this becomes an exception instead
    // of silently producing nothing.
    if (!painter.begin(&printer)) {
        throw std::runtime_error("the printer could not be started");
    }
    paintAll(painter, printer, layout);
    painter.end();
}

void writePdf(const Layout& layout, const QString& path) {
    QPdfWriter writer(path);
    writer.setPageLayout(pageLayoutOf(layout));
    writer.setCreator(QStringLiteral("formaspdv"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw std::runtime_error("the PDF file " + path.toStdString() + " cannot be written");
    }
    paintAll(painter, writer, layout);
    painter.end();
}

bool print(const Layout& layout, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(layout));
    // QPointer becomes null if the dialog is destroyed while its event loop runs (for example,
    // along with its parent); deleting a null pointer then does nothing.
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    // The answer is read before the dialog is deleted.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog.data();
    if (!accepted) {
        return false;
    }
    // printPages sets the report's paper and full-page mode again before painting.
    printPages(printer, layout);
    return true;
}

void preview(const Layout& layout, QWidget* parent, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(layout));
    QPointer<QPrintPreviewDialog> dialog = new QPrintPreviewDialog(&printer, parent);
    if (!title.isEmpty()) {
        dialog->setWindowTitle(title);
    }
    // The preview emits paintRequested whenever it needs its pages, and each time every page is
    // painted on the given target. Capturing the layout by reference is valid because exec blocks
    // until the dialog closes, and the dialog is the connection's context.
    QObject::connect(dialog.data(), &QPrintPreviewDialog::paintRequested, dialog.data(),
                     [&layout](QPrinter* target) {
                         // The QPainter constructor begins painting on the target, and its
                         // destructor ends it.
                         QPainter painter(target);
                         paintAll(painter, *target, layout);
                     });
    dialog->exec();
    delete dialog.data();
}

}  // namespace report
