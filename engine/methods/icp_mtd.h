#pragma once
// The ICP/MTD method: in sand the radial stress at failure from the cone
// resistance (stationary radial stress decaying with distance from the tip
// plus the dilation of the shear band against the pile), in clay the shared
// clay rule; end bearing from the cone resistance reduced with the diameter.
#include "cpt_common.h"
#include "cpt_lookup.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"

namespace kestro {

// Normalised cone resistance beyond which the shear-modulus correlation is
// evaluated at this value. Its denominator 0.0203 + 0.00125·qn − 1.216e-6·qn²
// falls to zero at qn ≈ 1044 and is negative beyond; up to 1000 the
// correlation is used as it stands.
inline constexpr double kIcpMtdLargestNormalisedCone = 1000.0;

// Operational shear modulus of sand Gs = qc / (0.0203 + 0.00125·qn −
// 1.216e-6·qn²), qn = qc/√(σ'v·pa) taken at most kIcpMtdLargestNormalisedCone.
// `limited` tells whether that bound acted.
double icpMtdShearModulus(double qc, double normalisedCone, bool& limited);

extern const char* const kShearModulusLimitNote;

// Side friction of the method: in sand F = σ'rf·tan(φ − 5°) with
// σ'rc = 0.029·qc·(σ'v/pa)^0.13·max(h/R*, 8)^−0.38 at each node and the
// dilation Δσ'rd = 2·Gs·Δr/(D/2) from the segment-bottom stress; under tension
// 0.8·σ'rc + Δσ'rd, times 0.9 with an enhanced end section. Clay and silt by
// the shared clay rule.
void computeIcpMtdShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                                ReportNotes& notes);
// The same, sharing the clay rule with the other cone methods of the model.
void computeIcpMtdShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                                ReportNotes& notes, ClayRuleFrictions& clayRules);

// Unit end bearing at the top and bottom of segment i. Sand, with r = D/36 mm:
// closed (1 − 0.5·log10 r)·qc, at least 0.3·qc above 900 mm; open
// (0.5 − 0.25·log10 r)·qc, at least 0.15·qc above 900 mm, qc when the pile is
// declared unplugged; capped by qmax. Clay and silt by the shared clay rule.
NodePair icpMtdUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i);

}  // namespace kestro
