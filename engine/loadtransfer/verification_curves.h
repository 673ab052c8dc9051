#pragma once
// t-z curves at depths the engineer asks for, to check the curves the
// analysis generated for itself.
#include <vector>

#include "curve_placement.h"
#include "peak_load_transfer.h"
#include "tz_curve.h"

namespace kestro {

struct VerificationCurve {
  double depth = 0;            // below the ground surface, as listed (ft or m)
  bool withinProfile = false;  // from the surface to the deepest soil point: a curve is formed
  bool belowTip = false;       // below the pile tip: the curve shows the load transfer at the tip
  CurvePoints points;
};

// One entry per listed depth, in list order.
std::vector<VerificationCurve> verificationCurves(const std::vector<double>& depths,
                                                  const std::vector<ProfilePoint>& profile,
                                                  const LoadTransferGeometry& geometry, const PeakLoadTransfer& peak,
                                                  double embeddedLength);

}  // namespace kestro
