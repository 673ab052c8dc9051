#pragma once
// The USACE method: δ as a fraction of φ by pile type, K = 1.25 in
// compression and 0.6 in tension, effective stress held below the critical
// depth, α from 1.0 down to 0.5 with the undrained strength; end bearing from
// an Nq chart and the stress at the critical depth.
#include <array>

#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// What the side-friction routine finds that the end bearing needs.
struct UsaceCriticalDepth {
  double stressThresholdDepth = 0;  // critical depth of option 1, found by the side-friction walk
};

// Wall friction angle δ (degrees) of sand by pile type: 0.75·φ for steel and
// tapered piles, 0.9·φ timber, 0.95·φ precast concrete, 0.875·φ H-piles.
double usaceWallFrictionAngle(double phi, int pileType);

// Lateral earth pressure coefficient of a sand or silt segment: its own K,
// or 1.25 in compression and 0.6 in tension when K is not given or when the
// API method is also run.
double usaceEarthPressureCoefficient(const EngineInput& input, const Segment& segment);

// Adhesion factor α: 1.0 up to cu = 0.5 ksf (24 kPa), falling linearly to
// 0.5 at 1.5 ksf (72 kPa) and 0.5 beyond.
double usaceAdhesionFactor(double cu, bool english);

// Side friction of the USACE method. With the stress-threshold critical depth
// (option 1) it also finds the depth its end bearing uses.
void computeUsaceShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result,
                               UsaceCriticalDepth& criticalDepth);

class UsaceTipRules : public TipRules {
 public:
  // A new rules object starts with no critical stress of any class: each
  // pipeline run finds them afresh. `result` holds the method's node
  // friction; before the method has run it is empty and the plug carries no
  // friction.
  UsaceTipRules(const EngineInput& input, const MethodResult& result, const UsaceCriticalDepth& criticalDepth)
      : input_(input), result_(result), criticalDepth_(criticalDepth) {}
  // Precondition: called for the segments in order from the top, as the
  // pipeline does; the critical stress of a density class is the limited
  // stress of the first segment of that class at or below its critical depth.
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  NodePair plugFriction(const DiscreteModel& model, int i) override;

 private:
  // Density classes of sand: φ < 33°, 33° ≤ φ < 36°, φ ≥ 36°.
  static constexpr int kClasses = 3;
  double classCriticalDepth(int densityClass) const;

  const EngineInput& input_;
  const MethodResult& result_;
  const UsaceCriticalDepth& criticalDepth_;
  std::array<double, kClasses> criticalStress_{};
  std::array<bool, kClasses> criticalStressFound_{};
};

}  // namespace kestro
