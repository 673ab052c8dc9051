#pragma once
// The user-specified (general) method: unit skin friction and unit end
// bearing given by the engineer for each layer, integrated along the pile.
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// Whether any segment carries a user unit value; without one the method is
// not computed at all.
bool hasUserUnitValues(const DiscreteModel& model);

// Skin friction and tip resistance of the method. The tip (A·q_user of the
// segment containing the penetration) is final under compression; under
// tension the pipeline replaces it by the self weight.
void computeUserMethod(const EngineInput& input, const DiscreteModel& model, MethodResult& result);

// The pipeline under tension: no end bearing of its own, the plug friction
// computed from the soil.
class UserTipRules : public TipRules {
 public:
  NodePair unitEndBearing(const DiscreteModel&, int) override { return {}; }
  NodePair plugFriction(const DiscreteModel& model, int i) override { return computedPlugFriction(model, i); }
};

}  // namespace kestro
