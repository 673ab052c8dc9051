#pragma once
// The end bearing of every method: unit end bearing at the segment nodes,
// tip forces of a plugged and an unplugged open pile (annulus bearing plus the
// friction of the soil plug inside the enhanced end section), the plugged
// force averaged over ±1.5 diameters around each penetration, the decision
// which mechanism controls and, under tension, the self weight of the pile.
#include <vector>

#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"

namespace kestro {

// What a method contributes to the pipeline: one seam per method index.
class TipRules {
 public:
  virtual ~TipRules() = default;
  // Unit end bearing at the top and bottom of segment i.
  virtual NodePair unitEndBearing(const DiscreteModel& model, int i) = 0;
  // Unit friction on the inside of the soil plug at the top and bottom of segment i.
  virtual NodePair plugFriction(const DiscreteModel& model, int i) = 0;
  // The unit bearing of the annulus; the end bearing unless the method says otherwise.
  virtual NodePair annulusBearing(const DiscreteModel&, int, const NodePair& endBearing) { return endBearing; }
  // Whether the plugged force is never less than the annulus force.
  virtual bool pluggedAtLeastAnnulus() const { return false; }
};

TipResult runTipPipeline(const EngineInput& input, const DiscreteModel& model, TipRules& rules);

// Inside friction of the plug for methods without node friction of their own:
// α·cu in clay and silt (α as the API method forms it, from the stress at the
// segment bottom), K·σ'v·tan(φ − 5°) in sand, capped at fmax.
NodePair computedPlugFriction(const DiscreteModel& model, int i);

// Self weight (kips or kN) of the embedded pile of length L, buoyant below a
// water table at 0.1 ft or m.
double pileSelfWeight(const EngineInput& input, double penetration);

}  // namespace kestro
