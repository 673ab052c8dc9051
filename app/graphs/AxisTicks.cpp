#include "AxisTicks.h"

#include <cmath>
#include <cstdint>

namespace kestro {

namespace {

// Tolerance of a quotient against an integer, far below a pixel: raw / p is
// 2.9999999999999996 for 0.3 / 0.1, and a range end on a multiple of the
// minor step must keep its tick.
constexpr double kQuotientTolerance = 1e-9;

// More ticks than this would be a range far narrower than its values can
// resolve; the axis then goes without.
constexpr std::int64_t kMaxTicks = 10000;

// Text heights per labelled interval.
constexpr int kTextHeightsPerInterval = 6;

// Minor ticks per labelled step.
constexpr int kMinorPerStep = 5;

} // namespace

int TickIntervals(int axisPixels, int fh)
{
    if (fh <= 0 || axisPixels <= 0)
        return 0;
    return axisPixels / (kTextHeightsPerInterval * fh);
}

double TickStep(double width, int intervals)
{
    if (intervals <= 0 || !(width > 0.0) || !std::isfinite(width))
        return 0.0;
    const double raw = width / intervals;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    const auto m = static_cast<int>(std::floor(raw / p + kQuotientTolerance));
    if (m < 2)
        return p;
    if (m < 5)
        return 2.0 * p;
    if (m < 9)
        return 5.0 * p;
    return 10.0 * p;
}

std::vector<TTick> AxisTicks(TAxisRange shown, double step)
{
    std::vector<TTick> ticks;
    if (!(step > 0.0) || !std::isfinite(step) || !(shown.Max >= shown.Min))
        return ticks;
    const double minor = step / kMinorPerStep;
    const double first = std::ceil(shown.Min / minor - kQuotientTolerance);
    const double last = std::floor(shown.Max / minor + kQuotientTolerance);
    // Multiples beyond 2^53 are no longer integers in a double.
    constexpr double kLargestExactMultiple = 9.0e15;
    if (!(std::abs(first) < kLargestExactMultiple) || !(std::abs(last) < kLargestExactMultiple) ||
        last - first + 1 > kMaxTicks)
        return ticks;
    for (auto k = static_cast<std::int64_t>(first); k <= static_cast<std::int64_t>(last); ++k) {
        if (k % kMinorPerStep == 0)
            ticks.push_back({static_cast<double>(k / kMinorPerStep) * step, true});
        else
            ticks.push_back({static_cast<double>(k) * minor, false});
    }
    return ticks;
}

} // namespace kestro
