#include "load_settlement.h"

#include <cmath>

#include "precision.h"

namespace kestro {

std::vector<double> assumedTipMovements(bool english) {
  std::vector<double> w;
  for (double inches : {0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0})
    w.push_back(english ? sp(inches) : sp(inches) / sp(39.79));
  return w;
}

double loadTransferAt(const std::vector<TzCurve>& curves, double depth, double movement) {
  if (curves.empty()) return 0.0;
  size_t deeper = 0;
  while (deeper < curves.size() && !(curves[deeper].depth > depth)) ++deeper;
  if (deeper == curves.size()) return curves.back().points.at(movement);  // below the deepest curve
  if (deeper == 0) return curves.front().points.at(movement);             // above the first curve
  const TzCurve& upper = curves[deeper - 1];
  const TzCurve& lower = curves[deeper];
  if (upper.depth == depth) return upper.points.at(movement);
  const double tUpper = upper.points.at(movement);
  const double tLower = lower.points.at(movement);
  return tUpper + (tLower - tUpper) * (depth - upper.depth) / (lower.depth - upper.depth);
}

LoadStepResult LoadSettlementSolver::solve(double tipMovement) const {
  LoadStepResult step;
  step.tipMovement = tipMovement;
  step.tipLoad = tip_.points.at(tipMovement);
  const double total = geometry_.embeddedLength + geometry_.stickup;
  const double h = total / elementCount_;
  const double perimeter = sp(3.1416) * geometry_.diameter;
  const double tolerance = 1e-4;  // on movement, in the length unit of the analysis

  double loadBelow = step.tipLoad;
  double movementBelow = tipMovement;
  double trial = tipMovement;
  for (int e = 1; e <= elementCount_; ++e) {
    const double z = total - h / 2.0 - (e - 1) * h;
    const double ae = stiffness_.at(z);
    double loadAbove = 0, average = 0, movementAbove = 0, middle = 0;
    bool settled = false;
    for (int iteration = 0; iteration < kIterationCap; ++iteration) {
      const double increment = loadTransferAt(curves_, z, trial) * perimeter * h;
      loadAbove = loadBelow + increment;
      average = loadBelow + increment / 2.0;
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
    step.elements.push_back({z, average, middle});
    loadBelow = loadAbove;
    movementBelow = movementAbove;
    trial = movementAbove;
  }
  step.topLoad = loadBelow;
  step.topMovement = movementBelow;
  return step;
}

}  // namespace kestro
