// The API RP 2A method: α in clay, K·σ'v·tan(φ − 5°) in sand, the limits.
#include "api.h"

#include <gtest/gtest.h>

#include <cmath>

#include "api_limits.h"
#include "model_fixture.h"
#include "shaft_friction.h"

namespace kestro {
namespace {

using namespace kestro::testing;

// Each case gives cu, the vertical stress and the expected factor; ψ is their ratio.
TEST(ApiAdhesionFactor, FromTheStrengthRatio) {
  struct {
    double cu, sigma, alpha;
  } cases[] = {
      {1.0, 1.0, 0.5},                        // ψ = 1
      {4.0, 1.0, 0.5 / std::pow(4.0, 0.25)},  // ψ = 4: 0.354
      {0.1, 1.0, 1.0},                        // 1.58 held at 1
      {0.25, 1.0, 1.0},                       // exactly 1
      {0.0, 1.0, 1.0},                        // ψ raised to 1e-10
  };
  // cu is streamed so that a failure shows which case it was.
  for (const auto& c : cases) EXPECT_NEAR(apiAdhesionFactor(c.cu, c.sigma), c.alpha, 1e-6) << c.cu;
}

TEST(ApiSandFriction, DeltaIsPhiLessFive) {
  // 57.2958 is degrees per radian: 0.8 · tan 25° = 0.8 · 0.4663 ≈ 0.373.
  EXPECT_NEAR(apiSandFriction(0.8, 1.0, 30), 0.8 * std::tan(25.0 / 57.2958), 1e-6);
  EXPECT_NEAR(apiSandFriction(0.8, 1.0, 30), 0.373, 5e-4);
  EXPECT_DOUBLE_EQ(apiSandFriction(0.8, 1.0, 4), 0.0);  // no negative friction below 5°
}

// The second argument true asks for English units (ksf), false for SI (kPa); each English limit is
// converted to kPa and must agree within 0.2%.
TEST(ApiLimits, SameLimitInEitherUnitSystem) {
  const double kPaPerKsf = 47.880259;
  for (double phi : {15.0, 20.0, 22.5, 25.0, 27.0, 30.0, 33.0, 35.0, 38.0, 40.0, 45.0}) {
    const double english = apiFrictionLimit(phi, true) * kPaPerKsf;
    EXPECT_NEAR(apiFrictionLimit(phi, false), english, 0.002 * english) << "friction at " << phi;
  }
  EXPECT_NEAR(apiFrictionLimit(30, true), 1.7, 1e-6);
  EXPECT_NEAR(apiFrictionLimit(32.5, false), 81.3 + 7.2, 1e-4);
  EXPECT_NEAR(apiBearingLimit(32.5, true), 150, 1e-4);
  EXPECT_NEAR(apiBearingLimit(45, false), 12000, 1e-3);
}

// A 12 in solid pile, 20 ft long, in one sand layer; fmaxPsf is given in psf and read back in ksf.
ProjectSpec uniformSand(double fmaxPsf) {
  ProjectSpec p;
  p.outerDiameter = 12;
  p.innerDiameter = 0;
  p.totalLength = 20;
  Layer sand = Layer::sand(30, 30, 120);
  sand.k = 2.0;
  sand.fmax = fmaxPsf;
  p.layers = {sand};
  return p;
}

TEST(ApiMethod, SentinelFrictionLimitComesFromPhi) {
  ModelFixture f(uniformSand(9999000));  // 9999 ksf asks for the table
  MethodResult r;
  computeApiShaftFriction(f.input, f.model, r);
  // 1.7 ksf is the English limit for φ = 30° checked in ApiLimits.
  EXPECT_NEAR(f.model.segment(1)[kFmax], 1.7, 1e-6);
  // Deep enough for the limit to bind: f stays at 1.7 ksf.
  EXPECT_NEAR(r.reportedUnitFriction[20], 1.7, 1e-6);
}

TEST(ApiMethod, ZeroFrictionLengthAndTension) {
  ProjectSpec p = uniformSand(0);
  p.zeroFrictionLength = 2;
  ModelFixture f(p);
  MethodResult r;
  computeApiShaftFriction(f.input, f.model, r);
  const double perimeter = 3.14159 * 1.0;
  // 2.0 is the layer's K and 0.24 ksf the effective stress at 2 ft.
  const double f2 = 2.0 * 0.24 * std::tan(25.0 / 57.2958);  // σ'v = 0.12 kcf · 2 ft
  EXPECT_DOUBLE_EQ(r.skinFriction[1], 0.0);
  EXPECT_NEAR(r.skinFriction[2], f2 / 2.0 * perimeter, 1e-6);  // half of f(2)·per·dz

  // A tension load with tensionFactor 0.7 scales every increment's friction, so the sums at steps
  // 5, 12 and 20 are 0.7 of the compression ones.
  p.loadDirection = 1;
  p.tensionFactor = 0.7;
  ModelFixture t(p);
  MethodResult rt;
  computeApiShaftFriction(t.input, t.model, rt);
  for (int k : {5, 12, 20})
    EXPECT_NEAR(rt.skinFriction[static_cast<size_t>(k)], 0.7 * r.skinFriction[static_cast<size_t>(k)], 1e-9);
}

// K = 3 is large enough for both limits to bind, so each increment is its limit times the 3.14 ft
// perimeter.
TEST(ApiMethod, IncrementLimitIsTheMeanOfNeighbouringLimits) {
  ProjectSpec p;
  p.outerDiameter = 12;
  p.innerDiameter = 0;
  p.totalLength = 20;
  Layer upper = Layer::sand(10, 35, 200);
  upper.k = 3.0;
  upper.fmax = 1000;  // 1.0 ksf
  Layer lower = upper;
  lower.bottomDepth = 30;
  lower.fmax = 2000;  // 2.0 ksf
  p.layers = {upper, lower};
  ModelFixture f(p);
  MethodResult r;
  computeApiShaftFriction(f.input, f.model, r);
  const double perimeter = 3.14159 * 1.0;
  // Step 10 ends on the boundary: its limits are 1.0 (step 9) and 2.0 (step 10
  // takes segment 11, below the boundary).
  EXPECT_NEAR(r.skinFriction[10] - r.skinFriction[9], 1.5 * perimeter, 1e-5);
  EXPECT_NEAR(r.skinFriction[9] - r.skinFriction[8], 1.0 * perimeter, 1e-5);
}

TEST(ApiMethod, ClayUsesAlphaAndKeepsResidualForTzCurves) {
  ProjectSpec p;
  p.totalLength = 20;
  // The 1000 and 600 psf strengths appear below as 1.0 and 0.6 ksf: the unit friction uses α·1.0,
  // while the t-z curves use α·0.6 at the top and α·1.0 at the bottom.
  p.layers = {Layer::clay(40, 1000, 600)};
  ModelFixture f(p);
  MethodResult r;
  computeApiShaftFriction(f.input, f.model, r);
  const double sigma = f.model.stressBottom(5);
  const double alpha = apiAdhesionFactor(1.0, sigma);
  EXPECT_NEAR(r.unitFriction[5].bottom, alpha * 1.0, 1e-12);
  EXPECT_NEAR(r.tzFriction[5].top, alpha * 0.6, 1e-12);
  EXPECT_NEAR(r.tzFriction[5].bottom, alpha * 1.0, 1e-12);
}

}  // namespace
}  // namespace kestro
