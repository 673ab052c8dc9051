#pragma once
// The API RP 2A method: α method in clay and silt, K·σ'v·tan(φ − 5°) in sand,
// limiting unit friction and unit end bearing by friction angle.
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// Adhesion factor α from ψ = cu / σ'v: 0.5/√ψ up to ψ = 1, 0.5/ψ^0.25 above,
// never more than 1.
double apiAdhesionFactor(double cu, double effectiveStress);

// Unit friction of sand with δ = φ − 5° (never negative: a friction angle of
// 5° or less gives no friction).
double apiSandFriction(double k, double effectiveStress, double phiDegrees);

// Side friction of the API method. Replaces a segment's maximum unit friction
// of exactly 9999 in sand by the limit from its friction angle, and raises a
// zero bottom stress to 1e-10; both changes stay for the rest of the pass.
void computeApiShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result);

// End bearing of API RP 2A (also the rule of Revised Lambda): 9·cu in clay and
// silt, σ'v·Nq in sand capped by qmax or by the limit from φ.
NodePair apiUnitEndBearing(const EngineInput& input, const DiscreteModel& model, int i);

class ApiTipRules : public TipRules {
 public:
  ApiTipRules(const EngineInput& input, const MethodResult& result) : input_(input), result_(result) {}
  NodePair unitEndBearing(const DiscreteModel& model, int i) override { return apiUnitEndBearing(input_, model, i); }
  // The plug takes the method's own unit friction; in clay the residual (α·cr) at both nodes.
  NodePair plugFriction(const DiscreteModel& model, int i) override;

 private:
  const EngineInput& input_;
  const MethodResult& result_;
};

}  // namespace kestro
