// The Revised Lambda method: λ from the compressibility and strength ratios,
// the total friction of the whole penetration, and its unit friction per step.
#include "revised_lambda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "soil_column.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// D = 12 in; the engine holds π in single precision (4e-8 relative).
const double kPerimeter = 3.14159;

// English closed-ended pile, D = 12 in, E = 29 000 000 psi, uniform clay with
// cu = 1 ksf and γ' = 50 pcf, 50 ft: σ'm = 1.25 ksf, Xm = 1, A = 113.1 in²,
// π2 = π·12·50²·1·1000 / (29e6·113.1·0.1) = 0.2874, λ = 0.232 − 0.032·ln π2
// = 0.2719, Qs = λ·(1.25 + 2)·π·50 = 138.8 kips.
SoilColumn workedExample(EngineInput in = pileInput(50, 60)) {
  return SoilColumn(std::move(in), {SoilLayer::clay(0, 60, 1.0, 50)});
}

MethodResult runLambda(SoilColumn& c) {
  MethodResult r;
  computeLambdaShaftFriction(c.input, c.model, r);
  return r;
}

TEST(LambdaWorkedExample, ClayPileOfFiftyFeet) {
  SoilColumn c = workedExample();
  const double pi2 = lambdaCompressibilityRatio(c.input, 50, 1.0);
  EXPECT_NEAR(pi2, 0.2874, 1e-4);
  EXPECT_NEAR(lambdaCoefficient(pi2, 1.0, 1.25), 0.2719, 1e-4);
  const MethodResult r = runLambda(c);
  EXPECT_NEAR(r.skinFriction[50], 138.8, 0.05);
  EXPECT_NEAR(r.skinFriction[50], 0.2719050 * 3.25 * kPerimeter * 50, 1e-3);
  EXPECT_DOUBLE_EQ(r.loadTransferFriction[50], r.skinFriction[50]);
  EXPECT_DOUBLE_EQ(r.reportedUnitFriction[0], 0.0);
}

TEST(LambdaCoefficient, BranchesAndFloor) {
  const double inf = std::numeric_limits<double>::infinity();
  const double pi2 = 0.28736;
  const double upper = 0.232 - 0.032 * std::log(pi2);
  struct {
    const char* what;
    double pi2, xm, sigma, lambda;
  } rows[] = {
      {"worked example, ratio 0.8", pi2, 1.0, 1.25, upper},
      {"ratio just below 0.4", pi2, 0.39, 1.0, 0.178 - 0.016 * std::log(pi2)},
      {"ratio 0.4 exactly", pi2, 0.4, 1.0, upper},
      {"ratio 0.4 as 0.5/1.25", pi2, 0.5, 1.25, upper},
      {"no upper bound below π2 = 1", 0.5, 1.0, 1.0, 0.232 - 0.032 * std::log(0.5)},
      {"floor on the upper branch", 1000, 1.0, 1.0, 0.14},
      {"floor on the lower branch", 100, 0.1, 1.0, 0.14},
      {"no penetration or no strength", 0.0, 1.0, 1.0, 0.0},
      {"pile without stiffness", inf, 1.0, 1.0, 0.14},
      {"zero mean stress: infinite ratio", pi2, 1.0, 0.0, upper},
  };
  for (const auto& row : rows) EXPECT_NEAR(lambdaCoefficient(row.pi2, row.xm, row.sigma), row.lambda, 1e-6) << row.what;
}

TEST(LambdaCoefficient, DoublingThePenetrationLowersLambdaByLnFour) {
  SoilColumn c = workedExample();
  const double at50 = lambdaCompressibilityRatio(c.input, 50, 1.0);
  const double at100 = lambdaCompressibilityRatio(c.input, 100, 1.0);
  EXPECT_NEAR(at100 / at50, 4.0, 1e-12);
  EXPECT_NEAR(lambdaCoefficient(at50, 1, 1) - lambdaCoefficient(at100, 1, 1), 0.032 * std::log(4.0), 1e-7);
}

TEST(LambdaCompressibility, SectionFromTheEndSectionOrTheTipArea) {
  EngineInput in = pileInput(50, 60);
  in.endSectionInnerDiameter = 6;  // A = π/4·(144 − 36) = 84.82 in²
  EXPECT_NEAR(lambdaCompressibilityRatio(in, 50, 1.0), 0.2874 * 113.097 / 84.823, 1e-4);
  in.ncTipArea = 0.5;  // ft², that is 72 in²
  EXPECT_NEAR(lambdaCompressibilityRatio(in, 50, 1.0), 0.2874 * 113.097 / 72.0, 1e-4);
  in.elasticModulus = 0;
  EXPECT_TRUE(std::isinf(lambdaCompressibilityRatio(in, 50, 1.0)));
  EXPECT_DOUBLE_EQ(lambdaCompressibilityRatio(in, 0, 1.0), 0.0);
}

// Without axial stiffness λ takes its floor: Qs = 0.14·(σ'm + 2·Xm)·per·L.
TEST(LambdaMethod, ZeroModulusGivesTheFloor) {
  EngineInput in = pileInput(50, 60);
  in.elasticModulus = 0;
  SoilColumn c = workedExample(in);
  const MethodResult r = runLambda(c);
  EXPECT_NEAR(r.skinFriction[50], 0.14 * 3.25 * kPerimeter * 50, 1e-5);
  for (double q : r.skinFriction) EXPECT_TRUE(std::isfinite(q));
}

// cu = 5 ksf in the top 10 ft, no strength below: from 11 ft on the λ total
// falls below the friction already gained, so the unit friction repeats
// that of step 10 and Qs keeps rising by per·f·dz.
TEST(LambdaMethod, RepeatsTheLastUnitFrictionWhenTheTotalFalls) {
  SoilColumn c(pileInput(15, 40), {SoilLayer::clay(0, 10, 5.0, 50), SoilLayer::clay(10, 40, 0.0, 50)});
  const MethodResult r = runLambda(c);
  const auto& f = r.reportedUnitFriction;
  EXPECT_NEAR(f[10], 2.7672, 1e-4);
  EXPECT_NEAR(r.skinFriction[10], 104.141, 1e-3);
  for (size_t k = 11; k <= 15; ++k) {
    EXPECT_DOUBLE_EQ(f[k], f[10]) << k;
    EXPECT_NEAR(r.skinFriction[k] - r.skinFriction[k - 1], kPerimeter * f[10], 1e-5) << k;
  }
}

// ZFL = 2 ft: no strength in the first two segments, so Xm = 0 and λ = 0 to
// 2 ft; at 3 ft Xm = 1/3 while σ'm still averages from the surface (0.075).
TEST(LambdaMethod, ZeroFrictionLength) {
  EngineInput in = pileInput(10, 20);
  in.zeroFrictionLength = 2;
  SoilColumn c(in, {SoilLayer::clay(0, 20, 1.0, 50)});
  const MethodResult r = runLambda(c);
  EXPECT_DOUBLE_EQ(r.skinFriction[1], 0.0);
  EXPECT_DOUBLE_EQ(r.skinFriction[2], 0.0);
  const double xm = 1.0 / 3.0, sigma = 0.075;
  const double lambda = lambdaCoefficient(lambdaCompressibilityRatio(c.input, 3, xm), xm, sigma);
  EXPECT_NEAR(r.skinFriction[3], lambda * (sigma + 2 * xm) * kPerimeter * 3, 1e-6);
}

TEST(LambdaMethod, GivenLimitBoundsEachStep) {
  SoilLayer clay = SoilLayer::clay(0, 60, 1.0, 50);
  clay.fmax = 0.5;
  SoilColumn c(pileInput(50, 60), {clay});
  const MethodResult r = runLambda(c);
  for (size_t k = 1; k <= 50; ++k) EXPECT_NEAR(r.reportedUnitFriction[k], 0.5, 1e-9) << k;
  EXPECT_NEAR(r.skinFriction[50], 0.5 * kPerimeter * 50, 1e-5);
}

// fmax 0.2 ksf to 10 ft, 1.0 below. The step that ends at 10 ft crosses from
// one limit to the other: its unit friction is capped at their mean, 0.6.
TEST(LambdaMethod, IncrementCappedByTheMeanOfTheTwoLimits) {
  SoilLayer upper = SoilLayer::clay(0, 10, 1.0, 50);
  upper.fmax = 0.2;
  SoilLayer lower = SoilLayer::clay(10, 40, 1.0, 50);
  lower.fmax = 1.0;
  SoilColumn c(pileInput(20, 40), {upper, lower});
  const MethodResult r = runLambda(c);
  EXPECT_NEAR(r.reportedUnitFriction[9], 0.2, 1e-9);
  EXPECT_NEAR(r.reportedUnitFriction[10], 0.6, 1e-9);
  EXPECT_NEAR(r.reportedUnitFriction[11], 1.0, 1e-9);
  EXPECT_NEAR(r.skinFriction[10], (9 * 0.2 + 0.6) * kPerimeter, 1e-6);
}

TEST(LambdaMethod, MissingLateralCoefficientIsOne) {
  SoilLayer given = SoilLayer::sand(0, 40, 30);
  given.k = 1.0;
  SoilColumn withK(pileInput(20, 40), {given});
  SoilColumn withoutK(pileInput(20, 40), {SoilLayer::sand(0, 40, 30)});
  const MethodResult a = runLambda(withK);
  const MethodResult b = runLambda(withoutK);
  EXPECT_DOUBLE_EQ(withoutK.model.segment(7)[kK], 1.0);  // written into the segment for the pipeline
  EXPECT_GT(b.skinFriction[20], 0.0);
  EXPECT_DOUBLE_EQ(b.skinFriction[20], a.skinFriction[20]);
}

TEST(LambdaMethod, TensionAndLrfdFactors) {
  SoilLayer upper = SoilLayer::clay(0, 20, 1.0, 50);
  upper.lrfdFriction = 0.8;
  SoilLayer lower = SoilLayer::clay(20, 60, 1.0, 50);
  lower.lrfdFriction = 0.5;
  EngineInput in = pileInput(50, 60);
  SoilColumn compression(in, {upper, lower});
  const MethodResult c = runLambda(compression);
  // The increment of step k carries the factor of the segment beginning at L(k).
  const auto& qs = c.loadTransferFriction;
  EXPECT_NEAR(c.skinFriction[30], 0.8 * qs[19] + 0.5 * (qs[30] - qs[19]), 1e-9);

  in.loadDirection = 1;
  in.tensionFactor = 0.7;
  in.reducedResistance = 1;
  SoilColumn tension(in, {upper, lower});
  const MethodResult t = runLambda(tension);
  for (size_t k : {1u, 19u, 50u}) {
    EXPECT_NEAR(t.skinFriction[k], 0.7 * c.skinFriction[k], 1e-9) << k;
    EXPECT_DOUBLE_EQ(t.loadTransferFriction[k], t.skinFriction[k]) << k;
  }
}

}  // namespace
}  // namespace kestro
