#pragma once
// The FHWA method: Nordlund's design charts in sand (Kδ by friction angle,
// displaced volume and taper, correction factor CF, δ as a fraction of φ by
// pile type and displaced volume) and adhesion charts in clay and silt.
#include <algorithm>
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

// Volume of soil displaced per unit length of pile (ft³/ft, in SI converted
// from m³/m) beside segment i: the steel annulus of an open pile, the full
// section of a plugged or closed one. `mark` is the tip-control mark of the
// penetration at the top of the segment, 0 when the pile does not reach it.
double fhwaDisplacedVolume(const EngineInput& input, const DiscreteModel& model, int i, int mark);

// Shaft perimeter (ft or m) at a depth: a tapered pile narrows downwards.
double fhwaPerimeterAt(const EngineInput& input, double depth);

// Unit end bearing of sand, σ'v·αt·Nq', limited by twice the limiting tip
// resistance qL(φ) and by the segment's qmax. The chart values depend on the
// segment alone; at(σ'v) gives the bearing at an effective stress.
struct FhwaSandEndBearing {
  double alphaT;
  double bearingFactor;  // Nq'
  double limit;
  double at(double effectiveStress) const { return std::min(effectiveStress * alphaT * bearingFactor, limit); }
};
FhwaSandEndBearing fhwaSandEndBearing(const EngineInput& input, const Segment& segment);

class FhwaTipRules : public TipRules {
 public:
  // `result` holds the method's node friction; before the method has run its
  // unitFriction is empty and the plug carries no friction.
  FhwaTipRules(const EngineInput& input, const MethodResult& result) : input_(input), result_(result) {}
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  NodePair plugFriction(const DiscreteModel& model, int i) override;

 private:
  const EngineInput& input_;
  const MethodResult& result_;
};

}  // namespace kestro
