/*
 * Turns the friction of each segment into values at each penetration step and integrates them down
 * the pile. unitFrictionAlongPile gives the unit friction at each step, with zero inside the
 * zero-friction length. frictionLimitsAlongPile gives each step the Fmax of the segment that
 * begins there. accumulateSkinFriction adds these up by trapezoids into unfactored and
 * LRFD-factored totals. storeSkinFriction then copies the totals into the MethodResult.
 */
#include "shaft_friction.h"

#include <algorithm>

#include "engineering_constants.h"
#include "filled_later.h"

namespace kestro {

std::vector<double> unitFrictionAlongPile(const DiscreteModel& model, const std::vector<NodePair>& nodeFriction,
                                          double zeroFrictionLength) {
  std::vector<double> f = filledLater(static_cast<size_t>(model.lastStep()) + 1);
  for (int k = 0; k <= model.lastStep(); ++k) {
    const double depth = model.penetration(k);
    // A depth within the tolerance of the zero-friction length already carries friction: with a
    // length of 10 and a depth of 9.9999995, the difference of −5e-7 is not ≤ −1e-6.
    if (depth - zeroFrictionLength <= -kDepthTolerance) {
      f[static_cast<size_t>(k)] = 0.0;  // within the zero-friction length
      continue;
    }
    const int s = model.segmentAtStep(k);
    const Segment& seg = model.segment(s);
    const NodePair& node = nodeFriction[static_cast<size_t>(s)];
    // Linear between the segment's nodes: top 1, bottom 3, zTop 10, length 2 and a depth of 11
    // give 2.
    f[static_cast<size_t>(k)] = node.top + (node.bottom - node.top) * (depth - seg.zTop) / seg.length;
  }
  return f;
}

std::vector<double> frictionLimitsAlongPile(const DiscreteModel& model) {
  std::vector<double> limits = filledLater(static_cast<size_t>(model.lastStep()) + 1);
  for (int k = 0; k <= model.lastStep(); ++k)
    limits[static_cast<size_t>(k)] = model.segment(model.segmentBeginningAt(k))[kFmax];
  return limits;
}

AccumulatedFriction accumulateSkinFriction(const DiscreteModel& model, std::vector<double> f,
                                           const std::vector<double>& limits, const std::vector<double>& perimeter,
                                           FrictionLimit limit) {
  const size_t steps = f.size();
  AccumulatedFriction q;
  q.unfactored = filledLater(steps);
  q.factored = filledLater(steps);
  q.reportedUnitFriction = filledLater(steps);
  q.unfactored[0] = 0.0;
  q.factored[0] = 0.0;
  const double dz = model.dz();
  auto capped = [&](size_t k) { return limit == FrictionLimit::None ? f[k] : std::min(f[k], limits[k]); };
  q.reportedUnitFriction[0] = capped(0);
  // The increment to step 1 averages f[0], so f[0] must be capped before the loop.
  if (limit == FrictionLimit::UnitAndIncrement) f[0] = capped(0);
  for (size_t k = 1; k < steps; ++k) {
    // Trapezoid over one step: f of 1 and 3, perimeter 2 and dz 0.5 give 2.
    double increment = (f[k - 1] + f[k]) / 2.0 * perimeter[k] * dz;
    if (limit != FrictionLimit::None) {
      const double maximum = (limits[k - 1] + limits[k]) / 2.0 * perimeter[k] * dz;
      if (limit == FrictionLimit::UnitAndIncrement) f[k] = capped(k);
      if (increment - maximum > kDepthTolerance) increment = maximum;
    }
    q.reportedUnitFriction[k] = capped(k);
    // The LRFD factor comes from the segment beginning at step k, the same one that supplies
    // limits[k].
    const double factor = model.segment(model.segmentBeginningAt(static_cast<int>(k)))[kLrfdFriction];
    q.unfactored[k] = q.unfactored[k - 1] + increment;
    q.factored[k] = q.factored[k - 1] + increment * factor;
  }
  return q;
}

void storeSkinFriction(const EngineInput& input, const AccumulatedFriction& q, MethodResult& result) {
  result.reportedUnitFriction = q.reportedUnitFriction;
  result.skinFriction = q.factored;
  result.loadTransferFriction = loadTransferFriction(input, q);
  result.computed = true;
}

double shaftPerimeter(const EngineInput& input) { return kPi * (input.outerDiameter / input.diameterPerLength()); }

}  // namespace kestro
