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
  double midDepth = 0;  // from the pile head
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

// The t-z curves that give the load transfer at one depth: the first curve
// deeper than the depth and the one above it, or one curve alone when a curve
// lies exactly at the depth, or the depth lies above the first curve or below
// the deepest.
class CurvesAtDepth {
 public:
  CurvesAtDepth(const std::vector<TzCurve>& curves, double depth);
  // The same, given the index of the first curve deeper than the depth (the
  // size of `curves` when none is).
  CurvesAtDepth(const std::vector<TzCurve>& curves, double depth, size_t deeper);
  // Unit load transfer at a movement: linear in depth between the two curves.
  double at(double movement) const;

 private:
  const CurvePoints* upper_ = nullptr;  // none when there are no curves
  const CurvePoints* lower_ = nullptr;  // none when one curve serves alone
  bool sameMovements_ = false;          // both curves have the same movements: one search serves both
  double belowUpper_ = 0;               // depth − depth of the upper curve
  double span_ = 0;                     // depth of the lower curve − depth of the upper
};

// The first curve deeper than a depth, as a scan from the first curve finds
// it, by bisection: the scan stops at the first curve whose depth exceeds the
// deepest placed before it and the depth, so it is found among the running
// deepest depths, which never decrease (whatever the order of the curves).
class DeeperCurveSearch {
 public:
  explicit DeeperCurveSearch(const std::vector<TzCurve>& curves);
  size_t firstDeeperThan(double depth) const;

 private:
  std::vector<double> deepestSoFar_;
};

// Unit load transfer at a depth and movement from the curves.
inline double loadTransferAt(const std::vector<TzCurve>& curves, double depth, double movement) {
  return CurvesAtDepth(curves, depth).at(movement);
}

class LoadSettlementSolver {
 public:
  static constexpr int kIterationCap = 1000;

  // The pile from the head to the tip cut into `elementCount` equal elements.
  // Precondition: AE is positive along the pile, elementCount ≥ 1.
  LoadSettlementSolver(const std::vector<TzCurve>& curves, const QwCurve& tip, const AxialStiffness& stiffness,
                       const LoadTransferGeometry& geometry, int elementCount);

  LoadStepResult solve(double tipMovement) const;

 private:
  // What an element needs whatever the tip movement, from the tip up.
  struct Element {
    double midDepth;  // from the pile head
    double stiffness;
    CurvesAtDepth curves;
  };

  const QwCurve& tip_;
  double length_;     // of one element, in or m
  double perimeter_;  // π·D
  std::vector<Element> elements_;
};

}  // namespace kestro
