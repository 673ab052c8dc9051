#pragma once
// The Revised Lambda method: total skin friction λ·(σ'm + 2·Xm)·perimeter·L
// over the whole penetration, turned back into unit friction per step.
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// Side friction of the method. Sets a segment's K of exactly 0 to 1.0 in the
// segment itself (the pipeline that follows sees it).
void computeLambdaShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result);

// End bearing by the rules of API RP 2A; the plug friction computed from the soil.
class LambdaTipRules : public TipRules {
 public:
  explicit LambdaTipRules(const EngineInput& input) : input_(input) {}
  MethodIndex index() const override { return MethodIndex::Lambda; }
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  NodePair plugFriction(const DiscreteModel& model, int i) override { return computedPlugFriction(model, i); }

 private:
  const EngineInput& input_;
};

}  // namespace kestro
