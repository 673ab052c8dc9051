/*
 * Computes API RP 2A unit shaft friction per segment: α times cu in clay and silt, and K·σ'·tan(φ
 * − 5°) in sand. It fills sentinel sand friction limits from φ, then accumulates skin friction
 * within those limits. It also supplies unit end bearing and the plug friction the tip pipeline
 * asks for. ApiTipRules reads the unitFriction and tzFriction that computeApiShaftFriction stores,
 * so that function must run on the result first.
 */
#include "api.h"

#include <algorithm>
#include <cmath>

#include "api_limits.h"
#include "engineering_constants.h"
#include "shaft_friction.h"

namespace kestro {
namespace {

// Silt is treated as clay. The English computation compares the soil type
// with 1 exactly, the SI one with a small tolerance; both give the same
// branch for the types 1, 2 and 3.
bool isClayBranch(const Segment& s, bool english) { return english ? s.soilType - 1.0 > 0.0 : s.soilType - 1.0 > 1e-6; }

// Compared exactly, so only an input of exactly 9999 asks for the φ-based limit.
constexpr double kNoFrictionLimitSentinel = 9999.0;  // "take the limit from φ"

}  // namespace

double apiAdhesionFactor(double cu, double effectiveStress) {
  // e.g. cu 2 and σ' 1 give ψ 2 and α = 0.5/2^0.25 ≈ 0.42; cu 0 drives α past 1, so the cap gives
  // 1.
  const double psi = std::max(cu / effectiveStress, kMissing);
  const double alpha = psi <= 1.0 ? 0.5 / std::sqrt(psi) : 0.5 / std::pow(psi, 0.25);
  return std::min(alpha, 1.0);
}

double apiSandFriction(double k, double effectiveStress, double phiDegrees) {
  // e.g. φ 30 gives δ = 25° and friction ≈ 0.466·K·σ'.
  const double delta = (phiDegrees - 5.0) / kDegreesPerRadian;
  return std::max(0.0, k * effectiveStress * std::tan(delta));
}

void computeApiShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result) {
  const int n = model.segmentCount();
  const bool english = input.isEnglish();
  result.unitFriction.assign(static_cast<size_t>(n) + 1, NodePair{});
  result.tzFriction.assign(static_cast<size_t>(n) + 1, NodePair{});
  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    NodePair& F = result.unitFriction[static_cast<size_t>(i)];
    NodePair& G = result.tzFriction[static_cast<size_t>(i)];
    if (isClayBranch(s, english)) {
      // Raised in the model itself so α never divides by zero; the raised value stays for later
      // readers.
      if (model.stress(2 * i - 1) < kMissing) model.stress(2 * i - 1) = kMissing;
      const double alpha = apiAdhesionFactor(s[kCu], model.stress(2 * i - 1));
      // Clay uses one stress, so both nodes get the same friction.
      F = {alpha * s[kCu], alpha * s[kCu]};
      G = {alpha * s[kCr], alpha * s[kCu]};  // residual and peak for the t-z curves
    } else {
      // Sand uses each node's own stress.
      F = {apiSandFriction(s[kK], model.stressTop(i), s[kPhi]), apiSandFriction(s[kK], model.stressBottom(i), s[kPhi])};
      G = F;
    }
  }

  // Friction limit of each step; a sand limit of 9999 asks for the limit from φ.
  for (int k = 0; k <= model.lastStep(); ++k) {
    // Only segments beginning a step are checked, and only soil type exactly 1.
    Segment& s = model.segment(model.segmentBeginningAt(k));
    if (s[kFmax] == kNoFrictionLimitSentinel && s.soilType == 1.0) s[kFmax] = apiFrictionLimit(s[kPhi], english);
  }
  const std::vector<double> limits = frictionLimitsAlongPile(model);

  std::vector<double> f = unitFrictionAlongPile(model, result.unitFriction, input.zeroFrictionLength);
  // Tension scales the friction before it is accumulated.
  if (input.isTension())
    for (double& v : f) v *= input.tensionFactor;
  const std::vector<double> perimeter(f.size(), shaftPerimeter(input));
  const AccumulatedFriction q = accumulateSkinFriction(model, f, limits, perimeter, FrictionLimit::IncrementOnly);
  storeSkinFriction(input, q, result);
}

NodePair apiUnitEndBearing(const EngineInput& input, const DiscreteModel& model, int i) {
  const Segment& s = model.segment(i);
  // Any type above 1 takes 9·cu at both nodes.
  if (s.soilType - 1.0 > 1e-6) return {9.0 * s[kCu], 9.0 * s[kCu]};
  // e.g. qmax = kNoLimit and φ 30 in English give 60 + 40·5/5 = 100 ksf.
  const double limit = s[kQmax] == kNoLimit ? apiBearingLimit(s[kPhi], input.isEnglish()) : s[kQmax];
  return {std::min(model.stressTop(i) * s[kNq], limit), std::min(model.stressBottom(i) * s[kNq], limit)};
}

NodePair ApiTipRules::plugFriction(const DiscreteModel& model, int i) {
  const NodePair& F = result_.unitFriction[static_cast<size_t>(i)];
  if (isClayBranch(model.segment(i), input_.isEnglish())) {
    // The residual that computeApiShaftFriction stored for this segment.
    const double residual = result_.tzFriction[static_cast<size_t>(i)].top;
    return {residual, residual};
  }
  return F;
}

}  // namespace kestro
