/*
 * Converts a requested picture size in inches and ppi to pixel dimensions, rejecting any side that
 * cannot be drawn.
 */
#include "PictureSize.h"

#include <cmath>

namespace kestro {

namespace {

std::optional<int> Side(long double inches, int ppi)
{
    // With the defaults, 6 in at 72 ppi gives 432 pixels and 4 in gives 288.
    const long double pixels = std::round(inches * static_cast<long double>(ppi));
    if (!std::isfinite(pixels) || pixels < 1.0L || pixels > kMaxPictureSide)
        return std::nullopt;
    return static_cast<int>(pixels);
}

} // namespace

std::optional<QSize> PicturePixels(const TPictureSize& size)
{
    const std::optional<int> width = Side(size.WidthIn, size.Ppi);
    const std::optional<int> height = Side(size.HeightIn, size.Ppi);
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

} // namespace kestro
