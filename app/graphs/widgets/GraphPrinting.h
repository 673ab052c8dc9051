#pragma once
// Printing from the graph windows and the soil-pile profile: the page layout
// every window shares (Page Setup), and one page drawn at the printer's
// resolution. Margins are kept in inches (1 inch on each side until the user
// sets others) and never come closer to the paper's edge than the printer
// can print. Without a printer the page goes into a PDF file instead.

#include <QMarginsF>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QRect;
class QWidget;

namespace kestro {

// The page layout of the windows' printing, shared by all of them for the
// session.
QPageLayout& GraphPageLayout();

// Each margin at least the printer's smallest (both in the same units).
QMarginsF MarginsWithin(const QMarginsF& wanted, const QMarginsF& smallest);

// Gives the printer the page size, orientation and margins of `layout`, the
// margins raised to the printer's smallest.
void ApplyPageLayout(QPrinter& printer, const QPageLayout& layout);
inline void ApplyGraphPageLayout(QPrinter& printer) { ApplyPageLayout(printer, GraphPageLayout()); }

// Draws one page into `page` (device pixels) of a device of `ppi`.
using PagePainter = std::function<void(QPainter& painter, const QRect& page, int ppi)>;

// Prints one page titled `title` on the printer as set up (the page less its
// margins); false when the printer could not be started.
bool PrintOnePage(QPrinter& printer, const QString& title, const PagePainter& paint);

// The Print command: with a printer, the print dialog (through the modal
// runner) and the page; without one, a PDF file chosen in a save dialog,
// written whole or not at all. A failure is told through the message layer.
void PrintPage(QWidget& parent, bool hasPrinter, const QPageLayout& layout, const QString& title,
               const PagePainter& paint);

// Tells the user that a file could not be written, and why.
void TellFileNotWritten(const QString& path, const QString& problem);

// Whether any printer is installed.
bool PrinterInstalled();

} // namespace kestro
