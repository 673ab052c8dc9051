#pragma once
// Where the parts of a graph go on a page of pixels: the plot area between
// the axis labels and titles, and the soil-layer strip beside it. The same
// layout serves the window, the printer and picture files; fh (the text
// height at the graph's SizeFont) and ppi (the device's pixels per inch)
// scale it to the device.

#include <QPoint>
#include <QRect>

namespace kestro {

class TGraphPlot;

// A box of pixels by its edges; Right and Bottom are coordinates, so the
// width is Right - Left (a plot from 10 to 110 spans 100 pixels).
struct TPixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(QPoint p) const
    {
        return p.x() >= Left && p.x() <= Right && p.y() >= Top && p.y() <= Bottom;
    }
    // The QRect with these edges (its right() and bottom() are Right and Bottom).
    QRect Rect() const { return QRect(QPoint(Left, Top), QPoint(Right, Bottom)); }
    bool operator==(const TPixelBox&) const = default;
};

// What of the graph shapes its layout.
struct TLayoutOptions {
    bool XOnTop = true; // x labels above the plot (depth graphs), else below
    bool HasCaption = false; // the graph's title takes a text row
    bool CaptionOnTop = true; // that row at the top, else at the bottom
    bool ShowLayers = false; // the plot gives up an inch to the layer strip

    static TLayoutOptions Of(const TGraphPlot& graph);
};

struct TPlotLayout {
    // False when the page is less than an inch wide or high, or the text
    // leaves no plot area: then nothing is drawn.
    bool Drawable = false;
    QRect Page;
    int Fh = 0;
    int Ppi = 0;
    TPixelBox Plot;
    bool HasStrip = false;
    TPixelBox Strip; // the soil-layer strip, over the plot's height
};

// Lays out a page (the window's client area or a printer page less its
// margins). Edges from the page's top left corner, in whole pixels:
// left 2fh + ppi/8 + fh/8 (y title and labels), right at width - ppi/4 - fh/2;
// with the x axis on top, top 2fh + ppi/8 + fh/8 and bottom at height - ppi/4
// - fh/2, otherwise top fh/2 + ppi/4 and bottom at height - 2fh - ppi/8 - fh/8.
// A caption on top moves the top down by fh + fh/8, at the bottom moves the
// bottom up by fh. The layer strip takes the last inch of the plot's width
// less 0.2 inch of gap.
TPlotLayout LayOutPlot(const QRect& page, int fh, int ppi, const TLayoutOptions& options);

} // namespace kestro
