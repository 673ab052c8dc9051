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

// Where the depths the pipeline looks up at each step (the penetration, the
// top of the plug's lower end, the edges of the zone of ±1.5 diameters) fall
// among the segments: the same for every method of a model (and for models
// built alike), so found once for them all. The input must outlive it.
class TipZones {
 public:
  TipZones(const EngineInput& input, const DiscreteModel& model);

  // A depth as the pipeline finds it: above the ground surface, inside
  // segment `segment` (`part` below its top, which lies `length` above its
  // bottom), or `part` below the deepest segment.
  struct Depth {
    enum class Where { AtSurface, Inside, BelowDeepest } where;
    int segment;
    double part;
    double length;
  };
  struct Step {
    Depth penetration;  // inside its segment
    Depth plugEnd;      // the penetration less the end section's length; at the surface when not below it
    Depth zoneTop, zoneBottom;
  };
  const Step& step(int k) const { return steps_[static_cast<size_t>(k)]; }

 private:
  std::vector<Step> steps_;
};

TipResult runTipPipeline(const EngineInput& input, const DiscreteModel& model, TipRules& rules);
// The same with the zones found before (for the same input and a model built alike).
TipResult runTipPipeline(const EngineInput& input, const DiscreteModel& model, TipRules& rules, const TipZones& zones);

// Inside friction of the plug for methods without node friction of their own:
// α·cu in clay and silt (α as the API method forms it, from the stress at the
// segment bottom), K·σ'v·tan(φ − 5°) in sand, capped at fmax.
NodePair computedPlugFriction(const DiscreteModel& model, int i);

// Self weight (kips or kN) of the embedded pile of length L, buoyant below a
// water table at 0.1 ft or m.
double pileSelfWeight(const EngineInput& input, double penetration);

}  // namespace kestro
