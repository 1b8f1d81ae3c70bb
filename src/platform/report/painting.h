#pragma once

#include <QString>

class QPainter;
class QPrinter;
class QWidget;

// Draws laid-out pages: the same layout on the screen's preview, a printer or a PDF file.
namespace report {

struct Layout;

/// Draws one page (0-based) on the painter's device, whose top left corner is the paper's.
void paintPage(QPainter& painter, const Layout& layout, int page);
/// Every page on the printer, which is set to the layout's paper first.
void printPages(QPrinter& printer, const Layout& layout);
/// Writes every page to a PDF file; throws std::runtime_error when the file cannot be written.
void writePdf(const Layout& layout, const QString& path);
/// The print dialog first (printing to a file allowed); prints when it is accepted. Returns
/// whether it printed.
bool print(const Layout& layout, QWidget* parent);
/// Qt's print preview, which offers its own print dialog; `title` names its window when given.
void preview(const Layout& layout, QWidget* parent, const QString& title = {});

}  // namespace report
