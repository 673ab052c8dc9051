#pragma once
// Chart lookups: a curve given by points with strictly increasing x.
#include <cstddef>
#include <span>

namespace kestro {

// Linear interpolation in the bracketing interval; beyond either end the
// first or last interval is extended (an exact end point gives its own y).
double interpolateExtended(std::span<const double> x, std::span<const double> y, double at);

// Where a value falls on the x of curves that share them, found once for
// them all: each curve's interpolateClamped at the value.
class ClampedPosition {
 public:
  ClampedPosition(std::span<const double> x, double at) : x_(x), at_(at) {
    const size_t n = x.size();
    if (at <= x[0]) {
      j_ = 0;
    } else if (at >= x[n - 1]) {
      j_ = n;
    } else {
      j_ = 1;
      while (x[j_] < at) ++j_;
    }
  }
  double on(std::span<const double> y) const {
    if (j_ == 0) return y[0];
    if (j_ == x_.size()) return y[j_ - 1];
    return y[j_ - 1] + (y[j_] - y[j_ - 1]) * (at_ - x_[j_ - 1]) / (x_[j_] - x_[j_ - 1]);
  }

 private:
  std::span<const double> x_;
  double at_;
  size_t j_;  // 0 at or below the first x, the size at or beyond the last, else the interval's upper end
};

// Linear interpolation with the ends held: at or below the first x the first
// y, at or beyond the last x the last y.
inline double interpolateClamped(std::span<const double> x, std::span<const double> y, double at) {
  return ClampedPosition(x, at).on(y);
}

}  // namespace kestro
