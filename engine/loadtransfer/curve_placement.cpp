/*
 * Turns the input into the analysis geometry (lengths in inches for English units, metres for SI)
 * and places the shaft t-z curves. buildTzCurves asks PeakLoadTransfer for each curve's peak at
 * its depth below the ground. It then shapes the curve with the sand or clay shape of the chosen
 * family. Curve depths are measured from the pile head, so the stick-up is added to them.
 * tipSoilType works in the profile's own ft or m.
 */
#include "curve_placement.h"

#include "engineering_constants.h"
#include "precision.h"

namespace kestro {

LoadTransferGeometry LoadTransferGeometry::of(const EngineInput& input) {
  LoadTransferGeometry g;
  g.english = input.isEnglish();
  const double perLength = g.english ? kInchesPerFoot : 1.0;  // ft to in; m stays m
  g.stickup = input.stickupLength * perLength;
  g.embeddedLength = input.embeddedLength() * perLength;
  // In English units outerDiameter is taken as inches; in SI it is taken as millimetres and
  // converted to metres.
  g.diameter = g.english ? input.outerDiameter : input.outerDiameter / kMillimetresPerMetre;
  g.family = input.transfersLoadBy(Method::Usace) ? CurveFamily::Usace : CurveFamily::Api;
  return g;
}

std::vector<TzCurve> buildTzCurves(const std::vector<ProfilePoint>& profile, const LoadTransferGeometry& g,
                                   const PeakLoadTransfer& peak) {
  std::vector<TzCurve> curves;
  const double below = sp(0.1);
  // A stick-up of 1e-6 or less gets no air curves. Otherwise three zero-peak clay curves go at the
  // head, mid-stick-up and just above the ground.
  if (g.stickup > 1e-6) {
    // In air: no load transfer.
    const double stickupDepths[] = {0.0, g.stickup / 2.0, g.stickup - below};
    for (double depth : stickupDepths) {
      TzCurve c;
      c.depth = depth;
      c.kind = CurveKind::Clay;
      c.points = clayTzShape(0.0, g.family, g.shapeUnits());
      curves.push_back(c);
    }
  }
  for (size_t j = 0; j + 1 < profile.size(); ++j) {
    const ProfilePoint& upper = profile[j];
    const ProfilePoint& lower = profile[j + 1];
    if (lower.depth() - upper.depth() < sp(0.11)) continue;  // layer boundaries and snapped layers
    double depths[3];
    if (g.english) {
      const double top = kInchesPerFoot * upper.depth();
      const double bottom = kInchesPerFoot * lower.depth();
      depths[0] = top;
      // The middle curve sits a little off the arithmetic middle, and the bottom curve sits 0.5 in
      // above the lower point.
      depths[1] = (top + bottom - 0.5 + sp(1.1)) / 2.0;
      depths[2] = bottom - 0.5;
    } else {
      depths[0] = upper.depth();
      depths[1] = (upper.depth() + lower.depth()) / 2.0;
      depths[2] = lower.depth() - below;
    }
    // The friction angle is taken at the top, the mean of both ends, and the bottom, matching the
    // three depths.
    const double phis[3] = {upper[kPhi], (upper[kPhi] + lower[kPhi]) / 2.0, lower[kPhi]};
    for (int c = 0; c < 3; ++c) {
      TzCurve curve;
      curve.kind = intervalKind(upper, lower);
      curve.phi = phis[c];
      // The peak comes from the slope at the curve's depth below the ground;
      // a depth below the pile tip is moved up to the tip.
      const double asPlaced = depths[c] / g.perDepthUnit();
      // peak.at may move belowGround up to the last penetration. The comparison then detects the
      // move, and the depth is rebuilt from the moved value. For example, with a layer bottom at
      // 599.5 in (49.96 ft) and the last penetration at 45 ft, the curve is placed at 540 in plus
      // the stick-up.
      double belowGround = asPlaced;
      curve.peak = peak.at(belowGround);
      curve.depth = (belowGround == asPlaced ? depths[c] : belowGround * g.perDepthUnit()) + g.stickup;
      curve.points = tzShape(curve.kind, curve.peak, curve.phi, g.family, g.shapeUnits());
      curves.push_back(curve);
    }
  }
  return curves;
}

int tipSoilType(const std::vector<ProfilePoint>& profile, double embeddedLength) {
  // This returns the first point at or below the tip; when the profile ends above the tip, the
  // last point's type is used.
  for (const ProfilePoint& p : profile)
    if (p.depth() >= embeddedLength) return static_cast<int>(p.soilType());
  return static_cast<int>(profile.back().soilType());
}

}  // namespace kestro
