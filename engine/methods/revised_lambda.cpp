#include "revised_lambda.h"

#include "api.h"

namespace kestro {

void computeLambdaShaftFriction(const EngineInput&, DiscreteModel&, MethodResult&) {}

NodePair LambdaTipRules::unitEndBearing(const DiscreteModel& model, int i) { return apiUnitEndBearing(input_, model, i); }

}  // namespace kestro
