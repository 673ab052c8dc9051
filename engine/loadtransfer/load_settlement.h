#pragma once
// Load against settlement: for an assumed tip movement, the pile is integrated
// element by element from the tip to the head through the t-z curves of the
// shaft and the Q-w curve of the tip.
#include <vector>

#include "axial_stiffness.h"
#include "curve_placement.h"
#include "tz_curve.h"

namespace kestro {

struct ElementResult {
  double midDepth = 0;     // from the pile head
  double averageLoad = 0;
  double midMovement = 0;
};

struct LoadStepResult {
  double tipMovement = 0, tipLoad = 0;
  double topMovement = 0, topLoad = 0;
  std::vector<ElementResult> elements;  // from the tip up
  int unsettledElements = 0;            // elements whose movement did not settle within the iteration cap
};

// The nine assumed tip movements, in or m.
std::vector<double> assumedTipMovements(bool english);

// Unit load transfer at a depth and movement from the curves: the curve at
// that depth, or linear in depth between the two curves around it.
double loadTransferAt(const std::vector<TzCurve>& curves, double depth, double movement);

class LoadSettlementSolver {
 public:
  static constexpr int kIterationCap = 1000;

  LoadSettlementSolver(const std::vector<TzCurve>& curves, const QwCurve& tip, const AxialStiffness& stiffness,
                       const LoadTransferGeometry& geometry, int elementCount)
      : curves_(curves), tip_(tip), stiffness_(stiffness), geometry_(geometry), elementCount_(elementCount) {}

  LoadStepResult solve(double tipMovement) const;

 private:
  const std::vector<TzCurve>& curves_;
  const QwCurve& tip_;
  const AxialStiffness& stiffness_;
  const LoadTransferGeometry& geometry_;
  int elementCount_;
};

}  // namespace kestro
