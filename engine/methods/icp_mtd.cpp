/*
 * Computes the IcpMtd method's unit side friction and end bearing from cone resistance. For sand,
 * friction is a stationary radial stress built from qc, the stress level and h/R, plus a dilation
 * term from a shear modulus, all times tan δ, with reductions in tension. Clay and silt go to the
 * shared clay rule. End bearing falls with the log of the pile diameter over the 36 mm cone. The
 * shear-modulus helper reports whether it clamped qn, so the caller can add the note once.
 */
#include "icp_mtd.h"

#include <algorithm>
#include <cmath>

#include "engineering_constants.h"
#include "precision.h"

namespace kestro {
namespace {

// The stationary radial stress decays with the distance from the tip down to
// 8 radii; closer to the tip it is held there.
constexpr double kMinimumDistanceRatio = 8.0;

}  // namespace

// Added through noteOnce, so it appears at most once per run however many segments hit the limit.
const char* const kShearModulusLimitNote =
    " NOTE - NORMALIZED CONE RESISTANCE ABOVE 1000: SHEAR MODULUS TAKEN AT 1000.";

double icpMtdShearModulus(double qc, double normalisedCone, bool& limited) {
  // Written as !(qn <= limit) so that a NaN qn also counts as limited and is replaced by the
  // limit.
  limited = !(normalisedCone <= kIcpMtdLargestNormalisedCone);  // an infinite qn (no stress) is limited too
  const double qn = limited ? kIcpMtdLargestNormalisedCone : normalisedCone;
  // With qn held at the 1000 of the note, the denominator is 0.0203 + 1.25 − 1.216 = 0.0543, so G
  // ≈ 18.4·qc.
  return qc / (sp(0.0203) + sp(0.00125) * qn - sp(1.216e-6) * qn * qn);
}

namespace {

void computeShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                          ReportNotes& notes, ClayRuleFrictions* clayRules) {
  const int n = model.segmentCount();
  const double pa = sideFrictionPa(input);
  const double radius = equivalentRadius(input);
  const double dilationDisplacement = interfaceDisplacement(input);
  const bool tension = input.isTension();
  // Any inner diameter above 1e-5 counts as an enhanced end, and only this changes the tension
  // result below.
  const bool enhancedEnd = input.endSectionInnerDiameter > 1e-5;
  ReportNotes methodNotes;
  std::vector<NodePair> unitFriction(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    NodePair& F = unitFriction[static_cast<size_t>(i)];
    if (followsClayRules(s)) {
      F = clayRuleFriction(input, model, i, methodNotes, clayRules);
      continue;
    }
    const double qc = segmentConeResistance(input, s, cpt, pa).qc;
    // h/R is floored at 8, so segments nearer the tip use the value at eight radii.
    const double ratio = std::max(distanceToTip(input, s) / radius, kMinimumDistanceRatio);
    auto stationary = [&](double effectiveStress) {
      return sp(0.029) * qc * std::pow(effectiveStress / pa, sp(0.13)) * std::pow(ratio, -sp(0.38));
    };
    bool limited = false;
    // Normalised with the bottom stress only; zero stress makes qn infinite, which the helper then
    // treats as limited.
    const double normalisedCone = qc / std::sqrt(model.stressBottom(i) * pa);
    const double shearModulus = icpMtdShearModulus(qc, normalisedCone, limited);
    // The note is raised only for segments along the embedded pile, even though the clamp applies
    // everywhere.
    if (limited && alongEmbeddedPile(input, s)) noteOnce(methodNotes, kShearModulusLimitNote);
    // Δσ'rd = 2G·Δr/(D/2). It is computed once per segment, so the top and bottom nodes share the
    // same dilation term.
    const double dilation = 2.0 * shearModulus * dilationDisplacement / (input.outerDiameter / 2.0);
    auto atFailure = [&](double effectiveStress) {
      const double rc = stationary(effectiveStress);
      if (!tension) return rc + dilation;
      // In tension the stationary stress is cut to 0.8 and dilation is added. For example, rc =
      // 1.0 and dilation 0.2 give 1.0, and an enhanced end makes it 0.9.
      const double rf = sp(0.8) * rc + dilation;
      return enhancedEnd ? rf * sp(0.9) : rf;
    };
    const double tanDelta = sandInterfaceTan(s[kPhi]);
    // Both nodes use the same tan δ from the segment's φ; only the stationary part varies with
    // stress.
    F = {atFailure(model.stressTop(i)) * tanDelta, atFailure(model.stressBottom(i)) * tanDelta};
  }
  publishConeMethodNotes(input, model, cpt, Method::IcpMtd, methodNotes, notes);
  std::vector<NodePair> tzFriction = unitFriction;
  finishConeMethodFriction(input, model, std::move(unitFriction), std::move(tzFriction), result);
}

}  // namespace

void computeIcpMtdShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                                ReportNotes& notes) {
  computeShaftFriction(input, model, cpt, result, notes, nullptr);
}

void computeIcpMtdShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                                ReportNotes& notes, ClayRuleFrictions& clayRules) {
  computeShaftFriction(input, model, cpt, result, notes, &clayRules);
}

NodePair icpMtdUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i) {
  const Segment& s = model.segment(i);
  const double qc = segmentConeResistance(input, s, cpt, endBearingPa(input)).qc;
  if (followsClayRules(s)) {
    const double q = clayConeEndBearing(input, s, qc);
    return {q, q};
  }
  // The end bearing falls with the pile diameter, referred to the 36 mm cone.
  const double diameterMm = input.isEnglish() ? input.outerDiameter * kMillimetresPerInch : input.outerDiameter;
  // For example, D = 360 mm gives log10(10) = 1, so a closed pile gets 0.5·qc and an open one
  // 0.25·qc.
  const double logRatio = std::log10(diameterMm / 36.0);
  double q = 0.0;
  // Below 1e-4 the pile is treated as closed-ended.
  if (input.endSectionInnerDiameter < 1e-4) {
    q = (1.0 - 0.5 * logRatio) * qc;
    // At D = 900 mm the formula already gives about 0.301·qc; larger diameters are floored at
    // 0.3·qc.
    if (diameterMm > 900.0) q = std::max(q, sp(0.3) * qc);
  } else {
    q = (0.5 - 0.25 * logRatio) * qc;
    if (diameterMm > 900.0) q = std::max(q, sp(0.15) * qc);
    // When plugCondition is 2, the full qc replaces both the diameter reduction and its floor.
    if (input.plugCondition == 2) q = qc;
  }
  // The segment's sand limit caps every branch, including the plugCondition 2 case.
  q = capBySandLimit(s, q);
  return {q, q};
}

}  // namespace kestro
