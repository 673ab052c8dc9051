#include "cpt_methods.h"

namespace kestro {

void computeNgiShaftFriction(const EngineInput&, DiscreteModel&, CptLookup&, MethodResult&, ReportNotes&) {}
void computeIcpMtdShaftFriction(const EngineInput&, DiscreteModel&, CptLookup&, MethodResult&, ReportNotes&) {}
void computeFugroShaftFriction(const EngineInput&, DiscreteModel&, CptLookup&, MethodResult&, ReportNotes&) {}
void computeUwaShaftFriction(const EngineInput&, DiscreteModel&, CptLookup&, MethodResult&, ReportNotes&) {}

NodePair CptTipRules::unitEndBearing(const DiscreteModel&, int) { return {}; }
NodePair CptTipRules::plugFriction(const DiscreteModel&, int) { return {}; }
NodePair CptTipRules::annulusBearing(const DiscreteModel&, int, const NodePair& endBearing) { return endBearing; }

}  // namespace kestro
