#pragma once
// What one capacity method leaves for the tables, the plot data file and the
// load-transfer analysis. Step arrays run over k = 0..n (penetration L(k)).
#include <vector>

#include "discrete_model.h"

namespace kestro {

// Tip-control mark of a penetration.
inline constexpr int kMarkNormal = 1;
inline constexpr int kMarkPlugFriction = 2;  // the friction of the soil plug controls the tip

struct TipResult {
  std::vector<double> tip;  // tip resistance, or the self weight under tension
  std::vector<int> mark;
};

struct MethodResult {
  bool computed = false;
  std::vector<NodePair> unitFriction;        // F per segment (1..N), for capacity
  std::vector<NodePair> tzFriction;          // G per segment: residual (top) and peak (bottom) in clay
  std::vector<double> reportedUnitFriction;  // the unit skin friction of the plot data file
  std::vector<double> skinFriction;          // reported: with the LRFD friction factors
  std::vector<double> loadTransferFriction;  // unfactored, or factored when reduced resistance is asked
  TipResult tipResult;                       // from the pipeline, before the LRFD bearing factor
  std::vector<double> endBearing;            // reported: tip times the LRFD bearing factor

  double capacity(int k) const { return skinFriction[static_cast<size_t>(k)] + endBearing[static_cast<size_t>(k)]; }
};

}  // namespace kestro
