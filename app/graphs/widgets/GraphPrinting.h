#pragma once
// Printing a graph window: the page layout every graph window shares (Page
// Setup), and the graph drawn on a printer's page at the printer's
// resolution with its legend in a box. Margins are kept in inches (1 inch on
// each side until the user sets others) and never come closer to the paper's
// edge than the printer can print.

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

class QPrinter;

namespace kestro {

class TPlotForm;

// The page layout of the graph windows' printing, shared by all of them for
// the session.
QPageLayout& GraphPageLayout();

// Each margin at least the printer's smallest (both in the same units).
QMarginsF MarginsWithin(const QMarginsF& wanted, const QMarginsF& smallest);

// Gives the printer the shared page layout, its margins raised to the
// printer's smallest.
void ApplyGraphPageLayout(QPrinter& printer);

// Draws the form's graph as one page on the printer (a real printer, or
// QPrinter in PDF format): the document title is the graph's caption, the
// page is the printer's page less the margins, the legend is drawn on the
// page where the window has it. The window itself is not changed. False when
// the printer could not be started.
bool PrintGraph(QPrinter& printer, const TPlotForm& form);

// Whether any printer is installed; without one Print writes a PDF file.
bool PrinterInstalled();

} // namespace kestro
