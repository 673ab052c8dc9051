#include "usace.h"

namespace kestro {

void computeUsaceShaftFriction(const EngineInput&, DiscreteModel&, MethodResult&, UsaceCriticalDepth&) {}

NodePair UsaceTipRules::unitEndBearing(const DiscreteModel&, int) { return {}; }

NodePair UsaceTipRules::plugFriction(const DiscreteModel&, int) { return {}; }

}  // namespace kestro
