#include "CptPlotIcons.h"

#include <QPainter>
#include <QPixmap>

namespace kestro {

namespace {

constexpr int kGrid = 32; // drawn on a 32 x 32 grid, at twice the size

QColor ProfileColour(CptPlot plot)
{
    switch (plot) {
    case CptPlot::Qc:
        return {30, 60, 170};
    case CptPlot::Spt:
        return {190, 40, 40};
    case CptPlot::Su:
        return {30, 130, 60};
    }
    return Qt::black;
}

} // namespace

QIcon CptPlotIcon(CptPlot plot)
{
    QPixmap pixmap(kGrid * 2, kGrid * 2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 4, 25, 25));
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    p.drawLine(QPointF(4, 4), QPointF(29, 4)); // x on top
    p.drawLine(QPointF(4, 4), QPointF(4, 29)); // depth down
    // A cone profile: resistance growing with depth, with the spikes of thin
    // layers; the converted plots keep its shape at their own scale.
    const QPolygonF profile({QPointF(6, 5), QPointF(9, 8), QPointF(8, 11), QPointF(14, 13), QPointF(11, 16),
                             QPointF(18, 19), QPointF(15, 22), QPointF(24, 25), QPointF(27, 28)});
    p.setPen(QPen(ProfileColour(plot), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(profile);
    p.end();
    return QIcon(pixmap);
}

} // namespace kestro
