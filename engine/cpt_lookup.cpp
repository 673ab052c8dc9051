#include "cpt_lookup.h"

namespace kestro {

double CptLookup::qcAtDepth(double z) {
  const auto& depth = profile_.depth;
  const auto& qc = profile_.qc;
  const size_t n = depth.size();
  if (n == 0) return last_;
  if (z <= depth[0]) return last_ = qc[0];
  for (size_t k = 1; k < n; ++k) {
    if (depth[k] >= z) {
      const double span = depth[k] - depth[k - 1];
      // Two points at one depth (a step in the record): take the deeper value.
      if (span <= 0.0) return last_ = qc[k];
      return last_ = qc[k] - (depth[k] - z) * (qc[k] - qc[k - 1]) / span;
    }
  }
  return last_ = qc[n - 1];
}

}  // namespace kestro
