#include "piecewise_linear.h"

namespace kestro {

double interpolateExtended(std::span<const double> x, std::span<const double> y, double at) {
  const size_t n = x.size();
  if (n == 1) return y[0];
  // The first interval whose upper end exceeds the value; the last one when none does.
  size_t j = 1;
  while (j < n - 1 && !(x[j] > at)) ++j;
  return y[j - 1] + (y[j] - y[j - 1]) * (at - x[j - 1]) / (x[j] - x[j - 1]);
}

}  // namespace kestro
