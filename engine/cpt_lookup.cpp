#include "cpt_lookup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kestro {

// The first point after the first whose depth is not less than z; the point
// count when there is none.
size_t CptLookup::firstPointAtOrBelow(double z) const {
  // Segments ask from the top down: the point lies at or a few points below
  // the one found last; elsewhere it is found by bisection.
  const auto& depth = profile_.depth;
  const size_t n = depth.size();
  if (hint_ < n && (hint_ == 1 || depth[hint_ - 1] < z)) {
    for (size_t k = hint_; k < n && k < hint_ + 4; ++k)
      if (depth[k] >= z) return hint_ = k;
  }
  hint_ = static_cast<size_t>(std::lower_bound(depth.begin() + 1, depth.end(), z) - depth.begin());
  return hint_;
}

double CptLookup::qcAtDepth(double z) {
  if (profile_.depth.empty()) return last_;
  // With points the answer depends on the depth alone. A slot that holds
  // another depth (or none: NaN equals nothing) is taken over.
  if (remembered_.empty()) remembered_.assign(size_t{1} << kRememberedBits, {std::nan(""), 0.0});
  Remembered& slot = remembered_[(std::bit_cast<std::uint64_t>(z) * 0x9E3779B97F4A7C15ULL) >> (64 - kRememberedBits)];
  if (slot.z != z) slot = {z, interpolated(z)};
  return last_ = slot.qc;
}

double CptLookup::interpolated(double z) {
  const auto& depth = profile_.depth;
  const auto& qc = profile_.qc;
  const size_t n = depth.size();
  if (z <= depth[0]) return last_ = qc[0];
  const size_t k = firstPointAtOrBelow(z);
  if (k == n) return last_ = qc[n - 1];
  const double span = depth[k] - depth[k - 1];
  // Two points at one depth (a step in the record): take the deeper value.
  if (span <= 0.0) return last_ = qc[k];
  return last_ = qc[k] - (depth[k] - z) * (qc[k] - qc[k - 1]) / span;
}

}  // namespace kestro
