#pragma once
// Axial stiffness AE along the pile (lb or kN), from the pile head down.
#include <vector>

#include "curve_placement.h"
#include "engine_input.h"

namespace kestro {

class AxialStiffness {
 public:
  // From the section, the constant area or the table of areas along the pile.
  static AxialStiffness of(const EngineInput& input, const LoadTransferGeometry& geometry);

  // Linear between the points of the table; above the first point its value,
  // below the last point the last value.
  double at(double depthFromHead) const;

  // The first table point whose AE is zero or negative, if any: the pile then
  // has no stiffness to solve with.
  const std::pair<double, double>* firstNonPositive() const;

 private:
  std::vector<std::pair<double, double>> points_;  // (depth from the head, AE)
};

}  // namespace kestro
