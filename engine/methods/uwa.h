#pragma once
// The UWA method: unit side friction of sand from the stationary radial
// stress (a share of the cone resistance reduced with the effective area
// ratio of an open pile and with the distance from the tip) and the dilation
// of the shear band; clay by the shared clay rule; end bearing from the cone
// resistance and the effective area ratio.
#include "cpt_common.h"
#include "cpt_lookup.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"

namespace kestro {

// Effective area ratio Ar = 1 − IFR·(Denh/D)² with the incremental filling
// ratio IFR = min(1, (Denh/1.5 m)^0.2): 1 for a closed pile.
double uwaEffectiveAreaRatio(const EngineInput& input);

// Stationary radial stress σ'rc = 0.03·qc·Ar^0.3·max(h/D, 2)^−0.5.
double uwaStationaryRadialStress(double qc, double areaRatio, double distanceOverDiameter);

// Dilation Δσ'rd = 4·Gs·Δr/D with Gs = 185·qc/qc1n^0.75 and
// qc1n = (qc/pa)/√(max(σ'v/pa, 1e-7)); none without cone resistance.
double uwaDilation(double qc, double effectiveStress, double pa, double displacement, double diameter);

// Side friction: (σ'rc + Δσ'rd)·tan(φ − 5°) in sand, times 0.75 under
// tension; clay and silt by the shared clay rule.
void computeUwaShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes);
// The same, sharing the clay rule with the other cone methods of the model.
void computeUwaShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes, ClayRuleFrictions& clayRules);

// Unit end bearing at the top and bottom of segment i. Sand: (0.15 + 0.45·Ar)·qc,
// at least 0.3·qc at a closed or declared plugged pile and 0.15·qc otherwise,
// capped by qmax; clay and silt by the shared clay rule.
NodePair uwaUnitEndBearing(const EngineInput& input, const DiscreteModel& model, CptLookup& cpt, int i);

}  // namespace kestro
