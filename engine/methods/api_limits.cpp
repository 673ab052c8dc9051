#include "api_limits.h"

#include <array>
#include <cstddef>

#include "precision.h"

namespace kestro {
namespace {

// Each range 20 < φ ≤ 25, ..., 35 < φ ≤ 40 rises linearly from its base by
// its step; φ ≤ 20 takes the first base and φ > 40 the last value.
struct LimitTable {
  std::array<double, 4> base;
  std::array<double, 4> step;
  double above40;
};

// The SI friction limits are the published values of the practice (1.0, 1.4,
// 1.7, 2.0 and 2.4 ksf are 47.9, 67.0, 81.4, 95.8 and 114.9 kPa), so that a
// project gets the same limit in either unit system.
constexpr LimitTable kFrictionEnglish{{1.0, 1.4, 1.7, 2.0}, {0.4, 0.3, 0.3, 0.4}, 2.4};
constexpr LimitTable kFrictionSi{{47.8, 67.0, 81.3, 95.7}, {19.2, 14.3, 14.4, 19.1}, 114.8};
constexpr LimitTable kBearingEnglish{{40, 60, 100, 200}, {20, 40, 100, 50}, 250};
constexpr LimitTable kBearingSi{{1900, 2900, 4800, 9600}, {1000, 1900, 4800, 2400}, 12000};

double lookup(const LimitTable& t, double phi) {
  if (phi <= 20.0) return sp(t.base[0]);
  for (std::size_t j = 0; j < 4; ++j) {
    const double upper = 25.0 + 5.0 * static_cast<double>(j);
    if (phi <= upper) return sp(t.base[j]) + sp(t.step[j]) * (phi - (upper - 5.0)) / 5.0;
  }
  return sp(t.above40);
}

}  // namespace

double apiFrictionLimit(double phi, bool english) { return lookup(english ? kFrictionEnglish : kFrictionSi, phi); }

double apiBearingLimit(double phi, bool english) { return lookup(english ? kBearingEnglish : kBearingSi, phi); }

}  // namespace kestro
