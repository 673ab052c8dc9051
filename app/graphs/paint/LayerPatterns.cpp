#include "LayerPatterns.h"

#include <QPainter>

namespace kestro {

namespace {

struct Pattern {
    int tile; // tile width and height
    int spacing; // between lines, or between dots along a row
    int rowSpacing; // between dot rows (sand)
    int dot; // dot width and height (sand)
};

// Both tiles hold a whole number of periods, so they repeat without a seam.
constexpr Pattern kScreen {80, 8, 4, 2};
constexpr Pattern kPrint {96, 48, 24, 3};

QImage BlankTile(int size)
{
    QImage tile(size, size, QImage::Format_RGB32);
    tile.fill(Qt::white);
    return tile;
}

// One-pixel diagonal lines rising to the right: the pixels where x + y is a
// multiple of the spacing.
QImage ClayTile(const Pattern& p)
{
    QImage tile = BlankTile(p.tile);
    for (int y = 0; y < p.tile; ++y)
        for (int x = 0; x < p.tile; ++x)
            if ((x + y) % p.spacing == 0)
                tile.setPixel(x, y, qRgb(0, 0, 0));
    return tile;
}

// Square dots along rows; every second row is shifted by half the spacing.
QImage SandTile(const Pattern& p)
{
    QImage tile = BlankTile(p.tile);
    for (int row = 0, y = 0; y < p.tile; ++row, y += p.rowSpacing)
        for (int x = (row % 2) * (p.spacing / 2); x < p.tile; x += p.spacing)
            for (int dy = 0; dy < p.dot; ++dy)
                for (int dx = 0; dx < p.dot; ++dx)
                    tile.setPixel(x + dx, y + dy, qRgb(0, 0, 0));
    return tile;
}

} // namespace

QImage LayerPatternTile(int fill, PatternScale scale)
{
    const Pattern& p = scale == PatternScale::Screen ? kScreen : kPrint;
    switch (fill) {
    case kClayFill:
        return ClayTile(p);
    case kSandFill:
        return SandTile(p);
    default:
        return {};
    }
}

QBrush LayerBrush(int fill, PatternScale scale)
{
    const QImage tile = LayerPatternTile(fill, scale);
    return tile.isNull() ? QBrush(Qt::NoBrush) : QBrush(tile);
}

} // namespace kestro
