/*
 * Places the plot box and the optional layer strip on a page from the font height and resolution,
 * then marks whether the result is drawable.
 */
#include "PlotLayout.h"

#include "GraphPlot.h"

namespace kestro {

TLayoutOptions TLayoutOptions::Of(const TGraphPlot& graph)
{
    return {graph.XOnTop, !graph.Caption.isEmpty(), graph.CaptionOnTop, graph.ShowLayers};
}

TPlotLayout LayOutPlot(const QRect& page, int fh, int ppi, const TLayoutOptions& options)
{
    TPlotLayout layout;
    layout.Page = page;
    layout.Fh = fh;
    layout.Ppi = ppi;
    const int width = page.width();
    const int height = page.height();

    // Two text rows (title and labels) and a gap beside the labelled edges,
    // a margin on the others.
    const int labelled = 2 * fh + ppi / 8 + fh / 8;
    const int margin = ppi / 4 + fh / 2;
    TPixelBox& plot = layout.Plot;
    // At 96 ppi and fh 16, labelled is 32 + 12 + 2 = 46 and margin is 24 + 8 = 32 pixels.
    plot.Left = labelled;
    plot.Right = width - margin;
    if (options.XOnTop) {
        plot.Top = labelled;
        plot.Bottom = height - margin;
    } else {
        plot.Top = fh / 2 + ppi / 4;
        plot.Bottom = height - labelled;
    }
    if (options.HasCaption) {
        if (options.CaptionOnTop)
            plot.Top += fh + fh / 8;
        else
            plot.Bottom -= fh;
    }
    if (options.ShowLayers) {
        layout.HasStrip = true;
        // The strip takes the rightmost inch and the plot shrinks by it, leaving a gap of ppi / 5
        // between them.
        layout.Strip = {plot.Right - ppi + ppi / 5, plot.Top, plot.Right, plot.Bottom};
        plot.Right -= ppi;
    }
    // Boxes are computed relative to the page and shifted by its corner only at the end.
    const auto toPage = [&page](TPixelBox& box) {
        box = {box.Left + page.left(), box.Top + page.top(), box.Right + page.left(),
               box.Bottom + page.top()};
    };
    toPage(plot);
    if (layout.HasStrip)
        toPage(layout.Strip);

    layout.Drawable = ppi > 0 && width >= ppi && height >= ppi && plot.Width() > 0 && plot.Height() > 0;
    return layout;
}

} // namespace kestro
