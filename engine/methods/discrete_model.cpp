#include "discrete_model.h"

#include <cmath>

#include "blow_count_friction.h"
#include "engineering_constants.h"
#include "filled_later.h"

namespace kestro {
namespace {

bool isSandType(double soilType) { return soilType < 1.5; }

// Critical depth of option 0 from the friction angle of a sand segment: 10, 15
// or 20 pile diameters by density.
double criticalDepthByDensity(double phi, double diameter) {
  if (phi < 33.0) return 10.0 * diameter;
  if (phi < 36.0) return 15.0 * diameter;
  return 20.0 * diameter;
}

}  // namespace

void snapThinLayers(std::vector<ProfilePoint>& profile, double dz) {
  const double half = dz / 2.0;
  for (size_t j = 0; j + 1 < profile.size(); ++j) {
    const double gap = profile[j + 1][kDepth] - profile[j][kDepth];
    if (gap < half)
      profile[j + 1][kDepth] = profile[j][kDepth];
    else if (gap < dz)
      profile[j + 1][kDepth] = profile[j][kDepth] + dz;
  }
}

double DiscreteModel::segmentCountFor(const EngineInput& input) {
  return std::floor(input.soilDepth / input.incrementLength + kDepthTolerance);
}

void DiscreteModel::build(const EngineInput& input, std::vector<ProfilePoint>& profile) {
  dz_ = input.incrementLength;
  snapThinLayers(profile, dz_);
  n_ = static_cast<int>(segmentCountFor(input));
  buildSegments(input, profile);
  buildSegmentIndex();
  buildStresses(input);
  buildGrid(input);
}

void DiscreteModel::buildSegments(const EngineInput& input, const std::vector<ProfilePoint>& profile) {
  segments_.assign(static_cast<size_t>(n_) + 1, Segment{});
  const size_t lastInterval = profile.size() - 2;  // 0-based index of the deepest interval
  size_t j = 0;
  for (int i = 1; i <= n_; ++i) {
    Segment& s = segments_[static_cast<size_t>(i)];
    s.zTop = i == 1 ? 0.0 : segments_[static_cast<size_t>(i) - 1].zBot;
    s.zBot = s.zTop + dz_;
    s.length = s.zBot - s.zTop;
    // The interval is chosen from the segment top: a segment that straddles a
    // profile boundary takes the upper layer, extrapolated past its bottom.
    // Below the deepest point the deepest interval is extended.
    while (j < lastInterval && !(profile[j + 1][kDepth] > s.zTop + kDepthTolerance)) ++j;
    const ProfilePoint& upper = profile[j];
    const ProfilePoint& lower = profile[j + 1];
    s.soilType = upper.soilType();
    const double thickness = lower[kDepth] - upper[kDepth];
    const double zMid = s.zTop + dz_ / 2.0;
    for (int f = kK; f <= kLrfdBearing; ++f) {
      s[f] = thickness > 0.0 ? upper[f] + (lower[f] - upper[f]) / thickness * (zMid - upper[kDepth]) : upper[f];
    }
    // User unit values: reduced by the tension factor under tension (in both
    // unit systems, as every method's tension reduction), English psf to ksf.
    const double reduction = input.isTension() ? input.tensionFactor : 1.0;
    if (input.isEnglish()) {
      s[kFUser] = s[kFUser] * reduction / kPsfPerKsf;
      s[kQUser] = s[kQUser] * reduction / kPsfPerKsf;
    } else {
      s[kFUser] = s[kFUser] * reduction;
      s[kQUser] = s[kQUser] * reduction;
    }
  }
}

void DiscreteModel::buildSegmentIndex() {
  summedBottom_.assign(static_cast<size_t>(n_) + 1, 0.0);
  double sum = 0.0;
  for (int i = 1; i <= n_; ++i) {
    sum += segment(i).length;
    summedBottom_[static_cast<size_t>(i)] = sum;
  }
}

void DiscreteModel::buildStresses(const EngineInput& input) {
  const bool english = input.isEnglish();
  const double diameter = input.outerDiameter / input.diameterPerLength();
  nodeStress_ = filledLater(static_cast<size_t>(2 * n_) + 1);
  limitedNodeStress_ = filledLater(static_cast<size_t>(2 * n_) + 1);
  nodeStress_[0] = limitedNodeStress_[0] = 0.0;  // the ground surface

  const int option = input.criticalDepthOption;
  const double threshold = english ? kThresholdStressKsf : kCriticalDepthStressKpa;
  criticalDepth_ = option == 2 ? input.criticalDepth : 0.0;
  bool thresholdReached = false;

  for (int i = 1; i <= n_; ++i) {
    Segment& s = segment(i);
    const double gamma = english ? s[kGamma] / kPsfPerKsf : s[kGamma];  // pcf to kcf
    const double bottom = stress(2 * i - 2) + (s.zBot - s.zTop) * gamma;
    stress(2 * i - 1) = bottom;
    stress(2 * i) = bottom;

    // Missing friction angle from the blow count, at the stress in psi.
    if (s[kPhi] < kMissing && s[kNOrYsr] > 0.0) {
      const double psi = english ? bottom * kPsfPerKsf / kSquareInchesPerSquareFoot : bottom / kKpaPerPsi;
      s[kPhi] = frictionAngleFromBlowCount(s[kNOrYsr], psi);
    }
    // Missing undrained strength from the cone resistance (held in psf in
    // English units, converted to ksf here): the top segment always, and
    // every clay or silt segment. Without the cone methods the field holds
    // the user's unit end bearing instead, which says nothing of strength.
    if (input.offshoreMethods == 1 && s[kCu] < kMissing && (i == 1 || !s.isSand())) {
      const double qc = english ? s[kQcOrQUser] / kPsfPerKsf : s[kQcOrQUser];
      s[kCu] = qc / 15.0;
    }

    if (option == 1 && i > 1 && !thresholdReached && bottom > threshold) {
      criticalDepth_ = s.zBot;
      thresholdReached = true;
    }
    if (option == 0 && isSandType(s.soilType)) criticalDepth_ = criticalDepthByDensity(s[kPhi], diameter);
  }

  // The first segment k ≥ 2 reaching the critical depth, found once for each
  // critical depth (option 0 changes it only at sand segments).
  double depthSearched = -1.0;
  int reaching = 2;
  for (int i = 2; i <= n_; ++i) {
    const Segment& s = segment(i);
    if (option == 0 && isSandType(s.soilType)) criticalDepth_ = criticalDepthByDensity(s[kPhi], diameter);
    double limited = stress(2 * i - 1);
    // A critical depth of zero (no sand to set it, or a stress threshold never
    // reached) sets no limit: every stress below the surface would be zero.
    if (criticalDepth_ > kDepthTolerance && criticalDepth_ <= s.zBot) {
      if (criticalDepth_ != depthSearched) {
        depthSearched = criticalDepth_;
        reaching = 2;
        while (reaching < n_ && segment(reaching).zBot < criticalDepth_) ++reaching;
      }
      const int j = reaching - 1;
      const Segment& above = segment(j);
      const double gamma = english ? above[kGamma] / kPsfPerKsf : above[kGamma];
      limited = stress(2 * j - 2) + (criticalDepth_ - above.zTop) * gamma;
    }
    limitedNodeStress_[static_cast<size_t>(2 * i - 1)] = limited;
  }
  if (n_ >= 1) limitedNodeStress_[1] = stress(1);
  for (int i = 1; i <= n_; ++i)
    limitedNodeStress_[static_cast<size_t>(2 * i)] = limitedNodeStress_[static_cast<size_t>(2 * i - 1)];
}

void DiscreteModel::buildGrid(const EngineInput& input) {
  steps_ = static_cast<int>(std::floor(input.embeddedLength() / dz_ + kDepthTolerance));
  const size_t steps = static_cast<size_t>(steps_) + 1;
  grid_ = filledLater(steps);
  soilTypeAtStep_ = filledLater(steps);
  if (steps > 0) grid_[0] = 0.0;
  stepSegment_.assign(steps, 1);
  for (size_t k = 1; k < steps; ++k) grid_[k] = grid_[k - 1] + dz_;
  SegmentWalker walker(*this);
  for (size_t k = 0; k < steps; ++k) {
    stepSegment_[k] = walker.at(grid_[k]);
    soilTypeAtStep_[k] = segment(k == 0 ? 1 : stepSegment_[k]).soilType;
  }
}

int DiscreteModel::segmentAt(double depth) const {
  // The depth passes a segment when it lies below the segment's summed bottom
  // by more than the tolerance; the segments it passes come first. The summed
  // bottoms lie close to i·dz: start where the depth falls on that grid and
  // step to the first segment it does not pass.
  auto passes = [&](int i) { return this->passes(depth, i); };
  const double onGrid = (depth - kDepthTolerance) / dz_;
  int s = 1;
  if (onGrid >= n_)
    s = n_;
  else if (onGrid > 0.0)
    s = static_cast<int>(onGrid) + 1;
  while (s > 1 && !passes(s - 1)) --s;
  while (s < n_ && passes(s)) ++s;
  return s;
}

}  // namespace kestro
