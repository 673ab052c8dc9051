/*
 * Builds one t-z curve per requested depth, in list order. A depth above the surface or below the
 * deepest profile point gets no curve. Any other depth takes its soil kind and φ from a thick
 * enough profile interval, its peak from the peak transfer at that depth, and its shape family and
 * units from the geometry. The profile must not be empty, since its last point bounds the depths.
 */
#include "verification_curves.h"

#include "curve_shapes.h"
#include "precision.h"

namespace kestro {
namespace {

// The profile interval a depth takes its soil from: the first at least 0.11
// thick whose lower point is at or below the depth; when none qualifies, the
// deepest interval that is thick enough.
size_t intervalFor(const std::vector<ProfilePoint>& profile, double depth, bool& found) {
  found = false;
  size_t lastThick = 0;
  for (size_t j = 0; j + 1 < profile.size(); ++j) {
    // Intervals thinner than 0.11 never supply soil.
    if (profile[j + 1].depth() - profile[j].depth() < sp(0.11)) continue;
    found = true;
    lastThick = j;
    if (profile[j + 1].depth() >= depth) return j;
  }
  return lastThick;
}

}  // namespace

std::vector<VerificationCurve> verificationCurves(const std::vector<double>& depths,
                                                  const std::vector<ProfilePoint>& profile,
                                                  const LoadTransferGeometry& g, const PeakLoadTransfer& peak,
                                                  double embeddedLength) {
  const double deepest = profile.back().depth();
  std::vector<VerificationCurve> curves;
  curves.reserve(depths.size());
  for (double depth : depths) {
    VerificationCurve curve;
    curve.depth = depth;
    curve.withinProfile = depth >= 0.0 && depth <= deepest;
    if (curve.withinProfile) {
      bool found = false;
      const size_t j = intervalFor(profile, depth, found);
      // With no thick interval at all, the curve is clay with φ = 0.
      CurveKind kind = CurveKind::Clay;
      double phi = 0.0;
      if (found) {
        const ProfilePoint& upper = profile[j];
        const ProfilePoint& lower = profile[j + 1];
        kind = intervalKind(upper, lower);
        // φ is linear across the interval, e.g. φ 30 at depth 10 and 34 at 20 gives 32 at depth
        // 15.
        phi = upper[kPhi] + (lower[kPhi] - upper[kPhi]) * (depth - upper.depth()) / (lower.depth() - upper.depth());
      }
      double at = depth;
      curve.points = tzShape(kind, peak.at(at), phi, g.family, g.shapeUnits());
      // Below the tip only by more than kDepthTolerance.
      curve.belowTip = depth > embeddedLength + kDepthTolerance;
    }
    curves.push_back(curve);
  }
  return curves;
}

}  // namespace kestro
