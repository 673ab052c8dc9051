#pragma once
// Chart values as the engineering holds them: each value of a design chart is
// a single-precision constant used in double-precision arithmetic.
#include <array>
#include <cstddef>

#include "precision.h"

namespace kestro {

template <std::size_t N>
constexpr std::array<double, N> chartValues(const double (&values)[N]) {
  std::array<double, N> held{};
  for (std::size_t j = 0; j < N; ++j) held[j] = sp(values[j]);
  return held;
}

}  // namespace kestro
