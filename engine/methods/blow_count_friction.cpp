#include "blow_count_friction.h"

#include <array>

#include "piecewise_linear.h"

namespace kestro {
namespace {

// φ(N) in degrees at three effective stresses.
constexpr std::array<double, 7> kCurveCN = {0, 2, 4, 6, 10, 15, 20};  // p = 0 psi
constexpr std::array<double, 7> kCurveCPhi = {0, 32, 34, 36, 38, 42, 45};
constexpr std::array<double, 11> kCurveAN = {6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};  // p = 20 psi
constexpr std::array<double, 11> kCurveAPhi = {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45};
constexpr std::array<double, 17> kCurveBN = {10, 15, 20, 25, 30, 35, 40, 45, 50,
                                             55, 60, 65, 70, 75, 80, 85, 90};  // p = 40 psi
constexpr std::array<double, 17> kCurveBPhi = {31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44};

double curveC(double n) {
  // Below N = 6 the bracketing interval is the first whose upper end is at
  // least N; with a continuous curve this is the same value.
  return interpolateExtended(kCurveCN, kCurveCPhi, n);
}
double curveA(double n) { return interpolateExtended(kCurveAN, kCurveAPhi, n); }
double curveB(double n) { return interpolateExtended(kCurveBN, kCurveBPhi, n); }

// Between the 20 and 40 psi curves (also used, extrapolating in p, for very
// dense soil at low stress).
double middleRange(double n, double p) {
  if (n <= 6) return 30.0;
  if (n < 10) return 30.0 + 0.5 * (n - 6.0);
  if (n <= 55) return curveA(n) - ((p - 20.0) / 20.0) * (curveA(n) - curveB(n));
  if (n < 90) return curveB(n) + ((40.0 - p) / 20.0) * (45.0 - curveB(n));
  return 50.0;
}

}  // namespace

double frictionAngleFromBlowCount(double n, double p) {
  if (p <= 20.0) {
    if (n < 6) return curveC(n) - (p / 20.0) * (curveC(n) - 30.0);
    if (n < 20) return curveC(n) - (p / 20.0) * (curveC(n) - curveA(n));
    if (n < 55) return curveA(n) + ((20.0 - p) / 20.0) * (45.0 - curveA(n));
    return middleRange(n, p);
  }
  if (p < 40.0) return middleRange(n, p);
  // At 40 psi and more the chart gives φ only for 10 < N < 90. Below, φ rises
  // linearly from 30° at N = 6 to the chart's 31° at N = 10; above, it keeps
  // the chart's last value.
  if (n <= 6) return 30.0;
  if (n <= 10) return 30.0 + 0.25 * (n - 6.0);
  if (n < 90) return curveB(n);
  return curveB(90.0);
}

}  // namespace kestro
