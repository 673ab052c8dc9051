#pragma once
// The size of a graph saved as a picture: width and height in inches and the
// pixels per inch, as the Save Attributes dialog and `kestro plot` take them,
// and the pixels that makes.

#include <QSize>
#include <QString>
#include <optional>

namespace kestro {

// The smallest picture and resolution a user may ask for, and the defaults.
inline constexpr long double kMinPictureInches = 2.0L;
inline constexpr int kMinPicturePpi = 10;
inline constexpr long double kDefaultPictureWidthIn = 6.0L;
inline constexpr long double kDefaultPictureHeightIn = 4.0L;
inline constexpr int kDefaultPicturePpi = 72;

// A painter addresses at most this many pixels along a side (16-bit
// coordinates of the raster engines and of most picture formats).
inline constexpr int kMaxPictureSide = 32767;

// Shown when a picture is too large to be made.
inline const QString kNotEnoughMemory = QStringLiteral("There is not enough memory to complete this task.");

struct TPictureSize {
    long double WidthIn = kDefaultPictureWidthIn;
    long double HeightIn = kDefaultPictureHeightIn;
    int Ppi = kDefaultPicturePpi;
};

// Width x ppi by height x ppi pixels, each rounded to the nearest whole
// pixel; nothing when a side is not finite, below one pixel or beyond
// kMaxPictureSide (the product is taken in floating point, so a huge
// request never wraps round to a small or negative size).
std::optional<QSize> PicturePixels(const TPictureSize& size);

} // namespace kestro
