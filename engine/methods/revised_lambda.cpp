#include "revised_lambda.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "api.h"
#include "engineering_constants.h"
#include "filled_later.h"
#include "shaft_friction.h"

namespace kestro {
namespace {

const double kLambdaFloor = sp(0.14);
// A step whose λ total would fall below the friction already gained keeps
// the unit friction of the step before it.
constexpr double kNoGain = 1e-7;
constexpr double kIncrementTolerance = 1e-6;  // kips or kN

// The strength term X of each segment (cu in clay and silt, K·σ'avg·tan φ in
// sand) and the running integrals of σ'v and X from the ground surface.
class ShaftStrength {
 public:
  ShaftStrength(const EngineInput& input, DiscreteModel& model) : model_(model) {
    const int n = model.segmentCount();
    strength_ = filledLater(static_cast<size_t>(n) + 1);
    std::vector<double> meanStress = filledLater(static_cast<size_t>(n) + 1);  // σ'avg(i)
    strength_[0] = meanStress[0] = 0.0;                                        // no segment 0
    for (int i = 1; i <= n; ++i) {
      Segment& s = model.segment(i);
      if (s[kK] == 0.0) s[kK] = 1.0;  // the method's lateral coefficient when none is given
      meanStress[static_cast<size_t>(i)] = (model.stressTop(i) + model.stressBottom(i)) / 2.0;
      strength_[static_cast<size_t>(i)] =
          s.soilType - 1.0 > 0.0 ? s[kCu]
                                 : s[kK] * meanStress[static_cast<size_t>(i)] * std::tan(s[kPhi] / kDegreesPerRadian);
    }
    // No strength within the zero-friction length, counted in whole segments
    // from the top; the stresses there still enter the mean stress.
    double bottom = 0.0;
    for (int i = 1; i <= n; ++i) {
      bottom += model.segment(i).length;
      if (bottom > input.zeroFrictionLength + kDepthTolerance) break;
      strength_[static_cast<size_t>(i)] = 0.0;
    }
    stressIntegral_ = filledLater(static_cast<size_t>(n) + 1);
    strengthIntegral_ = filledLater(static_cast<size_t>(n) + 1);
    stressIntegral_[0] = strengthIntegral_[0] = 0.0;
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
      const double length = model.segment(static_cast<int>(i)).length;
      stressIntegral_[i] = stressIntegral_[i - 1] + meanStress[i] * length;
      strengthIntegral_[i] = strengthIntegral_[i - 1] + strength_[i] * length;
    }
  }

  struct Means {
    double stress;    // σ'm
    double strength;  // Xm
  };

  // Means over the penetration 0..L.
  Means over(double penetration) const {
    const Segment& first = model_.segment(1);
    if (penetration <= first.length + kDepthTolerance) {
      const double atTip = model_.stress(0) + (model_.stress(1) - model_.stress(0)) * penetration / first.length;
      return {(model_.stress(0) + atTip) / 2.0, strength_[1]};
    }
    const int j = model_.segmentAt(penetration);
    const Segment& s = model_.segment(j);
    const double part = penetration - s.zTop;
    const double atTip = model_.stressTop(j) + (model_.stressBottom(j) - model_.stressTop(j)) * part / s.length;
    const size_t above = static_cast<size_t>(j) - 1;
    return {(stressIntegral_[above] + (model_.stressTop(j) + atTip) / 2.0 * part) / penetration,
            (strengthIntegral_[above] + strength_[static_cast<size_t>(j)] * part) / penetration};
  }

 private:
  const DiscreteModel& model_;
  std::vector<double> strength_;          // X(i)
  std::vector<double> stressIntegral_;    // A(1) + … + A(i)
  std::vector<double> strengthIntegral_;  // B(1) + … + B(i)
};

// Cross-section of the pile for its axial stiffness, in² or mm².
double sectionArea(const EngineInput& input) {
  if (input.ncTipArea > 1e-4)
    return input.isEnglish() ? input.ncTipArea * kSquareInchesPerSquareFoot
                             : input.ncTipArea * kSquareMillimetresPerSquareMetre;
  const double d = input.outerDiameter;
  const double dInner = input.endSectionInnerDiameter;
  return kPi / 4.0 * (d * d - dInner * dInner);
}

}  // namespace

double lambdaCompressibilityRatio(const EngineInput& input, double penetration, double meanStrength) {
  const bool english = input.isEnglish();
  const double unitConstant = english ? 1000.0 : 1000000.0;
  const double movement = english ? sp(0.1) : sp(2.54);
  const double numerator = kPi * input.outerDiameter * (penetration * penetration) * meanStrength * unitConstant;
  if (numerator == 0.0) return 0.0;
  const double stiffness = input.elasticModulus * sectionArea(input);
  if (!(stiffness > 0.0)) return std::numeric_limits<double>::infinity();
  return numerator / (stiffness * movement);
}

double lambdaCoefficient(double compressibilityRatio, double meanStrength, double meanStress) {
  if (!(compressibilityRatio > 0.0)) return 0.0;
  if (std::isinf(compressibilityRatio)) return kLambdaFloor;
  // The boundary between the two branches is the ratio 0.4 itself (compared
  // in double precision, so that a ratio of exactly 0.4 takes the upper
  // branch). A zero mean stress under a positive strength is an infinite ratio.
  const bool overconsolidated = !(meanStress > 0.0) || meanStrength / meanStress >= 0.4;
  const double logRatio = std::log(compressibilityRatio);
  const double lambda = overconsolidated ? sp(0.232) - sp(0.032) * logRatio : sp(0.178) - sp(0.016) * logRatio;
  return lambda < kLambdaFloor ? kLambdaFloor : lambda;
}

void computeLambdaShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result) {
  const ShaftStrength shaft(input, model);
  const std::vector<double> limits = frictionLimitsAlongPile(model);
  const double perimeter = shaftPerimeter(input);
  const double dz = model.dz();
  const size_t steps = static_cast<size_t>(model.lastStep()) + 1;

  std::vector<double> f = filledLater(steps);
  std::vector<double> qs = filledLater(steps);
  for (size_t k = 0; k < steps; ++k) {
    const double penetration = static_cast<double>(k) * dz;
    const ShaftStrength::Means means = shaft.over(penetration);
    const double lambda =
        lambdaCoefficient(lambdaCompressibilityRatio(input, penetration, means.strength), means.strength, means.stress);
    const double total = lambda * (means.stress + 2.0 * means.strength) * perimeter * penetration;

    // The unit friction of the step is what the pile gains over it, never
    // less than that of the step before: Qs never decreases.
    const double before = k > 0 ? qs[k - 1] : 0.0;
    const double fBefore = k > 0 ? f[k - 1] : 0.0;
    double unit = (total - before) / (perimeter * dz);
    if (unit < kNoGain) unit = fBefore;
    unit = std::min(unit, limits[k]);
    // Across a change of the friction limit the increment is capped by the
    // mean of the limits at its two ends, as in the methods that build
    // friction segment by segment.
    if (k > 0) {
      const double meanLimit = (limits[k - 1] + limits[k]) / 2.0;
      if (perimeter * unit * dz - meanLimit * perimeter * dz > kIncrementTolerance) unit = meanLimit;
    }
    qs[k] = before + perimeter * unit * dz;
    if (input.isTension()) {
      qs[k] = input.tensionFactor * qs[k];
      unit = (qs[k] - before) / (perimeter * dz);
      if (unit < kNoGain) unit = fBefore;
    }
    f[k] = unit;
  }

  // The LRFD factor of each increment is that of the segment beginning at L(k).
  std::vector<double> qsf = filledLater(steps);
  qsf[0] = qs[0] * model.segment(1)[kLrfdFriction];
  for (size_t k = 1; k < steps; ++k)
    qsf[k] =
        qsf[k - 1] + (qs[k] - qs[k - 1]) * model.segment(model.segmentBeginningAt(static_cast<int>(k)))[kLrfdFriction];

  result.unitFriction.clear();
  result.tzFriction.clear();
  result.reportedUnitFriction = f;
  result.skinFriction = qsf;
  result.loadTransferFriction = input.reducedResistance == 1 ? qsf : qs;
  result.computed = true;
}

NodePair LambdaTipRules::unitEndBearing(const DiscreteModel& model, int i) {
  return apiUnitEndBearing(input_, model, i);
}

}  // namespace kestro
