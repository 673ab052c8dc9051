#pragma once
// Cone resistance by depth from the CPT data file.
#include <vector>

#include "engine_input.h"

namespace kestro {

class CptLookup {
 public:
  // Precondition: the depths never decrease (the reader refuses a CPT data
  // file whose depths do).
  explicit CptLookup(const CptProfile& profile) : profile_(profile) {}

  bool hasPoints() const { return !profile_.depth.empty(); }

  // qc at depth z: the first qc at or above the first depth, the last qc below
  // the last depth, linear between the first point at or below z and the one
  // before it. Without points it answers what it answered last (0 before any
  // call).
  double qcAtDepth(double z);

 private:
  size_t firstPointAtOrBelow(double z) const;
  double interpolated(double z);

  // The methods ask for the same depths (the segment tops) again and again:
  // the answers are remembered by depth, a few hundred at a time.
  struct Remembered {
    double z;
    double qc;
  };
  static constexpr int kRememberedBits = 10;

  const CptProfile& profile_;
  mutable size_t hint_ = 1;  // the point found last: the segments ask from the top down
  double last_ = 0.0;
  std::vector<Remembered> remembered_;  // by a hash of the depth; empty until the first answer
};

}  // namespace kestro
