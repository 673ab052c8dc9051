#include "verification_curves.h"

#include "fixed_format.h"
#include "load_transfer_output.h"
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
    if (profile[j + 1].depth() - profile[j].depth() < sp(0.11)) continue;
    found = true;
    lastThick = j;
    if (profile[j + 1].depth() >= depth) return j;
  }
  return lastThick;
}

}  // namespace

void writeVerificationCurves(TextFileWriter& report, TextFileWriter& plot, const std::vector<double>& depths,
                             const std::vector<ProfilePoint>& profile, const LoadTransferGeometry& g,
                             const PeakLoadTransfer& peak, double embeddedLength) {
  using namespace fmt;
  const double deepest = profile.back().depth();
  int valid = 0;
  for (double d : depths) valid += (d >= 0.0 && d <= deepest) ? 1 : 0;
  plot.line(countField(valid));
  if (depths.empty()) return;

  report.blankLines(2);
  report.line(X(16) + repeat('*', 49));
  report.line(X(16) + "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *");
  report.line(X(16) + "* (t-z) CURVES FOR VERIFICATION                 *");
  report.line(X(16) + repeat('*', 49));
  writeTzHeading(report, g.english);

  for (size_t number = 1; number <= depths.size(); ++number) {
    const double depth = depths[number - 1];
    if (!(depth >= 0.0 && depth <= deepest)) {
      report.line(X(8) + I(static_cast<long long>(number), 5) + I(kCurvePoints, 11) + wideE(depth, 16, 4));
      report.line(X(15) + "CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
      continue;
    }
    bool found = false;
    const size_t j = intervalFor(profile, depth, found);
    CurveKind kind = CurveKind::Clay;
    double phi = 0.0;
    if (found) {
      const ProfilePoint& upper = profile[j];
      const ProfilePoint& lower = profile[j + 1];
      kind = intervalKind(upper, lower);
      phi = upper[kPhi] + (lower[kPhi] - upper[kPhi]) * (depth - upper.depth()) / (lower.depth() - upper.depth());
    }
    double at = depth;
    const double t = peak.at(at);
    const CurvePoints points = tzShape(kind, t, phi, g.family, g.shapeUnits());
    writeTzCurve(report, &plot, static_cast<int>(number), depth, points);
    if (depth > embeddedLength + kDepthTolerance)
      report.line(X(15) + "DEPTH BELOW THE PILE TIP: THE LOAD TRANSFER AT THE TIP IS SHOWN");
  }
}

}  // namespace kestro
