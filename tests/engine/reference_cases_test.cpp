// Cross-checks against reports and plot data files computed independently
// from the same rules (tests/data/reference). Text must match exactly; a
// number may differ by one unit of its last printed digit, since the
// independent computation rounds at its own last binary digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "engine_test_support.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace kestro::testing;

const std::regex kNumber(R"(-?\d*\.\d+(E[+-]?\d+)?)");

// Value of a printed number and one unit of its last digit.
void valueAndUnit(const std::string& word, double& value, double& unit) {
  const size_t e = word.find('E');
  const std::string mantissa = e == std::string::npos ? word : word.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::stoi(word.substr(e + 1));
  const size_t point = mantissa.find('.');
  const int decimals = static_cast<int>(mantissa.size() - point - 1);
  value = std::stod(mantissa) * std::pow(10.0, exponent);
  unit = std::pow(10.0, exponent - decimals);
}

// Empty when the lines agree; otherwise why not.
std::string compareLine(const std::string& got, const std::string& expected) {
  if (got == expected) return "";
  if (std::regex_replace(got, kNumber, "#") != std::regex_replace(expected, kNumber, "#")) return "text differs";
  auto g = std::sregex_iterator(got.begin(), got.end(), kNumber);
  auto x = std::sregex_iterator(expected.begin(), expected.end(), kNumber);
  for (; g != std::sregex_iterator() && x != std::sregex_iterator(); ++g, ++x) {
    double gv = 0, gu = 0, xv = 0, xu = 0;
    valueAndUnit(g->str(), gv, gu);
    valueAndUnit(x->str(), xv, xu);
    if (std::fabs(gv - xv) > 1.001 * std::max(gu, xu)) return g->str() + " against " + x->str();
  }
  return "";
}

void compareFiles(const std::string& got, const std::string& expected, const std::string& label) {
  const auto g = splitLines(got);
  const auto x = splitLines(expected);
  EXPECT_EQ(g.size(), x.size()) << label << ": number of lines";
  int reported = 0;
  for (size_t i = 0; i < std::min(g.size(), x.size()) && reported < 10; ++i) {
    if (x[i].find("Path to file locations") != std::string::npos || x[i].find("Date:  ") != std::string::npos) continue;
    const std::string why = compareLine(g[i], x[i]);
    if (why.empty()) continue;
    ADD_FAILURE() << label << " line " << i + 1 << ": " << why << "\n  got:      " << g[i] << "\n  expected: " << x[i];
    ++reported;
  }
}

class ReferenceCase : public ::testing::TestWithParam<const char*> {};

TEST_P(ReferenceCase, MatchesTheIndependentComputation) {
  const std::string name = GetParam();
  const fs::path reference = fs::path(KESTRO_TEST_DATA) / "reference";
  TempDir dir;
  const RunFiles f = copyProject(dir.path(), reference / (name + ".ks6d"));
  ASSERT_EQ(runEngine(f.handOff), kStatusOk);
  compareFiles(readFile(f.report), readFile(reference / (name + ".ks6o")), name + ".ks6o");
  compareFiles(readFile(f.plot), readFile(reference / (name + ".ks6p")), name + ".ks6p");
}

INSTANTIATE_TEST_SUITE_P(Projects, ReferenceCase,
                         ::testing::Values("open-pipe-sand-clay-english", "closed-pipe-user-values-tension-si",
                                           "open-pipe-cpt-methods-si"));

TEST(ReferenceComparison, ToleratesOneUnitOfTheLastDigitOnly) {
  EXPECT_EQ(compareLine("  12.35  0.1234E+02", "  12.35  0.1234E+02"), "");
  EXPECT_EQ(compareLine("  12.36  0.1235E+02", "  12.35  0.1234E+02"), "");
  EXPECT_EQ(compareLine("  0.1000E+01", "  0.9999E+00"), "");  // across a power of ten
  EXPECT_NE(compareLine("  12.37", "  12.35"), "");
  EXPECT_NE(compareLine("  0.1236E+02", "  0.1234E+02"), "");
  EXPECT_NE(compareLine("  12.35*", "  12.35 "), "");
}

}  // namespace
}  // namespace kestro
