/*
 * Computes the Fugro method's unit side friction and end bearing from cone resistance.
 * computeShaftFriction walks segments 1 to n. Clay and silt segments go to the shared clay rule,
 * while sand segments evaluate fugroSandFriction at their top and bottom effective stresses. Notes
 * are gathered locally and then published, and the same friction is handed to
 * finishConeMethodFriction as both unit and t-z friction. The two public overloads differ only in
 * whether a ClayRuleFrictions store or a null pointer is passed through.
 */
#include "fugro.h"

#include <algorithm>
#include <cmath>

#include "precision.h"

namespace kestro {
namespace {

// Within four radii of the tip the friction is reduced in proportion to the
// distance (compression), or held at its value at four radii (tension).
constexpr double kTipZoneRatio = 4.0;

}  // namespace

double fugroSandFriction(double qc, double effectiveStress, double pa, double distanceToTip, double radius,
                         bool tension) {
  // x = h/R*; distanceToTip and radius must be in the same length unit for the exponents to apply.
  const double ratio = distanceToTip / radius;
  if (tension) {
    // In tension x is floored at 4, so within four radii the friction stays at its four-radius
    // value. For example, x = 2 is evaluated as 4.
    const double held = std::max(ratio, kTipZoneRatio);
    return sp(0.045) * qc * std::pow(effectiveStress / pa, sp(0.15)) * std::pow(held, -sp(0.85));
  }
  const double f = sp(0.08) * qc * std::pow(effectiveStress / pa, sp(0.05)) * std::pow(ratio, -sp(0.9));
  // In compression, inside the tip zone f is scaled by h/(4R*) = x/4. For example, x = 2 halves f.
  // At x = 4 the factor is exactly 1, so the two branches meet.
  return ratio > kTipZoneRatio ? f : f * distanceToTip / (kTipZoneRatio * radius);
}

double fugroEquivalentRadius(const EngineInput& input) {
  const double d = input.outerDiameter;
  const double areaRatio = input.endSectionInnerDiameter / d;
  // Closed pile (inner diameter 0): the radius is D/2. For example, D = 24 with inner diameter 12
  // gives a ratio of 0.5 and R* = 12·√0.75 ≈ 10.39.
  return d / 2.0 * std::sqrt(1.0 - areaRatio * areaRatio);
}

namespace {

void computeShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                          ReportNotes& notes, ClayRuleFrictions* clayRules) {
  const int n = model.segmentCount();
  const double pa = sideFrictionPa(input);
  const double radius = fugroEquivalentRadius(input);
  ReportNotes methodNotes;
  // Sized n + 1 so that segment i is stored at index i; entry 0 is left at its default.
  std::vector<NodePair> unitFriction(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    NodePair& F = unitFriction[static_cast<size_t>(i)];
    if (followsClayRules(s)) {
      F = clayRuleFriction(input, model, i, methodNotes, clayRules);
      continue;
    }
    const double qc = segmentConeResistance(input, s, cpt, pa).qc;
    // One distance per segment, so a segment's top and bottom values differ only through the
    // effective stress.
    const double h = distanceToTip(input, s);
    F = {fugroSandFriction(qc, model.stressTop(i), pa, h, radius, input.isTension()),
         fugroSandFriction(qc, model.stressBottom(i), pa, h, radius, input.isTension())};
  }
  publishConeMethodNotes(input, model, cpt, Method::Fugro, methodNotes, notes);
  // The t-z friction starts as a copy because both vectors are moved into
  // finishConeMethodFriction.
  std::vector<NodePair> tzFriction = unitFriction;
  finishConeMethodFriction(input, model, std::move(unitFriction), std::move(tzFriction), result);
}

}  // namespace

void computeFugroShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                               ReportNotes& notes) {
  computeShaftFriction(input, model, cpt, result, notes, nullptr);
}

void computeFugroShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                               ReportNotes& notes, ClayRuleFrictions& clayRules) {
  computeShaftFriction(input, model, cpt, result, notes, &clayRules);
}

NodePair fugroUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i) {
  const Segment& s = model.segment(i);
  const double pa = endBearingPa(input);
  // qc is read before the soil branch because both the clay and the sand formulas need it.
  const double qc = segmentConeResistance(input, s, cpt, pa).qc;
  if (followsClayRules(s)) {
    const double q = clayConeEndBearing(input, s, qc);
    return {q, q};
  }
  const double areaRatio = input.endSectionInnerDiameter / input.outerDiameter;
  // For a closed pile with qc/pa = 100, the result is 8.5·pa·10 = 85·pa before the qmax cap. An
  // open end lowers it by the fourth root of 1 − (Denh/D)².
  const double q = capBySandLimit(s, sp(8.5) * pa * std::sqrt(qc / pa) * std::pow(1.0 - areaRatio * areaRatio, 0.25));
  return {q, q};
}

}  // namespace kestro
