/*
 * Computes the UWA cone method. Shaft friction of each segment is the stationary radial stress
 * plus the dilation stress, times the sand interface tangent, evaluated at both nodes. End bearing
 * scales the cone resistance by the effective area ratio. Segments following clay rules are passed
 * to the shared clay-rule routines in both parts. Notes are gathered locally, published, and the
 * node friction then goes to finishConeMethodFriction.
 */
#include "uwa.h"

#include <algorithm>
#include <cmath>

#include "engineering_constants.h"
#include "precision.h"

namespace kestro {
namespace {

// The stationary radial stress decays with the distance from the tip down to
// two diameters; closer to the tip it is held there.
constexpr double kMinimumDistanceRatio = 2.0;

}  // namespace

double uwaEffectiveAreaRatio(const EngineInput& input) {
  const double denh = input.endSectionInnerDiameter;
  const double denhMetres = denh * (input.isEnglish() ? kMetresPerInch : kMetresPerMillimetre);
  // The inner diameter is converted to metres so its ratio to 1.5 is the same in either unit
  // system; the filling ratio is capped at 1.
  const double fillingRatio = std::min(1.0, std::pow(denhMetres / 1.5, sp(0.2)));
  const double diameterRatio = denh / input.outerDiameter;
  // An end section with no inner diameter gives a ratio of 1.
  return 1.0 - fillingRatio * diameterRatio * diameterRatio;
}

double uwaStationaryRadialStress(double qc, double areaRatio, double distanceOverDiameter) {
  // The distance ratio is raised to at least 2 before the −0.5 power: a ratio of 8 gives half the
  // stress of any ratio of 2 or less.
  return sp(0.03) * qc * std::pow(areaRatio, sp(0.3)) *
         std::pow(std::max(distanceOverDiameter, kMinimumDistanceRatio), -0.5);
}

double uwaDilation(double qc, double effectiveStress, double pa, double displacement, double diameter) {
  // Without cone resistance there is no dilation, and the power of the normalised cone below never
  // sees zero.
  if (qc <= 0.0) return 0.0;
  // The stress ratio is floored before the square root so a zero effective stress cannot divide by
  // zero.
  const double normalisedCone = (qc / pa) / std::sqrt(std::max(effectiveStress / pa, sp(1e-7)));
  const double shearModulus = 185.0 * qc / std::pow(normalisedCone, 0.75);
  return 4.0 * shearModulus * displacement / diameter;
}

namespace {

void computeShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                          ReportNotes& notes, ClayRuleFrictions* clayRules) {
  const int n = model.segmentCount();
  const double pa = sideFrictionPa(input);
  const double d = input.outerDiameter;
  const double areaRatio = uwaEffectiveAreaRatio(input);
  const double displacement = interfaceDisplacement(input);
  ReportNotes methodNotes;
  std::vector<NodePair> unitFriction(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    NodePair& F = unitFriction[static_cast<size_t>(i)];
    // Clay-rule segments get their friction from the shared routine, which may also record it in
    // clayRules.
    if (followsClayRules(s)) {
      F = clayRuleFriction(input, model, i, methodNotes, clayRules);
      continue;
    }
    const double qc = segmentConeResistance(input, s, cpt, pa).qc;
    const double stationary = uwaStationaryRadialStress(qc, areaRatio, distanceToTip(input, s) / d);
    const double tanDelta = sandInterfaceTan(s[kPhi]);
    auto friction = [&](double effectiveStress) {
      const double f = (stationary + uwaDilation(qc, effectiveStress, pa, displacement, d)) * tanDelta;
      return input.isTension() ? sp(0.75) * f : f;
    };
    F = {friction(model.stressTop(i)), friction(model.stressBottom(i))};
  }
  publishConeMethodNotes(input, model, cpt, Method::Uwa, methodNotes, notes);
  // The t-z friction starts as a copy of the unit friction.
  std::vector<NodePair> tzFriction = unitFriction;
  finishConeMethodFriction(input, model, std::move(unitFriction), std::move(tzFriction), result);
}

}  // namespace

void computeUwaShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes) {
  // Without a clay-rule collector a null pointer is passed down.
  computeShaftFriction(input, model, cpt, result, notes, nullptr);
}

void computeUwaShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes, ClayRuleFrictions& clayRules) {
  computeShaftFriction(input, model, cpt, result, notes, &clayRules);
}

NodePair uwaUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i) {
  const Segment& s = model.segment(i);
  const double qc = segmentConeResistance(input, s, cpt, endBearingPa(input)).qc;
  if (followsClayRules(s)) {
    const double q = clayConeEndBearing(input, s, qc);
    return {q, q};
  }
  // Plugged means no end-section inner diameter or plug condition 1; the plugged floor on q is
  // higher.
  const bool plugged = input.endSectionInnerDiameter < 1e-4 || input.plugCondition == 1;
  const double q = (sp(0.15) + sp(0.45) * uwaEffectiveAreaRatio(input)) * qc;
  const double capped = capBySandLimit(s, std::max(q, (plugged ? sp(0.3) : sp(0.15)) * qc));
  return {capped, capped};
}

}  // namespace kestro
