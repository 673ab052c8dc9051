#include "usace.h"

#include <algorithm>
#include <cmath>

#include "engineering_constants.h"
#include "shaft_friction.h"
#include "usace_charts.h"

namespace kestro {
namespace {

// The English computation compares the soil type with 1 exactly, the SI one
// with a small tolerance; both give the same branch for the types 1, 2 and 3.
bool isSandBranch(const Segment& s, bool english) {
  return english ? s.soilType - 1.0 <= 0.0 : s.soilType - 1.0 <= 1e-6;
}
// Silt takes both the frictional and the cohesive friction.
bool isSilt(const Segment& s) { return s.soilType == 3.0; }

// Unit friction of a sand or silt segment at an effective stress.
double frictionalPart(double k, double stress, double deltaDegrees) {
  return k * stress * std::tan(deltaDegrees / kDegreesPerRadian);
}

// f(k) along the penetration. The English computation interpolates within
// the segment containing L(k); the SI computation takes that segment's
// bottom-node value (the same wherever L(k) falls on a segment bottom, which
// is every step but the ground surface).
std::vector<double> unitFrictionAtSteps(const EngineInput& input, const DiscreteModel& model,
                                        const std::vector<NodePair>& nodeFriction) {
  if (input.isEnglish()) return unitFrictionAlongPile(model, nodeFriction, input.zeroFrictionLength);
  std::vector<double> f(static_cast<size_t>(model.lastStep()) + 1, 0.0);
  for (int k = 0; k <= model.lastStep(); ++k) {
    const double depth = model.penetration(k);
    if (depth - input.zeroFrictionLength <= -kDepthTolerance) continue;
    f[static_cast<size_t>(k)] = nodeFriction[static_cast<size_t>(model.segmentAtStep(k))].bottom;
  }
  return f;
}

int densityClassOf(double phi) {
  if (phi < 33.0) return 0;
  if (phi < 36.0) return 1;
  return 2;
}

}  // namespace

double usaceWallFrictionAngle(double phi, int pileType) {
  switch (pileType) {
    case 2: return sp(0.9) * phi;             // timber
    case 3: return sp(0.95) * phi;            // precast concrete
    case 6: return (0.75 * phi + phi) / 2.0;  // H-pile: between steel and soil on soil
    default: return 0.75 * phi;               // steel pipe and the tapered types
  }
}

double usaceEarthPressureCoefficient(const EngineInput& input, const Segment& segment) {
  const bool apiAlsoRun = input.selected(Method::Api);
  if (segment[kK] != 0.0 && !apiAlsoRun) return segment[kK];
  return input.isTension() ? sp(0.6) : 1.25;
}

double usaceAdhesionFactor(double cu, bool english) {
  if (english) {
    if (cu <= 0.5) return 1.0;
    if (cu <= 1.5) return 1.0 - 0.5 * (cu - 0.5);
    return 0.5;
  }
  if (cu <= 24.0) return 1.0;
  if (cu <= 72.0) return 1.0 - 0.5 * (cu - 24.0) / 48.0;
  return 0.5;
}

void computeUsaceShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result,
                               UsaceCriticalDepth& criticalDepth) {
  const int n = model.segmentCount();
  const bool english = input.isEnglish();
  result.unitFriction.assign(static_cast<size_t>(n) + 1, NodePair{});
  result.tzFriction.assign(static_cast<size_t>(n) + 1, NodePair{});

  // Option 1: the critical depth of the end bearing is the bottom of the
  // first sand or silt segment whose effective stress exceeds 3,500 psf.
  const double threshold = english ? kThresholdStressKsf : kUsaceCriticalDepthStressKpa;
  criticalDepth.stressThresholdDepth = 0.0;
  bool thresholdReached = false;

  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    NodePair& F = result.unitFriction[static_cast<size_t>(i)];
    NodePair& G = result.tzFriction[static_cast<size_t>(i)];
    const bool sand = isSandBranch(s, english);
    NodePair frictional{};
    if (sand || isSilt(s)) {
      // The stress is held constant below the critical depth.
      const double k = usaceEarthPressureCoefficient(input, s);
      const double delta = usaceWallFrictionAngle(s[kPhi], input.pileType);
      frictional = {frictionalPart(k, model.limitedStress(2 * i - 2), delta),
                    frictionalPart(k, model.limitedStress(2 * i - 1), delta)};
      if (input.criticalDepthOption == 1 && !thresholdReached && model.stressBottom(i) > threshold) {
        criticalDepth.stressThresholdDepth = s.zBot;
        thresholdReached = true;
      }
    }
    if (sand) {
      F = frictional;
      G = F;
      continue;
    }
    // Clay, and the cohesive part of silt. Only the cohesive part falls to
    // the remolded strength at large movement: the residual of a silt keeps
    // its frictional part.
    const double alpha = usaceAdhesionFactor(s[kCu], english);
    F = {frictional.top + alpha * s[kCu], frictional.bottom + alpha * s[kCu]};
    G = {frictional.bottom + alpha * s[kCr], F.bottom};
  }

  std::vector<double> f = unitFrictionAtSteps(input, model, result.unitFriction);
  if (input.isTension())
    for (double& v : f) v *= input.tensionFactor;
  const std::vector<double> perimeter(f.size(), shaftPerimeter(input));
  const AccumulatedFriction q =
      accumulateSkinFriction(model, f, frictionLimitsAlongPile(model), perimeter, FrictionLimit::UnitAndIncrement);
  storeSkinFriction(input, q, result);
}

double UsaceTipRules::classCriticalDepth(int densityClass) const {
  if (input_.criticalDepthOption == 1) return criticalDepth_.stressThresholdDepth;
  if (input_.criticalDepthOption == 2) return input_.criticalDepth;
  // 10, 15 or 20 diameters by density, plus one foot or metre.
  const double d = input_.outerDiameter / input_.diameterPerLength();
  return (10.0 + 5.0 * densityClass) * d + 1.0;
}

NodePair UsaceTipRules::unitEndBearing(const DiscreteModel& model, int i) {
  const Segment& s = model.segment(i);
  if (s.soilType - 1.0 > 1e-6) return {9.0 * s[kCu], 9.0 * s[kCu]};

  const double nq = usaceBearingFactor(s[kPhi]);
  const int c = densityClassOf(s[kPhi]);
  const size_t cls = static_cast<size_t>(c);
  const double zc = classCriticalDepth(c);
  // A critical depth of zero (a stress threshold never reached, or none
  // given) sets no limit, as for the limited stress along the shaft.
  if (!criticalStressFound_[cls] && zc > kDepthTolerance && s.zTop - zc >= -kDepthTolerance) {
    criticalStress_[cls] = model.limitedStress(2 * i - 1);
    criticalStressFound_[cls] = true;
  }

  NodePair q{model.stressTop(i) * nq, model.stressBottom(i) * nq};
  const double sigmaC = criticalStress_[cls];
  if (sigmaC > 1e-5 && sigmaC < model.stressBottom(i)) q = {sigmaC * nq, sigmaC * nq};
  const double qmax = s[kQmax];
  if (qmax != kNoLimit && qmax > 0.001) q = {std::min(q.top, qmax), std::min(q.bottom, qmax)};
  return q;
}

NodePair UsaceTipRules::plugFriction(const DiscreteModel&, int i) {
  if (result_.unitFriction.empty()) return {};
  return result_.unitFriction[static_cast<size_t>(i)];
}

}  // namespace kestro
