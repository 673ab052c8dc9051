#pragma once
// Where the t-z curves of the shaft lie and what they carry: three curves on
// a stick-up (transmitting nothing), then three in every soil layer at least
// 0.11 ft or m thick (at its top, its middle and just above its bottom).
#include <vector>

#include "curve_shapes.h"
#include "engine_input.h"
#include "engineering_constants.h"
#include "peak_load_transfer.h"
#include "tz_curve.h"

namespace kestro {

struct LoadTransferGeometry {
  bool english = true;
  double stickup = 0;         // pile-head to ground, in or m
  double embeddedLength = 0;  // in or m
  double diameter = 0;        // outside diameter, in or m
  CurveFamily family = CurveFamily::Api;

  static LoadTransferGeometry of(const EngineInput& input);
  ShapeUnits shapeUnits() const { return {english, diameter}; }
  // Depth units of the capacity model (ft, m) per unit of the analysis (in, m).
  double perDepthUnit() const { return english ? kInchesPerFoot : 1.0; }
};

// The curves, in depth order from the pile head. Their number follows the
// profile: every layer of the profile can carry its three curves.
std::vector<TzCurve> buildTzCurves(const std::vector<ProfilePoint>& profile, const LoadTransferGeometry& geometry,
                                   const PeakLoadTransfer& peak);

// Soil type at the tip: the first profile point at or below the embedded
// length (ft or m, like the profile).
int tipSoilType(const std::vector<ProfilePoint>& profile, double embeddedLength);

// Whether both points of an interval are sand (a sand curve), else a clay curve.
inline CurveKind intervalKind(const ProfilePoint& upper, const ProfilePoint& lower) {
  return upper.soilType() == 1.0 && lower.soilType() == 1.0 ? CurveKind::Sand : CurveKind::Clay;
}

}  // namespace kestro
