#pragma once
// The normalised shapes of the t-z and Q-w curves.
#include "tz_curve.h"

namespace kestro {

struct ShapeUnits {
  bool english = true;
  double diameter = 0;  // outside diameter: in (English) or m (SI)
};

CurvePoints sandTzShape(double peak, double phi, CurveFamily family, const ShapeUnits& units);
CurvePoints clayTzShape(double peak, CurveFamily family, const ShapeUnits& units);
inline CurvePoints tzShape(CurveKind kind, double peak, double phi, CurveFamily family, const ShapeUnits& units) {
  return kind == CurveKind::Sand ? sandTzShape(peak, phi, family, units) : clayTzShape(peak, family, units);
}

// Q-w curve up to qmax (lb or kN). The USACE shape in sand and silt depends on
// the friction angle of the deepest t-z curve.
CurvePoints qwShape(double qmax, int tipSoilType, double phiDeepest, CurveFamily family, const ShapeUnits& units);

}  // namespace kestro
