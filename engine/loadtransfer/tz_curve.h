#pragma once
// Load-transfer curves: t-z along the shaft (unit load transfer t against
// local pile movement z) and Q-w at the tip (tip load against tip movement).
//
// Working units of the load-transfer analysis: English in, lb, psi; SI m, kN,
// kPa. Curve depths are measured from the pile head.
#include <array>
#include <cstddef>

namespace kestro {

inline constexpr int kCurvePoints = 10;

enum class CurveKind { Sand = 1, Clay = 2 };

// Shapes follow the USACE family when USACE is the load-transfer method, the
// API RP 2A family for every other method.
enum class CurveFamily { Api, Usace };

struct CurvePoints {
  std::array<double, kCurvePoints> movement{};
  std::array<double, kCurvePoints> load{};

  // Piecewise linear in increasing movement; beyond the last point the last
  // load holds.
  double at(double movement) const {
    return movement <= this->movement[0] ? load[0] : onSegment(segmentOf(movement), movement);
  }
  // The first point i ≥ 1 at or beyond a movement (beyond the first point's),
  // kCurvePoints when there is none: the segment (i − 1, i) it lies on.
  int segmentOf(double z) const {
    int j = 1;
    while (j < kCurvePoints && !(z <= movement[static_cast<std::size_t>(j)])) ++j;
    return j;
  }
  // The load at a movement on the segment ending at point i, as at() finds it
  // (the last load for i = kCurvePoints); curves of the same movements share i.
  double onSegment(int j, double z) const {
    if (j >= kCurvePoints) return load[kCurvePoints - 1];
    const std::size_t i = static_cast<std::size_t>(j);
    const double span = movement[i] - movement[i - 1];
    if (span <= 0.0) return load[i];
    return load[i - 1] + (load[i] - load[i - 1]) * (z - movement[i - 1]) / span;
  }
};

struct TzCurve {
  double depth = 0;  // from the pile head
  CurveKind kind = CurveKind::Clay;
  double phi = 0;
  double peak = 0;  // peak unit load transfer T
  CurvePoints points;
};

struct QwCurve {
  double qmax = 0;
  int tipSoilType = 0;
  CurvePoints points;
};

}  // namespace kestro
