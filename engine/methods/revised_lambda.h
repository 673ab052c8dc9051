#pragma once
// The Revised Lambda method: total skin friction λ·(σ'm + 2·Xm)·perimeter·L
// over the whole penetration, turned back into unit friction per step.
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// Compressibility ratio π2 = π·D·L²·Xm·c / (E·A·Δ) of the pile at the
// penetration L with the mean strength term Xm (ksf or kPa): D in in or mm,
// E in psi or kPa, A the steel section in in² or mm², c and Δ the unit
// constants (1000 and 0.1 in English units, 10⁶ and 2.54 in SI). A pile
// without axial stiffness (E·A of zero) has an infinite ratio.
double lambdaCompressibilityRatio(const EngineInput& input, double penetration, double meanStrength);

// λ from π2 and the strength ratio Xm/σ'm: 0.232 − 0.032·ln π2 from a ratio
// of 0.4 on (a zero mean stress counts as an infinite ratio), 0.178 −
// 0.016·ln π2 below, never less than 0.14; 0 when π2 is 0 (no penetration or
// no strength). An infinite π2 gives the floor.
double lambdaCoefficient(double compressibilityRatio, double meanStrength, double meanStress);

// Side friction of the method. Sets a segment's K of exactly 0 to 1.0 in the
// segment itself (the pipeline that follows sees it). The friction is that
// of the pile as a whole at each penetration, so the method leaves no unit
// friction at the segment nodes (unitFriction and tzFriction stay empty).
void computeLambdaShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result);

// End bearing by the rules of API RP 2A; the plug friction computed from the soil.
class LambdaTipRules : public TipRules {
 public:
  explicit LambdaTipRules(const EngineInput& input) : input_(input) {}
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  NodePair plugFriction(const DiscreteModel& model, int i) override { return computedPlugFriction(model, i); }

 private:
  const EngineInput& input_;
};

}  // namespace kestro
