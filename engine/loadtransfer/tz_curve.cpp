/*
 * Reads a curve's load at a movement by linear interpolation, clamped to the first and last loads.
 */
#include "tz_curve.h"

#include <cstddef>

namespace kestro {

double CurvePoints::at(double z) const {
  if (z <= movement[0]) return load[0];
  for (int j = 1; j < kCurvePoints; ++j) {
    const std::size_t i = static_cast<std::size_t>(j);
    if (z <= movement[i]) {
      const double span = movement[i] - movement[i - 1];
      // Repeated movements give the later point's load.
      if (span <= 0.0) return load[i];
      return load[i - 1] + (load[i] - load[i - 1]) * (z - movement[i - 1]) / span;
    }
  }
  return load[kCurvePoints - 1];
}

}  // namespace kestro
