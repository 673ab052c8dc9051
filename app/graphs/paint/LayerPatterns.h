#pragma once
// The fills of the soil-layer strip: black-on-white tiles repeated as a
// texture brush. A band's fill code (its point's x) chooses the pattern:
// 1 clay, 7 sand, anything else no fill. The screen's tiles are fine; the
// printer's and picture files' are coarser, for their finer pixels.

#include <QBrush>
#include <QImage>

namespace kestro {

inline constexpr int kClayFill = 1;
inline constexpr int kSandFill = 7;

enum class PatternScale {
    Screen, // 80 x 80 tiles: clay lines 8 pixels apart, sand 2 x 2 dots 8 apart in rows 4 apart
    Print // 96 x 96 tiles: clay lines 48 apart, sand 3 x 3 dots 48 apart in rows 24 apart
};

// The tile of a fill code (a null image when the code has no pattern). Made
// at a device pixel ratio of 1, so a pattern pixel is a device pixel.
QImage LayerPatternTile(int fill, PatternScale scale);

// A texture brush of the tile, or no brush for a code without a pattern.
QBrush LayerBrush(int fill, PatternScale scale);

} // namespace kestro
