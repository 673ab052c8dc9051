/*
 * Solves the pile's load–settlement response for one assumed tip movement at a time. The
 * constructor cuts the pile into equal elements, ordered from the tip up. It binds each element to
 * its stiffness and to the t-z curves around its mid-depth, found through DeeperCurveSearch.
 * CurvesAtDepth keeps pointers into the caller's curve vector, and the solver keeps the Q-w curve
 * by reference, so both must outlive the solver. solve() walks up from the tip, adding each
 * element's shaft friction to the load and its elastic shortening to the movement.
 */
#include "load_settlement.h"

#include <algorithm>
#include <cmath>

#include "engineering_constants.h"

namespace kestro {

std::vector<double> assumedTipMovements(bool english) {
  std::vector<double> w;
  // English movements stay in inches; SI movements are divided by the same constant the USACE Q-w
  // shape uses, so they match the tip curve's scale.
  for (double inches : {0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0})
    w.push_back(english ? sp(inches) : sp(inches) / kInchesPerMetreOfApiShapes);
  return w;
}

namespace {
size_t firstCurveDeeperThan(const std::vector<TzCurve>& curves, double depth) {
  size_t deeper = 0;
  while (deeper < curves.size() && !(curves[deeper].depth > depth)) ++deeper;
  return deeper;
}
}  // namespace

DeeperCurveSearch::DeeperCurveSearch(const std::vector<TzCurve>& curves) {
  deepestSoFar_.reserve(curves.size());
  for (const TzCurve& c : curves)
    deepestSoFar_.push_back(deepestSoFar_.empty() ? c.depth : std::max(deepestSoFar_.back(), c.depth));
}

size_t DeeperCurveSearch::firstDeeperThan(double depth) const {
  return static_cast<size_t>(std::upper_bound(deepestSoFar_.begin(), deepestSoFar_.end(), depth) -
                             deepestSoFar_.begin());
}

CurvesAtDepth::CurvesAtDepth(const std::vector<TzCurve>& curves, double depth)
    : CurvesAtDepth(curves, depth, firstCurveDeeperThan(curves, depth)) {}

CurvesAtDepth::CurvesAtDepth(const std::vector<TzCurve>& curves, double depth, size_t deeper) {
  if (curves.empty()) return;
  if (deeper == curves.size()) {  // below the deepest curve
    upper_ = &curves.back().points;
    return;
  }
  if (deeper == 0) {  // above the first curve
    upper_ = &curves.front().points;
    return;
  }
  const TzCurve& upper = curves[deeper - 1];
  upper_ = &upper.points;
  // A curve exactly at the depth serves alone, with no interpolation.
  if (upper.depth == depth) return;
  lower_ = &curves[deeper].points;
  belowUpper_ = depth - upper.depth;
  span_ = curves[deeper].depth - upper.depth;
  // When both curves share their movements, at() finds the segment once and uses it for both
  // curves.
  sameMovements_ = upper_->movement == lower_->movement;
}

double CurvesAtDepth::at(double movement) const {
  if (upper_ == nullptr) return 0.0;
  if (lower_ == nullptr) return upper_->at(movement);
  double tUpper = 0, tLower = 0;
  if (!sameMovements_) {
    tUpper = upper_->at(movement);
    tLower = lower_->at(movement);
  } else if (movement <= upper_->movement[0]) {
    tUpper = upper_->load[0];
    tLower = lower_->load[0];
  } else {
    const int segment = upper_->segmentOf(movement);
    tUpper = upper_->onSegment(segment, movement);
    tLower = lower_->onSegment(segment, movement);
  }
  // The result is weighted by how far the depth lies below the upper curve. For example, with
  // curves at 100 and 140 and a depth of 110, the result is 25 % of the way from tUpper to tLower.
  return tUpper + (tLower - tUpper) * belowUpper_ / span_;
}

LoadSettlementSolver::LoadSettlementSolver(const std::vector<TzCurve>& curves, const QwCurve& tip,
                                           const AxialStiffness& stiffness, const LoadTransferGeometry& geometry,
                                           int elementCount)
    : tip_(tip) {
  const double total = geometry.embeddedLength + geometry.stickup;
  length_ = total / elementCount;
  perimeter_ = kPiShort * geometry.diameter;
  elements_.reserve(static_cast<size_t>(elementCount));
  const DeeperCurveSearch search(curves);
  for (int e = 1; e <= elementCount; ++e) {
    // Element 1 is centred half an element above the tip. For example, 600 in cut into 10 elements
    // gives mid-depths 570, 510, … down to 30.
    const double z = total - length_ / 2.0 - (e - 1) * length_;
    elements_.push_back({z, stiffness.at(z), CurvesAtDepth(curves, z, search.firstDeeperThan(z))});
  }
}

LoadStepResult LoadSettlementSolver::solve(double tipMovement) const {
  LoadStepResult step;
  step.tipMovement = tipMovement;
  // The tip load comes from the Q-w curve at the assumed movement and seeds the upward walk.
  step.tipLoad = tip_.points.at(tipMovement);
  const double h = length_;
  const double tolerance = 1e-4;  // on movement, in the length unit of the analysis

  double loadBelow = step.tipLoad;
  double movementBelow = tipMovement;
  double trial = tipMovement;
  step.elements.reserve(elements_.size());
  for (const Element& element : elements_) {
    const double ae = element.stiffness;
    double loadAbove = 0, average = 0, movementAbove = 0, middle = 0;
    bool settled = false;
    // This is a fixed-point iteration on the element's mid-point movement. The trial movement
    // gives the transfer and loads, which give a new middle movement. The loop stops when the
    // change is within the tolerance, or after kIterationCap tries, in which case the element
    // counts as unsettled.
    for (int iteration = 0; iteration < kIterationCap; ++iteration) {
      const double increment = element.curves.at(trial) * perimeter_ * h;
      loadAbove = loadBelow + increment;
      average = loadBelow + increment / 2.0;
      // The top of the element moves by the shortening of the whole element under its average
      // load.
      movementAbove = movementBelow + h * average / ae;
      // Shortening of the lower half under the mean load of that half.
      middle = movementBelow + ((loadBelow + (loadBelow + loadAbove) / 2.0) / 2.0) * (h / 2.0) / ae;
      if (std::fabs(middle - trial) <= tolerance) {
        settled = true;
        break;
      }
      trial = middle;
    }
    if (!settled) ++step.unsettledElements;
    // The last iterate is recorded even when the element did not settle.
    step.elements.push_back({element.midDepth, average, middle});
    loadBelow = loadAbove;
    movementBelow = movementAbove;
    // The next element's first trial starts from this element's top movement.
    trial = movementAbove;
  }
  // After the last element, the running load and movement are those at the pile head.
  step.topLoad = loadBelow;
  step.topMovement = movementBelow;
  return step;
}

}  // namespace kestro
