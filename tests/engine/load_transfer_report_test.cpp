// The lines of the load-transfer tables laid out at fixed columns for the
// common values and written field by field for the rest (a field widened, an
// exponent of three digits, a tie only the exact expansion decides) read the
// same as the layout of their fields.
#include "load_transfer_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "fixed_format.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

// Whether `block` stands in `lines` as consecutive lines.
bool holdsBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

// Values for the fields: common ones, ties, values too wide for their fields
// and exponents beyond two digits.
const double kValues[] = {0.0,     1.0,      106.25, -0.02148, 487.4,    1e120, -3.5e-101,
                          0.99995, 12345.67, 1e-7,   -1e25,    0.000125, 2.5,   29000000.0};

TEST(LoadTransferReport, LinesReadAsTheLayoutOfTheirFields) {
  using namespace fmt;
  LoadTransferResult result;
  result.geometry.english = true;
  result.geometry.embeddedLength = 240;
  result.geometry.diameter = 24;
  size_t v = 0;
  auto next = [&] { return kValues[v++ % std::size(kValues)]; };
  for (int c = 0; c < 3; ++c) {
    TzCurve curve;
    curve.depth = 12.0 * (c + 1);
    for (size_t j = 0; j < kCurvePoints; ++j) {
      curve.points.load[j] = next();
      curve.points.movement[j] = next();
    }
    result.curves.push_back(curve);
  }
  for (int s = 0; s < 3; ++s) {
    LoadStepResult step;
    for (int e = 0; e < 5; ++e) {
      // The second step moves one element: its depth is formatted afresh.
      const double depth = s == 1 && e == 2 ? 1e15 : 12.0 * e + 6.0;
      step.elements.push_back({depth, next(), next()});
    }
    result.steps.push_back(step);
  }

  const testing::TempDir temp;
  const fs::path& dir = temp.path();
  {
    TextFileWriter report, plot;
    ASSERT_TRUE(report.open((dir / "r.txt").string()));
    ASSERT_TRUE(plot.open((dir / "p.txt").string()));
    Console console(nullptr);
    writeLoadTransfer(report, plot, console, UnitLabels::forSystem(UnitSystem::English), result);
  }
  const std::vector<std::string> report = testing::splitLines(testing::readFile(dir / "r.txt"));
  const std::vector<std::string> plot = testing::splitLines(testing::readFile(dir / "p.txt"));

  for (const TzCurve& curve : result.curves) {
    std::vector<std::string> points;
    for (size_t j = 0; j < kCurvePoints; ++j)
      points.push_back(X(40) + wideE(curve.points.load[j], 17, 4) + wideE(curve.points.movement[j], 16, 4));
    EXPECT_TRUE(holdsBlock(report, points)) << "the point lines of the curve at " << curve.depth;
    EXPECT_TRUE(holdsBlock(plot, points)) << "the point lines of the curve at " << curve.depth;
  }
  std::vector<std::string> distribution;
  for (const LoadStepResult& step : result.steps)
    for (const ElementResult& e : step.elements)
      distribution.push_back(X(3) + wideE(e.midDepth / 12.0, 10, 3) + X(3) + wideE(e.averageLoad / 1000.0, 10, 3) +
                             X(3) + wideE(e.midMovement, 10, 3));
  EXPECT_TRUE(holdsBlock(plot, distribution)) << "the load distribution";
}

}  // namespace
}  // namespace kestro
