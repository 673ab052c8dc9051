// Cone resistance by depth.
#include "cpt_lookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

// Answers are remembered by depth: asked again, in any order and after more
// depths than it remembers at once, the lookup answers as a fresh one does.
TEST(CptLookup, RemembersWhatAFreshLookupAnswers) {
  CptProfile profile;
  for (int i = 0; i < 300; ++i) {
    profile.depth.push_back(0.1 * i + (i % 7 == 0 ? 0.0 : 0.05));
    profile.qc.push_back(100.0 + (i * 37) % 91);
  }
  std::vector<double> depths;
  for (int i = 0; i < 3000; ++i) depths.push_back(-0.5 + 0.011 * i);  // from above the first to below the last point
  std::uint64_t state = 12345;
  for (int i = 0; i < 6000; ++i) {  // then at random, each depth again
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    depths.push_back(depths[(state >> 33) % 3000]);
  }
  CptLookup cpt(profile);
  for (const double z : depths) {
    CptLookup fresh(profile);
    ASSERT_EQ(cpt.qcAtDepth(z), fresh.qcAtDepth(z)) << "z = " << z;
  }
}

}  // namespace
}  // namespace kestro
