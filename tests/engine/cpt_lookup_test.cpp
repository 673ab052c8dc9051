// Cone resistance by depth.
#include "cpt_lookup.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(CptLookup, InterpolatesAndHoldsTheEnds) {
  CptProfile profile{{1, 2, 3}, {10, 20, 40}};
  CptLookup cpt(profile);
  struct {
    double z, qc;
  } cases[] = {{0.5, 10}, {1.0, 10}, {1.5, 15}, {2.5, 30}, {3.0, 40}, {5.0, 40}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(cpt.qcAtDepth(c.z), c.qc) << "z = " << c.z;
}

TEST(CptLookup, WithoutPointsRepeatsItsLastAnswer) {
  CptProfile empty;
  CptLookup cpt(empty);
  EXPECT_FALSE(cpt.hasPoints());
  EXPECT_DOUBLE_EQ(cpt.qcAtDepth(3.0), 0.0);
}

TEST(CptLookup, TwoPointsAtOneDepthDoNotDivideByZero) {
  CptProfile profile{{1, 2, 2, 3}, {10, 20, 50, 60}};
  CptLookup cpt(profile);
  EXPECT_DOUBLE_EQ(cpt.qcAtDepth(1.5), 15.0);
  EXPECT_DOUBLE_EQ(cpt.qcAtDepth(2.0), 20.0);
  EXPECT_DOUBLE_EQ(cpt.qcAtDepth(2.5), 55.0);
}

}  // namespace
}  // namespace kestro
