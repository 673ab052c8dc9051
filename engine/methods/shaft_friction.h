#pragma once
// Steps shared by the methods that build skin friction segment by segment:
// unit friction along the penetration grid, the friction limit of each step,
// and the accumulation of skin friction with the increment limit.
#include <vector>

#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"

namespace kestro {

// f(k): zero while L(k) lies inside the zero-friction length, otherwise linear
// between the top and bottom node values of the segment containing L(k).
std::vector<double> unitFrictionAlongPile(const DiscreteModel& model, const std::vector<NodePair>& nodeFriction,
                                          double zeroFrictionLength);

// fmaxk(k): the maximum unit friction of the segment that begins at L(k).
std::vector<double> frictionLimitsAlongPile(const DiscreteModel& model);

// How a limit on unit friction acts.
enum class FrictionLimit {
  IncrementOnly,     // each increment is capped by the mean of its two limits; f(k) itself stays
  UnitAndIncrement,  // as above, and f(k) is also capped once its increment is formed
  None,              // no limit at all
};

struct AccumulatedFriction {
  std::vector<double> unfactored;            // Qs(k)
  std::vector<double> factored;              // Qsf(k): each increment times the LRFD factor of segment k + 1
  std::vector<double> reportedUnitFriction;  // the unit friction of each step after its limit
};

// Sums (f(k−1) + f(k))/2 · perimeter(k) · dz over the steps. `perimeter` is
// indexed by step (k = 1..n; entry 0 unused).
AccumulatedFriction accumulateSkinFriction(const DiscreteModel& model, std::vector<double> f,
                                           const std::vector<double>& limits, const std::vector<double>& perimeter,
                                           FrictionLimit limit);

// The skin friction the load-transfer analysis works with.
inline const std::vector<double>& loadTransferFriction(const EngineInput& input, const AccumulatedFriction& q) {
  return input.reducedResistance == 1 ? q.factored : q.unfactored;
}

// Stores the accumulated friction in a method's result: the reported unit
// friction, the factored skin friction of the tables, and the skin friction
// of the load-transfer analysis.
void storeSkinFriction(const EngineInput& input, const AccumulatedFriction& q, MethodResult& result);

// Shaft perimeter (ft or m) of a straight pile: 3.14159·D.
double shaftPerimeter(const EngineInput& input);

}  // namespace kestro
