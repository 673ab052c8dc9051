#include "fhwa.h"

namespace kestro {

void computeFhwaShaftFriction(const EngineInput&, DiscreteModel&, MethodResult&, const std::vector<int>&) {}

NodePair FhwaTipRules::unitEndBearing(const DiscreteModel&, int) { return {}; }

NodePair FhwaTipRules::plugFriction(const DiscreteModel&, int) { return {}; }

}  // namespace kestro
