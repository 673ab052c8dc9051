/*
 * Paints a soil-pile profile onto a page rectangle. It fills the background, then fits the
 * profile's extents to the page size, and stops with false when there are no layers or the fit
 * fails. Otherwise it draws in page-local coordinates through a TProfileMapping: the ground line
 * and its hatch once, then each layer's bottom line and label, then the outline quads filled in
 * the text colour. The painter is saved on entry and restored on both exits, so the caller's pen,
 * brush, font and transform survive.
 */
#include "SoilProfilePainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace kestro {

namespace {

// The ground's hatch strokes: on screen twenty of 15 x 5 pixels every 20
// pixels from x = 120; on paper ten every 50 printer pixels, the same slope.
struct Hatch {
    // Each stroke starts at first + j * step on the ground line and ends dx right and dy lower. On
    // screen that gives starts at 120, 140, …, 500; on paper 50, 100, …, 500, and 37.5 / 12.5
    // keeps the screen's 15 / 5 slope.
    int count;
    double first, step, dx, dy;
};
constexpr Hatch kScreenHatch {20, 120.0, 20.0, 15.0, 5.0};
constexpr Hatch kPrintHatch {10, 50.0, 50.0, 37.5, 12.5};
// Paper: the ground line spans nine tenths of the page, texts stand 15 % in.
constexpr double kPrintGroundShare = 0.9;
constexpr double kPrintTextIndent = 0.15;

} // namespace

bool PaintSoilPileProfile(QPainter& painter, const QRect& page, const TSoilPileProfile& profile,
                          ProfileMedium medium, const TProfileLooks& looks)
{
    // Saved before the fill so that the early return below can restore the state too.
    painter.save();
    painter.fillRect(page, looks.Background);
    const std::optional<TProfileExtents> fitted =
        profile.Layers.empty() ? std::nullopt : FitProfileToPage(profile.Extents, page.size());
    if (!fitted) {
        painter.restore();
        return false;
    }
    const TProfileMapping map(*fitted, page.size());
    // The mapping only knows the page size, so its rows and columns are made relative to the
    // page's corner here.
    painter.translate(page.topLeft());
    painter.setPen(QPen(looks.Text, looks.PenWidth));
    painter.setFont(looks.Font);
    const QFontMetrics metrics(looks.Font, painter.device());
    const bool print = medium == ProfileMedium::Print;
    const double width = page.width();
    const double groundEnd = print ? width * kPrintGroundShare : width;
    const double textLeft = print ? width * kPrintTextIndent : 0.0;
    const Hatch& hatch = print ? kPrintHatch : kScreenHatch;

    for (std::size_t i = 0; i < profile.Layers.size(); ++i) {
        const TProfileLayer& layer = profile.Layers[i];
        // The ground line and hatch are drawn once, at the row of depth 0.0, before the first
        // layer's own lines.
        if (i == 0) {
            const double ground = map.Row(0.0);
            painter.drawLine(QPointF(0.0, ground), QPointF(groundEnd, ground));
            for (int j = 0; j < hatch.count; ++j) {
                const double x = hatch.first + j * hatch.step;
                painter.drawLine(QPointF(x, ground), QPointF(x + hatch.dx, ground + hatch.dy));
            }
        }
        const double bottom = map.Row(layer.Bottom);
        painter.drawLine(QPointF(0.0, bottom), QPointF(width, bottom));
        // The baseline sits one font height below the layer's top row, so the label stands just
        // inside the layer.
        painter.drawText(QPointF(textLeft, map.Row(layer.Top) + metrics.height()), ProfileLayerLabel(layer));
    }

    // With no pen the outline quads are only filled, not stroked with the possibly thicker pen
    // width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(looks.Text);
    for (const TOutlineQuad& quad : profile.Outline) {
        QPolygonF polygon;
        for (const QPointF& corner : quad)
            polygon << map.ToPixel(corner);
        painter.drawPolygon(polygon);
    }
    painter.restore();
    return true;
}

} // namespace kestro
