#pragma once
// A paint device that draws nothing and records what a QPainter asks of it:
// lines, polylines, polygons, rectangles and texts, each with the pen, brush,
// font, transform and clip in force. Tests of the painter read the records
// instead of pixels, so they hold whatever the screen and the fonts' hinting.

#include <QBrush>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

namespace kestro::testing {

struct PaintRecord {
    enum class Kind { Line, Polyline, Polygon, Rect, Text, Ellipse, Path, Image };
    Kind kind;
    std::vector<QPointF> points; // line ends, polyline or polygon corners, the text's baseline origin
    QRectF rect; // rectangles and ellipses
    QString text;
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform transform; // from the recorded coordinates to the device
    bool clipped = false;
    QRectF clip; // the clip's bounding rectangle, in device pixels

    // Device coordinates of the first point (a text's baseline origin).
    QPointF DeviceOrigin() const { return transform.map(points.front()); }
};

class RecordingPaintEngine final : public QPaintEngine {
public:
    RecordingPaintEngine();

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawLines(const QLine* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawRects(const QRect* rects, int count) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    Type type() const override { return QPaintEngine::User; }

    std::vector<PaintRecord> Records;

private:
    PaintRecord Start(PaintRecord::Kind kind) const;

    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
    bool hasClip_ = false;
    bool clipEnabled_ = true;
    QRectF clip_;
};

class RecordingPaintDevice final : public QPaintDevice {
public:
    RecordingPaintDevice(int width, int height, int ppi);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override { return engine_.get(); }
    const std::vector<PaintRecord>& Records() const { return engine_->Records; }
    std::vector<PaintRecord> RecordsOf(PaintRecord::Kind kind) const;
    // The texts drawn, in order.
    std::vector<QString> Texts() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int width_, height_, ppi_;
    std::unique_ptr<RecordingPaintEngine> engine_;
};

} // namespace kestro::testing
