#pragma once
// The interval of the soil profile that contains a depth, for depths that
// never decrease (a walk down the segments).
#include <cstddef>
#include <optional>
#include <vector>

#include "precision.h"

namespace kestro {

// The interval j (0-based, between points j and j + 1 of `depths`, which never
// decrease) that contains a depth z, or none; a depth on a layer boundary
// belongs to the layer above: the first interval whose top z passes
// (z − d[j] > tolerance) and whose bottom it does not (z − d[j+1] ≤ tolerance).
// The intervals whose tops z passes are the first few and those whose bottoms
// it does not pass the last few: the answer is the first of the latter when it
// is one of the former. Both edges move only downwards as z grows, so they are
// found by stepping on from the depth before (a depth above the one before
// starts afresh): what a scan from the first interval finds, in a walk linear
// in the number of points. `depths` must outlive the walk.
class IntervalWalk {
 public:
  explicit IntervalWalk(const std::vector<double>& depths) : depths_(depths) {}

  std::optional<size_t> containing(double z) {
    const size_t intervals = depths_.size() < 2 ? 0 : depths_.size() - 1;
    if (!(z >= last_)) topsPassed_ = firstBottomNotPassed_ = 0;  // also a NaN
    last_ = z;
    while (topsPassed_ < intervals && z - depths_[topsPassed_] > kDepthTolerance) ++topsPassed_;
    while (firstBottomNotPassed_ < intervals && !(z - depths_[firstBottomNotPassed_ + 1] <= kDepthTolerance))
      ++firstBottomNotPassed_;
    if (firstBottomNotPassed_ < topsPassed_) return firstBottomNotPassed_;
    return std::nullopt;
  }

 private:
  const std::vector<double>& depths_;
  size_t topsPassed_ = 0;            // the intervals before it have their tops passed
  size_t firstBottomNotPassed_ = 0;  // the first interval whose bottom is not passed
  double last_ = 0.0;
};

}  // namespace kestro
