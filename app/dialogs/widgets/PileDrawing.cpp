/*
 * Implements the clickable pile drawing. Subclasses register parts as rectangles with AddPart, and
 * the base class uses that list both for mouse hit tests and for each part's pen colour. parts_
 * keeps the parts in the order they were added. Find looks a part up by id and At looks one up by
 * point, and each returns the first match. Mouse tracking is on, so the cursor turns into a
 * pointing hand over an enabled part even with no button held, and a left click on that part emits
 * partClicked with its id.
 */
#include "PileDrawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kestro {

namespace {

constexpr int kArrowLength = 7;
constexpr int kArrowHalfWidth = 3;

// Fills a triangle with its point at tip and its base kArrowLength pixels back toward from,
// kArrowHalfWidth to each side. For example, tip (0,0) and from (0,20) give unit (0,1), base (0,7)
// and corners (-3,7) and (3,7). A zero-length line has no direction, so nothing is drawn for it.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from)
{
    const QLineF line(tip, from);
    const qreal length = line.length();
    if (length <= 0.0)
        return;
    const QPointF unit = (from - tip) / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip + unit * kArrowLength;
    QPainterPath head(tip);
    head.lineTo(base + normal * kArrowHalfWidth);
    head.lineTo(base - normal * kArrowHalfWidth);
    head.closeSubpath();
    // The head is filled in the pen's colour, so it matches its line, including a disabled part's
    // grey.
    painter.fillPath(head, painter.pen().color());
}

} // namespace

TPileDrawing::TPileDrawing(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

// Duplicate ids are not rejected. Find and PartRect then see only the first one, while At can
// still hit a later one.
void TPileDrawing::AddPart(int part, const QRect& area) { parts_.push_back({part, area, true}); }

const TPileDrawing::Part* TPileDrawing::Find(int part) const
{
    for (const Part& p : parts_)
        if (p.id == part)
            return &p;
    return nullptr;
}

// Disabled parts are skipped, so they neither take clicks nor change the cursor. Where areas
// overlap, the part added earliest wins.
const TPileDrawing::Part* TPileDrawing::At(QPoint point) const
{
    for (const Part& p : parts_)
        if (p.enabled && p.area.contains(point))
            return &p;
    return nullptr;
}

QRect TPileDrawing::PartRect(int part) const
{
    const Part* p = Find(part);
    return p ? p->area : QRect();
}

// Changes every part with this id and repaints only when a state really changes. An unknown id
// does nothing.
void TPileDrawing::SetPartEnabled(int part, bool enabled)
{
    for (Part& p : parts_)
        if (p.id == part && p.enabled != enabled) {
            p.enabled = enabled;
            update();
        }
}

bool TPileDrawing::PartEnabled(int part) const
{
    const Part* p = Find(part);
    return p && p->enabled;
}

QColor TPileDrawing::PartColor(int part) const
{
    // An unknown part counts as disabled, so it is drawn in the disabled colour.
    return PartEnabled(part) ? palette().color(QPalette::WindowText)
                             : palette().color(QPalette::Disabled, QPalette::WindowText);
}

void TPileDrawing::DrawDimension(QPainter& painter, QPoint from, QPoint to)
{
    painter.drawLine(from, to);
    DrawArrowHead(painter, from, to);
    DrawArrowHead(painter, to, from);
}

void TPileDrawing::DrawVerticalPart(QPainter& painter, int part, int x, int top, int bottom,
                                    const QString& name, bool nameLeft) const
{
    painter.setPen(QPen(PartColor(part), 1));
    DrawDimension(painter, QPoint(x, top), QPoint(x, bottom));
    const int middle = (top + bottom) / 2;
    // The 18-pixel name box is centred on the dimension's midpoint and kept clear of the line:
    // either right-aligned, ending 4 pixels left of x, or left-aligned, starting 5 pixels right of
    // it.
    const QRect text = nameLeft ? QRect(x - 48, middle - 9, 44, 18) : QRect(x + 5, middle - 9, 40, 18);
    painter.drawText(text, (nameLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, name);
}

void TPileDrawing::DrawGround(QPainter& painter, int y, int left, int right)
{
    // save and restore leave the caller's pen as it was once the ground is drawn.
    painter.save();
    painter.setPen(QPen(QColor(90, 70, 40), 2));
    painter.drawLine(left, y, right, y);
    painter.setPen(QPen(QColor(140, 115, 80), 1));
    // Diagonal hatch strokes are drawn every 8 pixels, each rising from 8 pixels below the line up
    // to it. The last stroke can reach up to 8 pixels past right.
    for (int x = left; x < right; x += 8)
        painter.drawLine(x, y + 8, x + 8, y);
    painter.restore();
}

void TPileDrawing::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        if (const Part* p = At(event->position().toPoint())) {
            emit partClicked(p->id);
            event->accept();
            return;
        }
    // Anything other than a left click on an enabled part goes on to QWidget's handling.
    QWidget::mousePressEvent(event);
}

void TPileDrawing::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(At(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

} // namespace kestro
