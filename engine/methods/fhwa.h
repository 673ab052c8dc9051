#pragma once
// The FHWA method: Nordlund's design charts in sand (Kδ by friction angle,
// displaced volume and taper, correction factor CF, δ as a fraction of φ by
// pile type and displaced volume) and adhesion charts in clay and silt.
#include <vector>

#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// Side friction of the FHWA method. `pipelineMarks` are the tip-control marks
// of the pipeline run made for this method before it has any friction of its
// own (the displaced volume of a sand segment depends on them).
void computeFhwaShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result,
                              const std::vector<int>& pipelineMarks);

class FhwaTipRules : public TipRules {
 public:
  // `result` holds the method's node friction; before the method has run its
  // unitFriction is empty and the plug carries no friction.
  FhwaTipRules(const EngineInput& input, const MethodResult& result) : input_(input), result_(result) {}
  MethodIndex index() const override { return MethodIndex::Fhwa; }
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  NodePair plugFriction(const DiscreteModel& model, int i) override;

 private:
  const EngineInput& input_;
  const MethodResult& result_;
};

}  // namespace kestro
