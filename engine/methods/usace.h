#pragma once
// The USACE method: δ as a fraction of φ by pile type, K = 1.25 in
// compression and 0.6 in tension, effective stress held below the critical
// depth, α from 1.0 down to 0.5 with the undrained strength; end bearing from
// an Nq chart and the stress at the critical depth.
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// What the side-friction routine finds that the end bearing needs.
struct UsaceCriticalDepth {
  double stressThresholdDepth = 0;  // critical depth of option 1, found by the side-friction walk
};

void computeUsaceShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result,
                               UsaceCriticalDepth& criticalDepth);

class UsaceTipRules : public TipRules {
 public:
  // A new rules object starts with no critical stress of any class: each
  // pipeline run finds them afresh.
  UsaceTipRules(const EngineInput& input, const MethodResult& result, const UsaceCriticalDepth& criticalDepth)
      : input_(input), result_(result), criticalDepth_(criticalDepth) {}
  MethodIndex index() const override { return MethodIndex::Usace; }
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  NodePair plugFriction(const DiscreteModel& model, int i) override;

 private:
  const EngineInput& input_;
  const MethodResult& result_;
  const UsaceCriticalDepth& criticalDepth_;
};

}  // namespace kestro
