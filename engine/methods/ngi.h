#pragma once
// The NGI method: unit side friction in clay from the strength ratio
// ψ = cu/σ'v and the plasticity index, in sand from the relative density
// derived from the cone resistance; unit end bearing from the cone resistance
// in sand and 9·cu in clay.
#include "cpt_common.h"
#include "cpt_lookup.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"

namespace kestro {

// Unit side friction of clay (ksf or kPa): the peak and the residual friction
// the t-z curve softens to.
struct NgiClayFriction {
  double peak = 0;
  double residual = 0;
};

// ψ = cu/σ'v (at least 1e-10) chooses the rule:
//   ψ < 0.25 (normally consolidated or weaker): 0.08·(PI − 10)^0.3·σ'v; the
//     residual is that friction scaled by cr/cu (at most 1), never below the
//     lower bound of the next range;
//   0.25 ≤ ψ ≤ 1: α between 0.32·(PI − 10)^0.3 and 0.5/ψ^0.3, peak α·cu·Ft and
//     residual α·cr·Ft, both at least 0.06·(PI − 12)^0.33·σ'v;
//   ψ > 1: α = 0.5/ψ^0.3, peak α·cu·Ft, residual α·cr·Ft.
// Ft = 0.8 + 0.2·√ψ at a pile with an enhanced end section, 1 otherwise.
// Precondition: effectiveStress > 0.
NgiClayFriction ngiClayFriction(double cu, double cr, double effectiveStress, double plasticityIndex, bool enhancedEnd);

// Relative density of sand Dr = 0.4·ln(qc / (22·√(σ'v·pa))).
double ngiRelativeDensity(double qc, double effectiveStress, double pa);

// Side friction of the method. Raises a clay segment's bottom stress below
// 1e-10 to 1e-10 and a sand segment's top stress below 1e-8 to 1e-8 in the
// model; both changes stay for the methods computed after it in the pass.
void computeNgiShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes);

// Unit end bearing at the top and bottom of segment i: 9·cu in clay and silt;
// in sand 0.8·qc/(1 + Dr²) at a closed pile, 0.7·qc/(1 + 3·Dr²) with an
// enhanced end section, Dr from each node's stress, capped by qmax.
NodePair ngiUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i);

}  // namespace kestro
