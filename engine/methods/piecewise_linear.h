#pragma once
// Chart lookups: a curve given by points with strictly increasing x.
#include <span>

namespace kestro {

// Linear interpolation in the bracketing interval; beyond either end the
// first or last interval is extended (an exact end point gives its own y).
double interpolateExtended(std::span<const double> x, std::span<const double> y, double at);

// Linear interpolation with the ends held: at or below the first x the first
// y, at or beyond the last x the last y.
double interpolateClamped(std::span<const double> x, std::span<const double> y, double at);

}  // namespace kestro
