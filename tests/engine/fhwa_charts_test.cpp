// The FHWA design charts: each lookup at its ends, on its points and between
// them. Expected values are read off the chart tables by hand; a value
// between two points is their mean at the midpoint.
#include "fhwa_charts.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

// The charts hold single-precision values: agreement to 1e-6 relative.
constexpr double kTolerance = 1e-5;

TEST(FhwaAdhesionChart, ReadsEachCaseAtItsEndsAndBetweenCurves) {
  struct {
    AdhesionCase chart;
    double cu, r, alpha;
  } rows[] = {
      {AdhesionCase::SandOverClay, 2.0, 5, 1.0},                   // R ≤ 10: 1.0 everywhere
      {AdhesionCase::SandOverClay, 2.25, 20, (0.95 + 0.875) / 2},  // R = 20 curve, between points
      {AdhesionCase::SandOverClay, 2.0, 15, (1.0 + 0.95) / 2},     // between R = 10 and 20
      {AdhesionCase::SandOverClay, 2.0, 30, (0.95 + 0.68) / 2},    // between R = 20 and 40
      {AdhesionCase::SandOverClay, 6.0, 80, 0.4},                  // beyond both ends
      {AdhesionCase::SoftClayOverStiffClay, -1.0, 0, 0.7},         // below the first cu
      {AdhesionCase::SoftClayOverStiffClay, 0.6, 5, 0.519 + 0.2 * (0.398 - 0.519)},
      {AdhesionCase::SoftClayOverStiffClay, 0.5, 15, (0.519 + 0.84) / 2},  // between R = 10 and 20
      {AdhesionCase::SoftClayOverStiffClay, 4.5, 25, 0.54},                // last point, R ≥ 20
      {AdhesionCase::StiffClay, 0.25, 0, (1.0 + 0.984) / 2},
      {AdhesionCase::StiffClay, 2.0, 20, 0.688 + (0.9 - 0.688) / 3},  // a third of the way to R = 40
      {AdhesionCase::StiffClay, 2.0, 25, (0.688 + 0.9) / 2},
      {AdhesionCase::StiffClay, 10.0, 40, 0.299},
  };
  for (const auto& row : rows)
    EXPECT_NEAR(fhwaAdhesionFactor(row.chart, row.cu, row.r), row.alpha, kTolerance)
        << "case " << static_cast<int>(row.chart) << " cu " << row.cu << " R " << row.r;
}

TEST(FhwaDeltaRatioChart, ReadsTheColumnOfThePileType) {
  struct {
    double volume;
    int pileType;
    double ratio;
  } rows[] = {
      {0.05, 1, 0.342},                                   // below the first V
      {0.7854, 1, 0.516 + (0.7854 - 0.6) / 0.2 * 0.077},  // the worked example: 0.5874
      {0.46, 3, (0.525 + 0.59) / 2},
      {0.25, 6, (0.827 + 0.8875) / 2},
      {1.9, 2, 0.825},
      {2.5, 5, 1.27},  // beyond the last V
      {1.0, 7, 0.916},
      {1.0, 9, 0.652},  // an unknown type reads steel pipe
  };
  for (const auto& row : rows)
    EXPECT_NEAR(fhwaDeltaRatio(row.volume, row.pileType), row.ratio, kTolerance)
        << "V " << row.volume << " type " << row.pileType;
}

TEST(FhwaCorrectionFactorChart, InterpolatesInRatioBetweenCurves) {
  struct {
    double ratio, phi, cf;
  } rows[] = {
      {0.1, 30, 0.58},                                   // ratio below 0.2: the 0.2 curve
      {0.5874, 30, 0.69 + (0.5874 - 0.4) / 0.2 * 0.13},  // the worked example: 0.8118
      {0.3, 14, (0.83 + 0.9) / 2},
      {0.4, 32, (0.69 + 0.63) / 2},
      {0.7, 10, (0.95 + 0.99) / 2},  // φ below 14
      {1.0, 22, 1.0},
      {1.3, 45, (1.12 + 1.16) / 2},
      {1.5, 50, 1.16},  // beyond both ends
  };
  for (const auto& row : rows)
    EXPECT_NEAR(fhwaCorrectionFactor(row.ratio, row.phi), row.cf, kTolerance) << row.ratio << " " << row.phi;
}

TEST(FhwaKDeltaChart, ReadsTaperAndVolume) {
  struct {
    KDeltaChart chart;
    double taper, volume, kDelta;
  } rows[] = {
      {KDeltaChart::Phi30, 0.0, 0.7854, 1.15 - (1.0 - 0.7854) / 0.9 * 0.3},  // the worked example: 1.0785
      {KDeltaChart::Phi25, 0.0, 0.05, 0.7},                                  // V below 0.1
      {KDeltaChart::Phi25, 1.2, 5.5, 2.917},                                 // the curves meet
      {KDeltaChart::Phi25, 0.5, 5.5, (1.353 + 1.478) / 2},                   // between V = 1 and 10
      {KDeltaChart::Phi30, 0.05, 0.1, (0.85 + 1.043) / 2},
      {KDeltaChart::Phi30, 1.5, 10, (6.244 + 6.399) / 2},  // shared tail
      {KDeltaChart::Phi35, 0.25, 10, 3.72},
      {KDeltaChart::Phi35, 0.0, 5.5, (1.75 + 2.35) / 2},
      {KDeltaChart::Phi40, 0.1, 1.0, 6.352},
      {KDeltaChart::Phi40, 3.0, 20, 17.54},  // beyond both ends
  };
  for (const auto& row : rows)
    EXPECT_NEAR(fhwaKDeltaChart(row.chart, row.taper, row.volume), row.kDelta, kTolerance)
        << "chart " << static_cast<int>(row.chart) << " ω " << row.taper << " V " << row.volume;
}

TEST(FhwaKDelta, OutsideTheChartedAnglesTheNearestChart) {
  for (double taper : {0.0, 0.3}) {
    for (double volume : {0.2, 0.7854, 4.0}) {
      EXPECT_DOUBLE_EQ(fhwaKDelta(24, taper, volume, 40), fhwaKDeltaChart(KDeltaChart::Phi25, taper, volume));
      EXPECT_DOUBLE_EQ(fhwaKDelta(42, taper, volume, 40), fhwaKDeltaChart(KDeltaChart::Phi40, taper, volume));
    }
  }
}

TEST(FhwaKDelta, LinearInPhiBetweenCharts) {
  struct {
    double phi, taper, volume, kDelta;
  } rows[] = {
      {25.0, 0.0, 1.0, 0.85},
      {27.5, 0.0, 1.0, (0.85 + 1.15) / 2},
      {30.0, 0.0, 0.1, 0.85},
      {32.0, 0.0, 0.1, 0.85 + 0.4 * (1.15 - 0.85)},
      {37.5, 0.0, 0.1, (1.15 + 1.7) / 2},
      {39.0, 0.1, 10, 2.76 + 0.8 * (7.04 - 2.76)},
  };
  for (const auto& row : rows)
    EXPECT_NEAR(fhwaKDelta(row.phi, row.taper, row.volume, 40), row.kDelta, kTolerance) << row.phi;
}

TEST(FhwaKDelta, SiTakesTheFortyDegreeChartAHairBelowForty) {
  const double justBelow = 39.999995;
  EXPECT_DOUBLE_EQ(fhwaKDelta(justBelow, 0, 1, 39.99999f), 3.0f);
  EXPECT_LT(fhwaKDelta(justBelow, 0, 1, 40), 3.0f);
}

TEST(FhwaTipCharts, BearingFactorLimitAndTipCoefficient) {
  struct {
    double phi, nq;
  } bearing[] = {{10, 4.8}, {15, 4.8}, {16.25, 5.5}, {31.25, 36.5}, {45, 475}, {50, 475}};
  for (const auto& row : bearing) EXPECT_NEAR(fhwaBearingFactor(row.phi), row.nq, 1e-4) << row.phi;

  struct {
    double phi, ql;
  } limit[] = {{25, 6.66}, {30, 6.66}, {30.625, (6.66 + 11.25) / 2}, {40, 208.8}, {43.75, 368.8}, {50, 368.8}};
  for (const auto& row : limit) EXPECT_NEAR(fhwaLimitingTipResistance(row.phi), row.ql, 1e-4) << row.phi;

  struct {
    double phi, ratio, alphaT;
  } tip[] = {
      {20, 10, 0.365},  // at or below both first values
      {21.5, 20, (0.375 + 0.416) / 2},
      {30, 25, (0.58 + 0.52) / 2},    // between the 20 and 30 curves
      {30, 37.5, (0.52 + 0.49) / 2},  // between the 30 and 45 curves
      {27.5, 45, 0.4},
      {50, 100, 0.8},  // beyond both ends
  };
  for (const auto& row : tip)
    EXPECT_NEAR(fhwaTipCoefficient(row.phi, row.ratio), row.alphaT, kTolerance) << row.phi << " " << row.ratio;
}

}  // namespace
}  // namespace kestro
