/*
 * Zoom arithmetic on axis ranges and the TGraphView that applies it. Mouse pixels are clamped into
 * the plot and turned into values through TPlotMapping. Each axis is then zoomed separately,
 * always within the Full ranges fixed at construction.
 */
#include "GraphView.h"

#include "FloatFormat.h"
#include "GraphPlot.h"

#include <algorithm>

namespace kestro {

TAxisRange ZoomedInRange(const TAxisRange& full, double a, double b)
{
    TAxisRange range {std::min(a, b), std::max(a, b)};
    const double narrowest = full.Width() * kNarrowestZoom;
    // With full 0..100 the narrowest is 5: a drag from 0 to 1 centres on 0.5, giving -2..3, and is
    // then shifted to 0..5.
    if (range.Width() < narrowest) {
        const double centre = (range.Min + range.Max) / 2.0;
        range = {centre - narrowest / 2.0, centre + narrowest / 2.0};
        if (range.Min < full.Min)
            range = {full.Min, full.Min + narrowest};
        else if (range.Max > full.Max)
            range = {full.Max - narrowest, full.Max};
    }
    return range;
}

TAxisRange ZoomedOutRange(const TAxisRange& full, const TAxisRange& shown, double at)
{
    // Shown 40..60 in full 0..100 gives half 20; zooming at 10 clamps the centre to 20, giving
    // 0..40, double the shown width.
    const double half = std::min(shown.Width(), full.Width() / 2.0);
    // The max keeps the clamp's lower bound not above its upper, which std::clamp requires.
    const double centre = std::clamp(at, full.Min + half, std::max(full.Min + half, full.Max - half));
    return {centre - half, centre + half};
}

QString CursorCaption(const QString& caption, double x, double y)
{
    constexpr int kCursorDigits = 5;
    return caption + QStringLiteral(" X: ") + FormatGeneral(x, kCursorDigits) + QStringLiteral(" Y: ") +
        FormatGeneral(y, kCursorDigits);
}

TGraphView::TGraphView(const TGraphPlot& graph) : Full(FullRanges(graph)), Shown(Full) { }

bool TGraphView::ZoomIn(const TPlotMapping& mapping, QPoint corner, QPoint opposite)
{
    corner = mapping.ClampToPlot(corner);
    opposite = mapping.ClampToPlot(opposite);
    if (corner.x() == opposite.x() || corner.y() == opposite.y())
        return false;
    Shown.X = ZoomedInRange(Full.X, mapping.XValue(corner.x()), mapping.XValue(opposite.x()));
    Shown.Y = ZoomedInRange(Full.Y, mapping.YValue(corner.y()), mapping.YValue(opposite.y()));
    return true;
}

void TGraphView::ZoomOut(const TPlotMapping& mapping, QPoint at)
{
    at = mapping.ClampToPlot(at);
    Shown.X = ZoomedOutRange(Full.X, Shown.X, mapping.XValue(at.x()));
    Shown.Y = ZoomedOutRange(Full.Y, Shown.Y, mapping.YValue(at.y()));
}

} // namespace kestro
