#include "peak_load_transfer.h"

#include <algorithm>
#include <cstddef>

#include "engineering_constants.h"

namespace kestro {

double PeakLoadTransfer::at(double& depth) const {
  const int n = static_cast<int>(qs_.size()) - 1;
  if (n < 1) return 0.0;
  auto q = [&](int k) { return qs_[static_cast<std::size_t>(k)]; };
  // The first penetration deeper than the depth (the grid grows with k).
  int k = static_cast<int>(std::upper_bound(grid_.begin() + 1, grid_.begin() + n + 1, depth) - grid_.begin());
  if (k > n) {
    k = n;
    depth = grid_[static_cast<std::size_t>(n)];
  }
  double slope = 0;
  if (k < n && q(k - 1) > 1e-5)
    slope = (q(k + 1) - q(k - 1)) / (2.0 * dz_);  // central difference
  else if (k < n)
    slope = (q(k + 1) - q(k)) / dz_;  // forward: no friction above yet
  else
    slope = (q(k) - q(k - 1)) / dz_;                                                   // backward at the tip
  if (english_) return slope * kPoundsPerKip / diameter_ / kInchesPerFoot / kPiShort;  // kips/ft to psi
  return slope / diameter_ / kPiShort;                                                 // kN/m to kPa
}

}  // namespace kestro
