/*
 * Sets up and runs one-page printing. A QPageLayout in inches is shared for the session;
 * ApplyPageLayout gives a QPrinter that layout with margins no smaller than the printer allows,
 * and PrintOnePage paints one page through a PagePainter callback at the printer's resolution.
 * PrintPage chooses the path: with a printer, the print dialog and then PrintOnePage; without one,
 * a save dialog and PrintToPdf, which writes a side file and renames it over the chosen one.
 * Failures reach the user as information messages.
 */
#include "GraphPrinting.h"

#include "FileDialogs.h"
#include "MessageLayer.h"
#include "ModalRunner.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <filesystem>

namespace kestro {

namespace {

constexpr double kDefaultMarginIn = 1.0;

// Prints into a file beside the PDF, renamed over it once complete, so a
// former file is never left half-overwritten.
void PrintToPdf(const QString& path, const QPageLayout& layout, const QString& title,
                const PagePainter& paint)
{
    // For "graph.pdf" the page is first written to "graph.pdf.part".
    const QString part = path + QStringLiteral(".part");
    // The error_code overloads report filesystem failures here instead of throwing.
    std::error_code error;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(part);
        ApplyPageLayout(printer, layout);
        if (!PrintOnePage(printer, title, paint)) {
            // The partial side file is removed, and the chosen path is left as it was.
            std::filesystem::remove(part.toStdString(), error);
            TellFileNotWritten(path, QStringLiteral("it cannot be created"));
            return;
        }
    } // the printer closes the file
    // Renamed only after the printer has gone out of scope; if the rename fails, the target stays
    // untouched and the side file is deleted.
    std::filesystem::rename(part.toStdString(), path.toStdString(), error);
    if (error) {
        TellFileNotWritten(path, QString::fromStdString(error.message()));
        std::filesystem::remove(part.toStdString(), error);
    }
}

} // namespace

QPageLayout& GraphPageLayout()
{
    // A function-local static is created on the first call; since callers get a reference, a
    // change from Page Setup holds for every later print.
    static QPageLayout layout(
        QPageSize(QPageSize::Letter), QPageLayout::Portrait,
        QMarginsF(kDefaultMarginIn, kDefaultMarginIn, kDefaultMarginIn, kDefaultMarginIn), QPageLayout::Inch);
    return layout;
}

QMarginsF MarginsWithin(const QMarginsF& wanted, const QMarginsF& smallest)
{
    // Each side is taken separately: a wanted left margin of 0.25 against a smallest of 0.5
    // becomes 0.5, while a wanted 1.0 stays 1.0.
    return {std::max(wanted.left(), smallest.left()), std::max(wanted.top(), smallest.top()),
            std::max(wanted.right(), smallest.right()), std::max(wanted.bottom(), smallest.bottom())};
}

void ApplyPageLayout(QPrinter& printer, const QPageLayout& wanted)
{
    printer.setPageSize(wanted.pageSize());
    printer.setPageOrientation(wanted.orientation());
    // The printer's smallest margins are known once it has the page size.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF smallest = layout.minimumMargins();
    layout.setMode(QPageLayout::FullPageMode); // margins taken as given, checked here
    layout.setMargins(MarginsWithin(wanted.margins(QPageLayout::Inch), smallest));
    // Back in standard mode the paint rectangle is the page less these margins, which PrintOnePage
    // uses as the page size.
    layout.setMode(QPageLayout::StandardMode);
    printer.setPageLayout(layout);
}

bool PrintOnePage(QPrinter& printer, const QString& title, const PagePainter& paint)
{
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter receives the resolution so that inch-based sizes scale to the printer's pixels.
    const int ppi = printer.resolution();
    // The page starts at (0, 0) because, in standard mode, the painter's origin on a printer is
    // the printable area's top-left corner.
    paint(painter, QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(ppi).size()), ppi);
    // A failure while finishing the page also counts as not printed.
    return painter.end();
}

void PrintPage(QWidget& parent, bool hasPrinter, const QPageLayout& layout, const QString& title,
               const PagePainter& paint)
{
    if (!hasPrinter) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::Save;
        request.title = QStringLiteral("Print to PDF File");
        request.filters = {{QStringLiteral("PDF document (*.pdf)"), QStringLiteral("*.pdf")}};
        request.defaultSuffix = QStringLiteral("pdf");
        if (const std::optional<FileChoice> choice = ChooseFile(request)) {
            QString path = choice->path;
            // A name with no suffix gets ".pdf" ("report" becomes "report.pdf"); a name with some
            // other suffix is kept as typed.
            if (QFileInfo(path).suffix().isEmpty())
                path += QStringLiteral(".pdf");
            PrintToPdf(path, layout, title, paint);
        }
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageLayout(printer, layout);
    QPrintDialog dialog(&printer, &parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // A cancelled print dialog ends the command without a message.
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    if (!PrintOnePage(printer, title, paint))
        ShowInformation(QStringLiteral("The printer could not be started."));
}

void TellFileNotWritten(const QString& path, const QString& problem)
{
    ShowInformation(QStringLiteral("The file \"%1\" could not be written: %2").arg(path, problem));
}

// True when at least one printer name is listed.
bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

} // namespace kestro
