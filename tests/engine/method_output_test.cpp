// A method's table in the report and its block in the plot data file, row by
// row: the rows laid out at fixed columns for the common values and written
// field by field for the rest (a field too wide, a tie only the exact
// expansion decides) read the same as the layout of their fields.
#include "method_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "fixed_format.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

struct Row {
  double skin, tip, unitFriction;
  bool marked;
};

TEST(MethodOutput, RowsReadAsTheLayoutOfTheirFields) {
  // clang-format off
  const std::vector<Row> rows = {
      //  skin           tip          unit friction  marked
      {0.0,            0.0,          0.0,           false},
      {1234.56,        78.9,         0.0286,        true},   // the plug friction mark
      {-0.04,          -12.34,       -0.0004,       false},  // round to zero: no sign
      {0.25,           0.35,         0.0005,        false},  // a binary tie; a decimal one stored below
      {99999.96,       5.0,          1.0,           false},  // the skin friction widens in the plot file
      {12345678.9,     -99999.96,    12345.6789,    true},   // wide and overflowing fields
      {1e300,          -1e-300,      1e9,           false},  // far beyond every field
      {2.675,          1.005,        2.0005,        false}};
  // clang-format on
  const testing::TempDir temp;
  const fs::path& dir = temp.path();
  {
    TextFileWriter report, plot;
    ASSERT_TRUE(report.open((dir / "r.txt").string()));
    ASSERT_TRUE(plot.open((dir / "p.txt").string()));
    EngineInput input;
    input.incrementLength = 0.5;
    MethodResult result;
    result.computed = true;
    for (const Row& r : rows) {
      result.skinFriction.push_back(r.skin);
      result.endBearing.push_back(r.tip);
      result.reportedUnitFriction.push_back(r.unitFriction);
      result.tipResult.mark.push_back(r.marked ? kMarkPlugFriction : 0);
    }
    writeMethodOutput(report, plot, input, UnitLabels::forSystem(UnitSystem::English), Method::Api, result,
                      makePrintGrid(static_cast<int>(rows.size()), 1));
  }
  const std::vector<std::string> report = testing::splitLines(testing::readFile(dir / "r.txt"));
  const std::vector<std::string> plot = testing::splitLines(testing::readFile(dir / "p.txt"));
  ASSERT_GE(report.size(), rows.size());
  ASSERT_EQ(plot.size(), rows.size());
  const size_t firstReportRow = report.size() - rows.size();
  for (size_t k = 0; k < rows.size(); ++k) {
    using namespace fmt;
    const Row& r = rows[k];
    const double penetration = static_cast<double>(k) * 0.5;
    const double capacity = r.skin + r.tip;
    EXPECT_EQ(plot[k], X(2) + wideF(penetration, 7, 2) + X(2) + wideF(r.skin, 8, 1) + X(2) + wideF(r.tip, 8, 1) + X(2) +
                           wideF(capacity, 9, 1) + X(2) + wideF(r.unitFriction, 9, 3))
        << "row " << k;
    EXPECT_EQ(report[firstReportRow + k], X(11) + F(penetration, 7, 2) + X(6) + F(r.skin, 8, 1) + X(6) +
                                              F(r.tip, 8, 1) + (r.marked ? "*" + X(3) : X(4)) + F(capacity, 9, 1))
        << "row " << k;
  }
}

}  // namespace
}  // namespace kestro
