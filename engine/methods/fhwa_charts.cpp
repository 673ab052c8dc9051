/*
 * Holds the method's design charts as constant tables and reads them by clamped linear
 * interpolation. Single curves (δ/φ per pile type, Nq', qL) go straight to interpolateClamped.
 * Families of curves go through readFamily, which reads every curve at the same x and then
 * interpolates those values in the second parameter. fhwaKDelta adds a third level, interpolating
 * in φ between the four Kδ charts that fhwaKDeltaChart reads. The functions keep no state, so they
 * can be called in any order.
 */
#include "fhwa_charts.h"

#include <array>
#include <cstddef>
#include <span>

#include "chart_table.h"
#include "piecewise_linear.h"

namespace kestro {
namespace {

using Curve = std::span<const double>;

// A family of curves y(x), one per value of a second parameter p; between
// two curves the value is linear in p, beyond the outer curves it is held.
template <std::size_t C>
double readFamily(std::span<const double> x, const std::array<double, C>& p, const std::array<Curve, C>& curves,
                  double atX, double atP) {
  // One value per curve, all read at the same x; this array is then treated as a curve in p.
  std::array<double, C> atXOnEachCurve{};
  // The position of atX within x is found once and reused on every curve, so each curve must have
  // exactly as many values as x. Every table below keeps this rule.
  const ClampedPosition position(x, atX);
  for (std::size_t c = 0; c < C; ++c) atXOnEachCurve[c] = position.on(curves[c]);
  // Second stage: the per-curve values are interpolated in p and held at the first or last curve
  // beyond them.
  return interpolateClamped(p, atXOnEachCurve, atP);
}

// ---- Adhesion factor α against cu (ksf), one chart per case, curves by R.
constexpr auto kAdhesionCu = chartValues({0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5});

// Case 1, sand over clay: curves for R ≤ 10, R = 20, R ≥ 40.
constexpr auto kSandOverClayR = chartValues({10.0, 20.0, 40.0});
// Each adhesion curve has one α per cu in kAdhesionCu. For sand over clay with R ≤ 10, α is 1 at
// every cu, and past 4.5 ksf every curve holds its last value.
constexpr auto kSandOverClayR10 = chartValues({1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
constexpr auto kSandOverClayR20 = chartValues({1.0, 1.0, 1.0, 1.0, 0.95, 0.875, 0.75, 0.75, 0.75, 0.75});
constexpr auto kSandOverClayR40 = chartValues({1.0, 1.0, 0.9, 0.815, 0.68, 0.5, 0.44, 0.4, 0.4, 0.4});

// Case 2, soft clay over stiff clay: curves for R < 10 and R ≥ 20.
constexpr auto kSoftOverStiffR = chartValues({10.0, 20.0});
// Because curves are held beyond the outer R values, any R below 10 reads this curve and any R
// above 20 reads the next one.
constexpr auto kSoftOverStiffR10 = chartValues({0.7, 0.519, 0.398, 0.334, 0.298, 0.272, 0.246, 0.226, 0.206, 0.186});
constexpr auto kSoftOverStiffR20 = chartValues({0.97, 0.84, 0.746, 0.694, 0.675, 0.656, 0.626, 0.599, 0.568, 0.54});

// Case 3, stiff clay: curves for R < 10 and R ≥ 40.
constexpr auto kStiffClayR = chartValues({10.0, 40.0});
// Between R = 10 and R = 40, α is linear in R. For example, at cu = 2.0 and R = 25 it is midway
// between 0.688 and 0.9, which is 0.794.
constexpr auto kStiffClayR10 = chartValues({1.0, 0.984, 0.923, 0.829, 0.688, 0.443, 0.303, 0.245, 0.238, 0.238});
constexpr auto kStiffClayR40 = chartValues({1.0, 1.0, 1.0, 1.0, 0.9, 0.701, 0.502, 0.388, 0.315, 0.299});

// ---- δ/φ against the displaced volume V (ft³/ft), one column per pile type.
constexpr auto kDeltaRatioV = chartValues({0.08, 0.1, 0.2, 0.3, 0.4, 0.52, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.9});
// clang-format off
constexpr std::array<std::array<double, 13>, 7> kDeltaRatioByPileType = {
    chartValues({0.342, 0.342, 0.342, 0.342, 0.41, 0.476, 0.516, 0.593, 0.652, 0.697, 0.733, 0.763, 0.798}),  // steel pipe
    chartValues({0.404, 0.404, 0.404, 0.404, 0.466, 0.527, 0.562, 0.637, 0.693, 0.734, 0.766, 0.793, 0.825}),  // timber
    chartValues({0.466, 0.466, 0.466, 0.466, 0.525, 0.59, 0.63, 0.708, 0.767, 0.813, 0.848, 0.877, 0.914}),  // precast
    chartValues({0.571, 0.571, 0.571, 0.571, 0.637, 0.699, 0.736, 0.814, 0.873, 0.917, 0.953, 0.985, 1.024}),  // step-taper
    chartValues({0.801, 0.801, 0.801, 0.801, 0.845, 0.895, 0.925, 0.994, 1.053, 1.11, 1.159, 1.207, 1.27}),  // uniform taper
    chartValues({0.727, 0.747, 0.827, 0.8875, 0.933, 0.972, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98}),  // H-pile
    chartValues({0.643, 0.643, 0.643, 0.643, 0.696, 0.757, 0.792, 0.86, 0.916, 0.958, 0.994, 1.024, 1.062}),  // monotube
};
// clang-format on

// ---- Correction factor CF against φ, curves by δ/φ.
constexpr auto kCorrectionPhi = chartValues({14.0, 18.0, 22.0, 26.0, 30.0, 34.0, 38.0, 42.0, 45.0});
// On the δ/φ = 1.0 curve CF is 1 at every φ, so Kδ is left unchanged when δ equals φ. Curves above
// 1.0 raise Kδ and curves below lower it.
constexpr auto kCorrectionRatio = chartValues({0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4});
constexpr auto kCorrection02 = chartValues({0.83, 0.77, 0.71, 0.64, 0.58, 0.5, 0.42, 0.32, 0.24});
constexpr auto kCorrection04 = chartValues({0.9, 0.85, 0.8, 0.74, 0.69, 0.63, 0.56, 0.49, 0.43});
constexpr auto kCorrection06 = chartValues({0.95, 0.92, 0.89, 0.85, 0.82, 0.77, 0.72, 0.66, 0.62});
constexpr auto kCorrection08 = chartValues({0.99, 0.98, 0.97, 0.95, 0.94, 0.92, 0.9, 0.87, 0.84});
constexpr auto kCorrection10 = chartValues({1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
constexpr auto kCorrection12 = chartValues({1.01, 1.02, 1.02, 1.02, 1.03, 1.05, 1.07, 1.09, 1.12});
constexpr auto kCorrection14 = chartValues({1.02, 1.03, 1.03, 1.04, 1.06, 1.08, 1.1, 1.13, 1.16});

// ---- Kδ against the taper angle ω (degrees), curves by V = 0.1, 1.0, 10 ft³/ft.
// Where a chart's curves meet at larger tapers they share the values of the
// V = 0.1 curve.
constexpr auto kKDeltaV = chartValues({0.1, 1.0, 10.0});

// In the 25° chart all three V curves meet at 2.917 at the largest taper, and that value is held
// for steeper tapers. Between curves the value is linear in V itself, not in log V. For example,
// at ω = 0 and V = 0.55 the result is midway between 0.7 and 0.85, which is 0.775.
constexpr auto kKDelta25Taper = chartValues({0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2});
constexpr auto kKDelta25V01 = chartValues({0.7, 0.739, 0.817, 0.922, 1.042, 1.194, 1.4, 1.808, 2.322, 2.917});
constexpr auto kKDelta25V1 = chartValues({0.85, 0.902, 0.992, 1.085, 1.206, 1.353, 1.536, 1.886, 2.337, 2.917});
constexpr auto kKDelta25V10 = chartValues({1.0, 1.05, 1.136, 1.237, 1.349, 1.478, 1.646, 1.944, 2.316, 2.917});

constexpr auto kKDelta30Taper = chartValues({0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 1.9});
// From ω = 1.0 onwards the three curves of the 30° chart coincide, so V no longer matters there.
constexpr auto kKDelta30V01 =
    chartValues({0.85, 1.043, 1.26, 1.551, 2.017, 2.56, 3.18, 4.332, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494});
constexpr auto kKDelta30V1 =
    chartValues({1.15, 1.408, 1.629, 1.958, 2.435, 2.928, 3.444, 4.421, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494});
constexpr auto kKDelta30V10 =
    chartValues({1.45, 1.745, 1.978, 2.339, 2.746, 3.18, 3.638, 4.499, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494});

// clang-format off
constexpr auto kKDelta35Taper = chartValues({0.0, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 0.88, 1.0, 1.11, 2.0});
// The last taper point at 2.0 repeats 10.34, which holds the chart flat between 1.11° and 2.0°.
constexpr auto kKDelta35V01 = chartValues({1.15, 1.47, 2.0, 2.32, 2.9, 4.18, 5.42, 6.81, 8.55, 9.75, 10.18, 10.34, 10.34});
constexpr auto kKDelta35V1 = chartValues({1.75, 2.01, 2.59, 2.98, 3.56, 4.66, 5.65, 6.85, 8.55, 9.75, 10.18, 10.34, 10.34});
constexpr auto kKDelta35V10 = chartValues({2.35, 2.76, 3.37, 3.72, 4.26, 5.19, 6.08, 7.12, 8.55, 9.75, 10.18, 10.34, 10.34});
// clang-format on

constexpr auto kKDelta40Taper = chartValues({0.0, 0.1, 0.15, 0.22, 0.3, 0.4, 0.43, 0.5, 0.56, 2.0});
// In the 40° chart the curves coincide from ω = 0.22, so V only matters for small tapers.
constexpr auto kKDelta40V01 = chartValues({1.7, 5.12, 7.36, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54});
constexpr auto kKDelta40V1 = chartValues({3.0, 6.352, 8.0, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54});
constexpr auto kKDelta40V10 = chartValues({4.3, 7.04, 8.48, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54});

// ---- End bearing in sand.
constexpr auto kBearingFactorPhi =
    chartValues({15.0, 17.5, 20.0, 22.5, 25.0, 27.5, 30.0, 32.5, 35.0, 37.5, 40.0, 42.5, 45.0});
// Nq' against φ. At φ = 31.25 the result is midway between 30 and 43, which is 36.5; below 15° it
// stays 4.8 and above 45° it stays 475.
constexpr auto kBearingFactorNq =
    chartValues({4.8, 6.2, 8.2, 12.0, 15.0, 21.0, 30.0, 43.0, 64.0, 98.0, 160.0, 265.0, 475.0});

// Limiting qL starts at 30°, so any smaller φ reads 6.66 ksf.
constexpr auto kLimitingTipPhi =
    chartValues({30.0, 31.25, 32.5, 33.75, 35.0, 36.25, 37.5, 38.75, 40.0, 41.25, 42.5, 43.75});
constexpr auto kLimitingTipKsf =
    chartValues({6.66, 11.25, 20.0, 32.5, 53.8, 81.3, 117.5, 159.5, 208.8, 262.5, 318.8, 368.8});

constexpr auto kTipCoefficientPhi =
    chartValues({20.0, 20.5, 22.5, 25.0, 27.5, 30.0, 32.5, 35.0, 36.5, 37.5, 40.0, 42.5, 45.0});
// Curves for L/D of 20, 30 and 45. From φ = 36.5 they coincide, so the ratio only matters at lower
// angles.
constexpr auto kTipCoefficientRatio = chartValues({20.0, 30.0, 45.0});
constexpr auto kTipCoefficientLD20 =
    chartValues({0.365, 0.375, 0.416, 0.47, 0.525, 0.58, 0.637, 0.68, 0.7, 0.715, 0.75, 0.78, 0.8});
constexpr auto kTipCoefficientLD30 =
    chartValues({0.256, 0.267, 0.319, 0.389, 0.4, 0.52, 0.605, 0.67, 0.7, 0.715, 0.75, 0.78, 0.8});
constexpr auto kTipCoefficientLD45 =
    chartValues({0.177, 0.19, 0.242, 0.318, 0.4, 0.49, 0.578, 0.66, 0.7, 0.715, 0.75, 0.78, 0.8});

}  // namespace

// Selects the adhesion chart by case. StiffClay, and any other value cast into the enum, falls
// through to the stiff-clay chart below the switch.
double fhwaAdhesionFactor(AdhesionCase chart, double cuKsf, double penetrationRatio) {
  switch (chart) {
    case AdhesionCase::SandOverClay:
      // For example, with cu = 2.0 and R = 30, the R20 curve gives 0.95 and the R40 curve gives
      // 0.68, so α = 0.815.
      return readFamily<3>(kAdhesionCu, kSandOverClayR, {kSandOverClayR10, kSandOverClayR20, kSandOverClayR40}, cuKsf,
                           penetrationRatio);
    case AdhesionCase::SoftClayOverStiffClay:
      return readFamily<2>(kAdhesionCu, kSoftOverStiffR, {kSoftOverStiffR10, kSoftOverStiffR20}, cuKsf,
                           penetrationRatio);
    case AdhesionCase::StiffClay: break;
  }
  return readFamily<2>(kAdhesionCu, kStiffClayR, {kStiffClayR10, kStiffClayR40}, cuKsf, penetrationRatio);
}

double fhwaDeltaRatio(double volumeFt2, int pileType) {
  // Pile types 1 to 7 map to rows 0 to 6; any other value reads row 0. For example, type 6 reads
  // the H-pile row, and at V = 0.15 that gives midway between 0.747 and 0.827, which is 0.787.
  const int column = pileType >= 1 && pileType <= 7 ? pileType - 1 : 0;
  return interpolateClamped(kDeltaRatioV, kDeltaRatioByPileType[static_cast<std::size_t>(column)], volumeFt2);
}

// φ is the chart's x axis and δ/φ picks between curves. For example, φ = 30 and δ/φ = 0.7 lies
// between 0.82 and 0.94, giving CF = 0.88.
double fhwaCorrectionFactor(double deltaRatio, double phi) {
  return readFamily<7>(
      kCorrectionPhi, kCorrectionRatio,
      {kCorrection02, kCorrection04, kCorrection06, kCorrection08, kCorrection10, kCorrection12, kCorrection14}, phi,
      deltaRatio);
}

// Phi40 breaks out of the switch so that it shares the fall-through return with any value outside
// the enum.
double fhwaKDeltaChart(KDeltaChart chart, double taperDegrees, double volumeFt2) {
  switch (chart) {
    case KDeltaChart::Phi25:
      return readFamily<3>(kKDelta25Taper, kKDeltaV, {kKDelta25V01, kKDelta25V1, kKDelta25V10}, taperDegrees,
                           volumeFt2);
    case KDeltaChart::Phi30:
      return readFamily<3>(kKDelta30Taper, kKDeltaV, {kKDelta30V01, kKDelta30V1, kKDelta30V10}, taperDegrees,
                           volumeFt2);
    case KDeltaChart::Phi35:
      return readFamily<3>(kKDelta35Taper, kKDeltaV, {kKDelta35V01, kKDelta35V1, kKDelta35V10}, taperDegrees,
                           volumeFt2);
    case KDeltaChart::Phi40: break;
  }
  return readFamily<3>(kKDelta40Taper, kKDeltaV, {kKDelta40V01, kKDelta40V1, kKDelta40V10}, taperDegrees, volumeFt2);
}

// Builds Kδ in three steps: a chart is read in ω and V, then adjacent charts are blended linearly
// in φ.
double fhwaKDelta(double phi, double taperDegrees, double volumeFt2, double lastChartFrom) {
  auto chart = [&](KDeltaChart c) { return fhwaKDeltaChart(c, taperDegrees, volumeFt2); };
  auto between = [&](KDeltaChart lower, KDeltaChart upper, double lowerPhi) {
    const double k = chart(lower);
    // Neighbouring charts are 5° apart, so dividing by 5 turns φ − lowerPhi into the fraction of
    // the way to the upper chart. For example, at φ = 32, ω = 0 and V = 0.1, the result is 0.85 +
    // 2·(1.15 − 0.85)/5 = 0.97.
    return k + (phi - lowerPhi) * (chart(upper) - k) / 5.0;
  };
  if (phi < 25.0) return chart(KDeltaChart::Phi25);
  if (phi < 30.0) return between(KDeltaChart::Phi25, KDeltaChart::Phi30, 25.0);
  if (phi < 35.0) return between(KDeltaChart::Phi30, KDeltaChart::Phi35, 30.0);
  // When lastChartFrom is below 40, as it is for 39.99999, φ in [lastChartFrom, 40) skips the
  // blend and takes the 40° chart directly.
  if (phi < lastChartFrom) return between(KDeltaChart::Phi35, KDeltaChart::Phi40, 35.0);
  return chart(KDeltaChart::Phi40);
}

// Clamped, so φ outside 15 to 45° reads the end values.
double fhwaBearingFactor(double phi) { return interpolateClamped(kBearingFactorPhi, kBearingFactorNq, phi); }

// The value is in ksf, before the method's factor 2 and the segment's qmax are applied.
double fhwaLimitingTipResistance(double phi) { return interpolateClamped(kLimitingTipPhi, kLimitingTipKsf, phi); }

// φ is read along each L/D curve first; the ratio is then interpolated between the curves for 20,
// 30 and 45.
double fhwaTipCoefficient(double phi, double lengthOverDiameter) {
  return readFamily<3>(kTipCoefficientPhi, kTipCoefficientRatio,
                       {kTipCoefficientLD20, kTipCoefficientLD30, kTipCoefficientLD45}, phi, lengthOverDiameter);
}

}  // namespace kestro
