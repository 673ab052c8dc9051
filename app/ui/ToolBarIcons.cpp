/*
 * Paints every tool bar picture and the program icon in code. Each icon is a lambda or helper that
 * draws on a 32-unit grid; Draw runs it on a transparent pixmap at twice that scale and wraps the
 * result in a QIcon. Shared helpers draw the recurring parts: a page with a folded corner, three
 * soil bands, a pair of axes and a smooth curve, all in the shared outline and soil colours.
 */
#include "ToolBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace kestro {

namespace {

// Pictures are drawn on a 32 x 32 grid and scaled by Qt for other sizes.
constexpr int kGrid = 32;

// Shared colours: the outline of every border, the three soil shades in top-to-bottom band order,
// and the pile's grey.
const QColor kOutline(60, 60, 60);
const QColor kSand(230, 200, 120);
const QColor kClay(170, 120, 80);
const QColor kSilt(160, 160, 150);
const QColor kPile(90, 95, 105);

QIcon Draw(const std::function<void(QPainter&)>& paint)
{
    // 64 x 64 pixels; the scale(2, 2) below maps the 32-unit grid onto it, so a point at (16, 16)
    // lands at pixel (32, 32).
    QPixmap pixmap(kGrid * 2, kGrid * 2); // drawn at twice the size, for high-density screens
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    paint(p);
    // The painter is ended before the pixmap goes into the icon, so the icon holds the finished
    // picture.
    p.end();
    return QIcon(pixmap);
}

// The page runs from (7, 3) to (26, 29), its top right corner cut off from (20, 3) to (26, 9); the
// polyline then draws the fold along that cut.
void Page(QPainter& p)
{
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

void Layers(QPainter& p, double top)
{
    // Three equal bands, 26 units wide from x = 3, fill the space from top down to y = 29: a top
    // of 5 gives bands 8 high, a top of 10 gives 19 / 3, about 6.33.
    const double h = (29 - top) / 3;
    const QColor colours[] = {kSand, kClay, kSilt};
    p.setPen(QPen(kOutline, 0.8));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(3, top + i * h, 26, h));
    }
}

void Axes(QPainter& p)
{
    p.setPen(QPen(kOutline, 1.4));
    p.drawLine(QPointF(5, 4), QPointF(5, 27));
    p.drawLine(QPointF(5, 27), QPointF(29, 27));
}

// The first point starts the path and each following pair is a control point and an end point of
// one quadratic segment; three points give one segment, and a last unpaired point is ignored. The
// list must not be empty, since first() is read.
void Curve(QPainter& p, const QColor& colour, const QPolygonF& points)
{
    QPainterPath path(points.first());
    for (int i = 1; i + 1 < points.size(); i += 2)
        path.quadTo(points[i], points[i + 1]);
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The pile spans x 14 to 18 and y 5 to 25 and is drawn after the bands, which begin at y = 10, so
// its top 5 units stand above the ground.
void PileInSoil(QPainter& p)
{
    Layers(p, 10);
    p.setPen(QPen(kOutline, 0.8));
    p.setBrush(kPile);
    p.drawRect(QRectF(14, 5, 4, 20));
}

} // namespace

QIcon ToolBarIcon(ToolIcon icon)
{
    switch (icon) {
    case ToolIcon::NewFile:
        return Draw([](QPainter& p) {
            Page(p);
            p.setPen(QPen(QColor(40, 140, 40), 2.2));
            // A green plus centred at (16.5, 18), on the lower part of the page.
            p.drawLine(QPointF(16.5, 13), QPointF(16.5, 23));
            p.drawLine(QPointF(11.5, 18), QPointF(21.5, 18));
        });
    case ToolIcon::OpenFile:
        return Draw([](QPainter& p) {
            p.setPen(QPen(kOutline, 1.2));
            p.setBrush(QColor(225, 180, 60));
            p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(11, 8), QPointF(13, 11), QPointF(27, 11),
                                     QPointF(27, 26), QPointF(3, 26)}));
            p.setBrush(QColor(250, 210, 90));
            p.drawPolygon(QPolygonF({QPointF(6, 15), QPointF(30, 15), QPointF(27, 26), QPointF(3, 26)}));
        });
    case ToolIcon::SaveFile:
        return Draw([](QPainter& p) {
            p.setPen(QPen(kOutline, 1.2));
            p.setBrush(QColor(60, 100, 170));
            p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 4, 14, 9));
            p.setBrush(QColor(200, 205, 215));
            p.drawRect(QRectF(8, 18, 16, 10));
        });
    case ToolIcon::Run:
        return Draw([](QPainter& p) {
            p.setPen(QPen(QColor(20, 100, 30), 1.2));
            p.setBrush(QColor(50, 170, 60));
            p.drawPolygon(QPolygonF({QPointF(9, 5), QPointF(27, 16), QPointF(9, 27)}));
        });
    case ToolIcon::SoilLayers:
        return Draw([](QPainter& p) { Layers(p, 5); });
    case ToolIcon::ViewOutput:
        return Draw([](QPainter& p) {
            Page(p);
            p.setPen(QPen(kOutline, 1.2));
            for (int y = 12; y <= 25; y += 3)
                p.drawLine(QPointF(10, y), QPointF(y == 25 ? 17 : 23, y));
        });
    case ToolIcon::SoilProfile:
        return Draw(PileInSoil);
    case ToolIcon::CombinedPlot:
        return Draw([](QPainter& p) {
            Axes(p);
            Curve(p, QColor(200, 40, 40), QPolygonF({QPointF(6, 25), QPointF(16, 6), QPointF(28, 6)}));
            Curve(p, QColor(40, 80, 200), QPolygonF({QPointF(6, 25), QPointF(20, 20), QPointF(28, 10)}));
        });
    case ToolIcon::TZCurves:
        return Draw([](QPainter& p) {
            Axes(p);
            Curve(p, QColor(40, 130, 60), QPolygonF({QPointF(6, 26), QPointF(9, 9), QPointF(28, 8)}));
        });
    case ToolIcon::LoadSettlement:
        return Draw([](QPainter& p) {
            // The axes run along the top and the left edge, so the curve falls from the top left
            // corner down to (27, 27).
            p.setPen(QPen(kOutline, 1.4));
            p.drawLine(QPointF(5, 5), QPointF(29, 5));
            p.drawLine(QPointF(5, 5), QPointF(5, 28));
            Curve(p, QColor(40, 80, 200), QPolygonF({QPointF(6, 6), QPointF(24, 8), QPointF(27, 27)}));
        });
    }
    // Reached only for a value outside the listed enumerators; the result is a null icon.
    return {};
}

// The soil and pile picture of SoilProfile with a red arrow whose head ends at y = 5, the top of
// the pile.
QIcon ProgramIcon()
{
    return Draw([](QPainter& p) {
        PileInSoil(p);
        p.setPen(QPen(QColor(200, 40, 40), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 0.5), QPointF(16, 4));
        p.setBrush(QColor(200, 40, 40));
        p.drawPolygon(QPolygonF({QPointF(13, 2.5), QPointF(19, 2.5), QPointF(16, 5)}));
    });
}

} // namespace kestro
