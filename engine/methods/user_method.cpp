/*
 * Integrates the engineer's unit values over the penetration steps: each step's tip is the tip
 * area times the user end bearing of the segment containing it, and skin friction grows by
 * perimeter·f_user·dz times an LRFD friction factor.
 */
#include "user_method.h"

#include "engineering_constants.h"
#include "filled_later.h"

namespace kestro {

bool hasUserUnitValues(const DiscreteModel& model) {
  for (int i = 1; i <= model.segmentCount(); ++i) {
    const Segment& s = model.segment(i);
    if (s[kFUser] != 0.0 || s[kQUser] != 0.0) return true;
  }
  return false;
}

void computeUserMethod(const EngineInput& input, const DiscreteModel& model, MethodResult& result) {
  const double d = input.outerDiameter / input.diameterPerLength();
  const double perimeter = kPi * d;
  // A tip area given above 1e-4 replaces the full circular section.
  const double area = input.ncTipArea > 1e-4 ? input.ncTipArea : kQuarterPi * d * d;
  const size_t steps = static_cast<size_t>(model.lastStep()) + 1;

  result.skinFriction = filledLater(steps);
  result.reportedUnitFriction = filledLater(steps);
  result.tipResult.tip = filledLater(steps);
  result.skinFriction[0] = 0.0;
  result.tipResult.mark.assign(steps, kMarkNormal);
  // Step 0 takes the first segment's values, with skin friction starting at zero.
  result.tipResult.tip[0] = area * model.segment(1)[kQUser];
  result.reportedUnitFriction[0] = model.segment(1)[kFUser];
  for (int k = 1; k <= model.lastStep(); ++k) {
    const size_t at = static_cast<size_t>(k);
    const Segment& s = model.segment(model.segmentAtStep(k));
    result.tipResult.tip[at] = area * s[kQUser];
    // The factor comes from the segment beginning at L(k), while the unit friction comes from the
    // segment containing L(k).
    const double factor = model.segment(model.segmentBeginningAt(k))[kLrfdFriction];
    result.skinFriction[at] = result.skinFriction[at - 1] + perimeter * s[kFUser] * model.dz() * factor;
    result.reportedUnitFriction[at] = s[kFUser];
  }
  // The unit values are the engineer's own: the load-transfer analysis takes
  // the same accumulated friction.
  result.loadTransferFriction = result.skinFriction;
  result.computed = true;
}

}  // namespace kestro
