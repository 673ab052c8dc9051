/*
 * Looks up Nq by linear interpolation in the paired angle and factor tables, clamped to the end
 * values outside the charted 0° to 50°.
 */
#include "usace_charts.h"

#include "chart_table.h"
#include "piecewise_linear.h"

namespace kestro {
namespace {

constexpr auto kBearingFactorPhi =
    chartValues({0.0, 5.0, 10.0, 15.0, 20.0, 30.0, 32.0, 36.0, 38.0, 39.0, 40.0, 45.0, 50.0});
constexpr auto kBearingFactorNq =
    chartValues({1.0, 1.6, 2.7, 4.4, 7.4, 23.0, 30.0, 56.0, 68.0, 79.0, 88.0, 200.0, 415.1});

}  // namespace

double usaceBearingFactor(double phi) { return interpolateClamped(kBearingFactorPhi, kBearingFactorNq, phi); }

}  // namespace kestro
