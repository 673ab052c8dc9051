#include "ngi.h"

#include <algorithm>
#include <cmath>

#include "precision.h"

namespace kestro {
namespace {

// A plasticity index at or below `floor` would leave (PI − floor)^x zero or
// undefined: it is raised just above the floor.
double plasticityAbove(double plasticityIndex, double floor, double raised) {
  return plasticityIndex <= floor ? raised : plasticityIndex;
}

// Lower bound of the unit friction of clay in 0.25 ≤ ψ ≤ 1: 0.06·(PI − 12)^0.33·σ'v.
double clayLowerBound(double plasticityIndex, double effectiveStress) {
  const double ip = plasticityAbove(plasticityIndex, 12.0, sp(12.000001));
  return sp(0.06) * std::pow(ip - 12.0, sp(0.33)) * effectiveStress;
}

// Unit friction of sand at one node, z_top/Lemb of the full value at the tip:
// pa·FDr·Fσ·Ftip·Fload·Fmat with FDr = 2.1·(Dr − 0.1)^1.7 and Fσ = (σ'v/pa)^0.25.
struct SandFactors {
  double depthRatio;  // z_top / Lemb
  double pa;
  double relativeDensityFloor;
  double tip, load, material;
};

double sandFriction(const SandFactors& c, double qc, double effectiveStress) {
  if (effectiveStress <= 0.0) return 0.0;  // no stress, no friction (and no Dr to form)
  const double dr = std::max(ngiRelativeDensity(qc, effectiveStress, c.pa), c.relativeDensityFloor);
  const double fdr = sp(2.1) * std::pow(dr - sp(0.1), sp(1.7));
  const double fsig = std::pow(effectiveStress / c.pa, 0.25);
  return c.depthRatio * c.pa * fdr * fsig * c.tip * c.load * c.material;
}

}  // namespace

NgiClayFriction ngiClayFriction(double cu, double cr, double effectiveStress, double plasticityIndex,
                                bool enhancedEnd) {
  const double psi = std::max(cu / effectiveStress, kMissing);
  const double ft = enhancedEnd ? sp(0.8) + sp(0.2) * std::sqrt(psi) : 1.0;
  NgiClayFriction f;
  if (psi < 0.25) {
    const double ip = plasticityAbove(plasticityIndex, 10.0, sp(10.000001));
    f.peak = sp(0.08) * std::pow(ip - 10.0, sp(0.3)) * effectiveStress;
    // This range forms no α of its own: the residual takes the remolded share
    // of the peak, with the lower bound of the neighbouring range.
    const double remolded = cu > kMissing ? std::min(cr / cu, 1.0) : 1.0;
    f.residual = std::max(f.peak * remolded, clayLowerBound(plasticityIndex, effectiveStress));
  } else if (psi > 1.0) {
    const double alpha = 0.5 / std::pow(psi, sp(0.3));
    f.peak = alpha * cu * ft;
    f.residual = alpha * cr * ft;
  } else {
    const double ip = plasticityAbove(plasticityIndex, 12.0, sp(12.000001));
    const double lower = clayLowerBound(ip, effectiveStress);
    const double alphaNc = sp(0.32) * std::pow(ip - 10.0, sp(0.3));
    const double alphaOc = 0.5 / std::pow(psi, sp(0.3));
    const double alpha = alphaNc + (psi - 0.25) * (alphaOc - alphaNc) / 0.75;
    f.peak = std::max(alpha * cu * ft, lower);
    f.residual = std::max(alpha * cr * ft, lower);
  }
  return f;
}

double ngiRelativeDensity(double qc, double effectiveStress, double pa) {
  return sp(0.4) * std::log(qc / (22.0 * std::sqrt(effectiveStress * pa)));
}

void computeNgiShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes) {
  const int n = model.segmentCount();
  const bool enhancedEnd = input.endSectionInnerDiameter >= 1e-5;
  const double pa = sideFrictionPa(input);
  std::vector<NodePair> unitFriction(static_cast<size_t>(n) + 1);
  std::vector<NodePair> tzFriction(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    NodePair& F = unitFriction[static_cast<size_t>(i)];
    NodePair& G = tzFriction[static_cast<size_t>(i)];
    if (followsClayRules(s)) {
      if (model.stress(2 * i - 1) < kMissing) model.stress(2 * i - 1) = kMissing;
      const NgiClayFriction c = ngiClayFriction(s[kCu], s[kCr], model.stressBottom(i), s[kPiOrFUser], enhancedEnd);
      F = {c.peak, c.peak};
      G = {c.residual, c.peak};
    } else {
      // The friction grows with depth: z_top/Lemb of its value at the tip, so
      // both nodes of the first segment carry none.
      const SandFactors factors{s.zTop / input.embeddedLength(),
                                pa,
                                input.isEnglish() ? sp(0.200001) : sp(0.20001),
                                input.endSectionInnerDiameter <= 1e-5 ? sp(1.6) : 1.0,
                                input.isTension() ? 1.0 : sp(1.3),
                                input.pileType == 2 || input.pileType == 3 ? sp(1.2) : 1.0};
      const double qc = segmentConeResistance(input, s, cpt, pa).qc;
      F = {sandFriction(factors, qc, model.stressTop(i)), sandFriction(factors, qc, model.stressBottom(i))};
      G = F;
      if (model.stress(2 * i - 2) < 1e-8) model.stress(2 * i - 2) = 1e-8;
    }
  }
  // The clay end bearing is 9·cu; the cone resistance of clay serves only the
  // annulus of a pile with an enhanced end section.
  if (methodResultsUsed(input, Method::Ngi) && input.endSectionInnerDiameter > 1e-4 &&
      clayConeFromStrength(input, model, cpt))
    noteOnce(notes, kClayConeFromStrengthNote);
  finishConeMethodFriction(input, model, std::move(unitFriction), std::move(tzFriction), result);
}

NodePair ngiUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i) {
  const Segment& s = model.segment(i);
  if (followsClayRules(s)) return {9.0 * s[kCu], 9.0 * s[kCu]};
  const double pa = endBearingPa(input);
  const double qc = segmentConeResistance(input, s, cpt, pa).qc;
  if (qc <= 0.0) return {0.0, 0.0};
  const bool enhancedEnd = input.endSectionInnerDiameter > 1e-4;
  auto bearing = [&](double effectiveStress) {
    const double dr = ngiRelativeDensity(qc, effectiveStress, pa);
    const double q = enhancedEnd ? sp(0.7) * qc / (1.0 + 3.0 * dr * dr) : sp(0.8) * qc / (1.0 + dr * dr);
    return capBySandLimit(s, q);
  };
  return {bearing(model.stressTop(i)), bearing(model.stressBottom(i))};
}

}  // namespace kestro
