/*
 * Paint engine that keeps one PaintRecord per drawn primitive instead of pixels. QPainter reports
 * pen, brush, font, transform and clip changes through updateState, which stores them in the
 * engine. Each draw call then copies that state into a new record through Start, so every record
 * holds the state of its moment. Integer overloads convert their arguments and forward to the
 * floating-point versions. RecordingPaintDevice owns the engine, reports its size and resolution
 * through metric, and filters the records for tests.
 */
#include "recording_paint_device.h"

#include <QPainterPath>
#include <QTextItem>

namespace kestro::testing {

// Claiming all features tells QPainter not to emulate anything, so shapes arrive in logical
// coordinates with the transform reported as state.
RecordingPaintEngine::RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) { }

// Only the parts flagged dirty are read; the others keep their last value. The transform is
// updated before the clip, so a clip that changes in the same update is mapped with the new
// transform.
void RecordingPaintEngine::updateState(const QPaintEngineState& state)
{
    const QPaintEngine::DirtyFlags flags = state.state();
    if (flags & DirtyPen)
        pen_ = state.pen();
    if (flags & DirtyBrush)
        brush_ = state.brush();
    if (flags & DirtyFont)
        font_ = state.font();
    if (flags & DirtyTransform)
        transform_ = state.transform();
    // A restore without a clip sends the clip with the operation NoClip and
    // leaves clipping "enabled": both decide.
    if (flags & DirtyClipRegion) {
        hasClip_ = state.clipOperation() != Qt::NoClip;
        // The region is given in logical coordinates, so its bounding rectangle is mapped to
        // device pixels. For example, with a scale of 2, a region at 0,0 of size 10x10 is stored
        // as 0,0 with size 20x20.
        clip_ = transform_.mapRect(QRectF(state.clipRegion().boundingRect()));
    }
    if (flags & DirtyClipPath) {
        hasClip_ = state.clipOperation() != Qt::NoClip;
        clip_ = transform_.map(state.clipPath()).boundingRect();
    }
    if (flags & DirtyClipEnabled)
        clipEnabled_ = state.isClipEnabled();
}

PaintRecord RecordingPaintEngine::Start(PaintRecord::Kind kind) const
{
    PaintRecord r;
    r.kind = kind;
    r.pen = pen_;
    r.brush = brush_;
    r.font = font_;
    r.transform = transform_;
    // A record counts as clipped only when a clip operation is in force and clipping is enabled.
    r.clipped = hasClip_ && clipEnabled_;
    r.clip = clip_;
    return r;
}

void RecordingPaintEngine::drawLines(const QLineF* lines, int count)
{
    // Each line gets its own record, so a call with count 3 adds three Line records.
    for (int i = 0; i < count; ++i) {
        PaintRecord r = Start(PaintRecord::Kind::Line);
        r.points = {lines[i].p1(), lines[i].p2()};
        Records.push_back(std::move(r));
    }
}

void RecordingPaintEngine::drawLines(const QLine* lines, int count)
{
    for (int i = 0; i < count; ++i) {
        const QLineF line(lines[i]);
        drawLines(&line, 1);
    }
}

void RecordingPaintEngine::drawRects(const QRectF* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        PaintRecord r = Start(PaintRecord::Kind::Rect);
        r.rect = rects[i];
        Records.push_back(std::move(r));
    }
}

void RecordingPaintEngine::drawRects(const QRect* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRectF rect(rects[i]);
        drawRects(&rect, 1);
    }
}

void RecordingPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    // PolylineMode is an open outline; every other mode is recorded as a Polygon.
    PaintRecord r = Start(mode == PolylineMode ? PaintRecord::Kind::Polyline : PaintRecord::Kind::Polygon);
    r.points.assign(points, points + count);
    Records.push_back(std::move(r));
}

void RecordingPaintEngine::drawPolygon(const QPoint* points, int count, PolygonDrawMode mode)
{
    std::vector<QPointF> converted(points, points + count);
    drawPolygon(converted.data(), count, mode);
}

void RecordingPaintEngine::drawEllipse(const QRectF& rect)
{
    PaintRecord r = Start(PaintRecord::Kind::Ellipse);
    r.rect = rect;
    Records.push_back(std::move(r));
}

void RecordingPaintEngine::drawPath(const QPainterPath& path)
{
    PaintRecord r = Start(PaintRecord::Kind::Path);
    // Only the path's bounding rectangle is kept, not its elements.
    r.rect = path.boundingRect();
    Records.push_back(std::move(r));
}

void RecordingPaintEngine::drawTextItem(const QPointF& origin, const QTextItem& item)
{
    PaintRecord r = Start(PaintRecord::Kind::Text);
    r.points = {origin};
    r.text = item.text();
    // The font carried by the text item replaces the one copied from the painter state.
    r.font = item.font();
    Records.push_back(std::move(r));
}

// Pixmaps and images are both recorded as Image with their target rectangle; the source rectangle
// and the pixels are not kept.
void RecordingPaintEngine::drawPixmap(const QRectF& target, const QPixmap&, const QRectF&)
{
    PaintRecord r = Start(PaintRecord::Kind::Image);
    r.rect = target;
    Records.push_back(std::move(r));
}

void RecordingPaintEngine::drawImage(const QRectF& target, const QImage&, const QRectF&,
                                     Qt::ImageConversionFlags)
{
    PaintRecord r = Start(PaintRecord::Kind::Image);
    r.rect = target;
    Records.push_back(std::move(r));
}

RecordingPaintDevice::RecordingPaintDevice(int width, int height, int ppi) :
  width_(width), height_(height), ppi_(ppi), engine_(std::make_unique<RecordingPaintEngine>())
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

std::vector<PaintRecord> RecordingPaintDevice::RecordsOf(PaintRecord::Kind kind) const
{
    std::vector<PaintRecord> found;
    for (const PaintRecord& r : Records())
        if (r.kind == kind)
            found.push_back(r);
    return found;
}

std::vector<QString> RecordingPaintDevice::Texts() const
{
    std::vector<QString> texts;
    for (const PaintRecord& r : RecordsOf(PaintRecord::Kind::Text))
        texts.push_back(r.text);
    return texts;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    constexpr double kMillimetresPerInch = 25.4;
    switch (metric) {
    case PdmWidth:
        return width_;
    case PdmHeight:
        return height_;
    case PdmWidthMM:
        // The size in millimetres is computed from pixels and truncated: 800 pixels at 96 ppi give
        // 211.67 mm, stored as 211.
        return static_cast<int>(width_ * kMillimetresPerInch / ppi_);
    case PdmHeightMM:
        return static_cast<int>(height_ * kMillimetresPerInch / ppi_);
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    // Logical and physical resolution both report ppi, so point sizes of fonts and pens scale with
    // the ppi given to the constructor.
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return ppi_;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    // Any other metric reports 0.
    default:
        return 0;
    }
}

} // namespace kestro::testing
