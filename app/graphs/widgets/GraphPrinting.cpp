#include "GraphPrinting.h"

#include "GraphPlot.h"
#include "PlotForm.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace kestro {

namespace {

constexpr double kDefaultMarginIn = 1.0;

} // namespace

QPageLayout& GraphPageLayout()
{
    static QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                              QMarginsF(kDefaultMarginIn, kDefaultMarginIn, kDefaultMarginIn, kDefaultMarginIn),
                              QPageLayout::Inch);
    return layout;
}

QMarginsF MarginsWithin(const QMarginsF& wanted, const QMarginsF& smallest)
{
    return {std::max(wanted.left(), smallest.left()), std::max(wanted.top(), smallest.top()),
            std::max(wanted.right(), smallest.right()), std::max(wanted.bottom(), smallest.bottom())};
}

void ApplyGraphPageLayout(QPrinter& printer)
{
    const QPageLayout& wanted = GraphPageLayout();
    printer.setPageSize(wanted.pageSize());
    printer.setPageOrientation(wanted.orientation());
    // The printer's smallest margins are known once it has the page size.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF smallest = layout.minimumMargins();
    layout.setMode(QPageLayout::FullPageMode); // the margins are checked here, not refused silently
    layout.setMargins(MarginsWithin(wanted.margins(QPageLayout::Inch), smallest));
    layout.setMode(QPageLayout::StandardMode);
    printer.setPageLayout(layout);
}

bool PrintGraph(QPrinter& printer, const TPlotForm& form)
{
    printer.setDocName(form.Graph().Caption);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int ppi = printer.resolution();
    const QRect page(QPoint(0, 0), printer.pageLayout().paintRectPixels(ppi).size());
    form.PaintPicture(painter, page, ppi);
    return painter.end();
}

bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

} // namespace kestro
