#pragma once
// Load-transfer curves: t-z along the shaft (unit load transfer t against
// local pile movement z) and Q-w at the tip (tip load against tip movement).
//
// Working units of the load-transfer analysis: English in, lb, psi; SI m, kN,
// kPa. Curve depths are measured from the pile head.
#include <array>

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
  double at(double movement) const;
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
