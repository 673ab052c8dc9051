// Field formatting of the report and the plot data file.
#include "fixed_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <string>

namespace kestro::fmt {
namespace {

struct FieldCase {
  const char* descriptor;
  double value;
  int width;
  int digits;
  const char* expected;
};

class FixedPointField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FixedPointField, Formats) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(F(c.value, c.width, c.digits), c.expected) << c.descriptor << " of " << c.value;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedPointField,
    ::testing::Values(
        //        descriptor  value        w   d   expected
        FieldCase{"F7.2",     0.0,         7,  2, "   0.00"},
        FieldCase{"F7.2",     20.0,        7,  2, "  20.00"},
        FieldCase{"F7.2",     3.14159,     7,  2, "   3.14"},
        FieldCase{"F8.1",     1234.56,     8,  1, "  1234.6"},
        FieldCase{"F8.1",     0.25,        8,  1, "     0.3"},  // an exact tie rounds away from zero
        FieldCase{"F8.1",     -0.25,       8,  1, "    -0.3"},
        FieldCase{"F8.1",     0.35,        8,  1, "     0.3"},  // 0.35 is stored just below the tie
        FieldCase{"F8.1",     -12.34,      8,  1, "   -12.3"},
        FieldCase{"F8.1",     -0.04,       8,  1, "     0.0"},  // rounds to zero: no sign
        FieldCase{"F9.3",     0.0286,      9,  3, "    0.029"},
        FieldCase{"F10.2",    64.0,        10, 2, "     64.00"},
        FieldCase{"F6.1",     99.96,       6,  1, " 100.0"},     // carry into a new digit
        FieldCase{"F5.1",     999.96,      5,  1, "*****"},      // 1000.0 needs six columns
        FieldCase{"F4.2",     0.5,         4,  2, "0.50"},
        FieldCase{"F3.2",     0.5,         3,  2, ".50"},        // the leading zero gives way
        FieldCase{"F4.2",     -0.5,        4,  2, "-.50"},
        FieldCase{"F7.2",     1e12,        7,  2, "*******"},
        FieldCase{"F10.2",    9999999.0,   10, 2, "9999999.00"}));
// clang-format on

class ExponentField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ExponentField, Formats) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(E(c.value, c.width, c.digits), c.expected) << c.descriptor << " of " << c.value;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ExponentField,
    ::testing::Values(
        //            descriptor  value        w   d   expected
        FieldCase{"E8.2",     9999999.0,   8,  2, "0.10E+08"},
        FieldCase{"E8.2",     9999.0,      8,  2, "0.10E+05"},
        FieldCase{"E10.3",    0.0,         10, 3, " 0.000E+00"},
        FieldCase{"E10.3",    29000000.0,  10, 3, " 0.290E+08"},
        FieldCase{"E16.4",    0.02148,     16, 4, "      0.2148E-01"},
        FieldCase{"E16.4",    -0.02148,    16, 4, "     -0.2148E-01"},
        FieldCase{"E17.4",    487.4,       17, 4, "       0.4874E+03"},
        FieldCase{"E10.3",    0.99996,     10, 3, " 0.100E+01"},  // carry raises the exponent
        FieldCase{"E10.3",    -1.5,        10, 3, "-0.150E+01"},
        FieldCase{"E9.3",     -1.5,        9,  3, "-.150E+01"},   // the leading zero gives way
        FieldCase{"E10.3",    1.0e-120,    10, 3, " 0.100-119"},  // a three-digit exponent drops the E
        FieldCase{"E8.3",     -1.5,        8,  3, "********"}));
// clang-format on

TEST(IntegerField, PadsZeroFillsAndOverflows) {
  EXPECT_EQ(I(7, 2, 2), "07");
  EXPECT_EQ(I(2000, 4), "2000");
  EXPECT_EQ(I(501, 4), " 501");
  EXPECT_EQ(I(-5, 3), " -5");
  EXPECT_EQ(I(12345, 4), "****");
  EXPECT_EQ(countField(61), "          61");
}

TEST(TextField, CutsAndPads) {
  EXPECT_EQ(A("2014.6.8", 12), "2014.6.8    ");
  EXPECT_EQ(A("2014.6.8-preview-build", 12), "2014.6.8-pre");
  EXPECT_EQ(X(3) + repeat('*', 2), "   **");
}

// Numbers must carry a point whatever the locale of the host process.
TEST(FixedPointField, IgnoresACommaLocale) {
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* applied = nullptr;
  for (const char* name : commaLocales) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      applied = name;
      break;
    }
  }
  if (applied == nullptr) GTEST_SKIP() << "no comma-decimal locale is installed";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  EXPECT_EQ(F(3.14159, 7, 2), "   3.14");
  EXPECT_EQ(E(0.02148, 16, 4), "      0.2148E-01");
  std::setlocale(LC_ALL, "C");
}

// The fields round the exact binary value half away from zero. The reference
// rounds the exact decimal expansion that printf writes at a precision every
// double fits in. The values sweep the magnitudes of the files, with many
// decimal ties (k + 0.5 units of the last place, most of them just off the tie
// in binary) and exact binary ties. Both the fields and the exact route alone
// (which the fast route is compared with in fixed_line_test) are checked.

// The first `keep` digits of a digit string rounded half away from zero by the
// digits after them; one digit longer when the rounding carries.
std::string roundDigits(std::string digits, size_t keep) {
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return digits;
  size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) return "1" + digits;
  ++digits[i - 1];
  return digits;
}

struct Sequence {
  std::uint64_t state;
  std::uint64_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
  }
};

TEST(FixedPointField, RoundsTheExactValueLikeItsDecimalExpansion) {
  Sequence random{12345};
  for (int i = 0; i < 20000; ++i) {
    const int decimals = 1 + static_cast<int>(random.next() % 3);
    const double unit = std::pow(10.0, -decimals);
    double v = 0;
    switch (i % 3) {
      case 0: v = (static_cast<double>(random.next() % 100000000) + 0.5) * unit; break;  // decimal ties
      case 1: v = static_cast<double>(random.next() % 4000000) / 64.0; break;            // binary ties
      default:
        v = static_cast<double>(random.next() % 1000000000) * 1e-4 *
            std::pow(10.0, static_cast<int>(random.next() % 6));
    }
    char buf[1500];
    std::snprintf(buf, sizeof buf, "%.1100f", v);
    const std::string exact(buf);
    const size_t point = exact.find('.');
    std::string expected = roundDigits(exact.substr(0, point) + exact.substr(point + 1), point + decimals);
    expected.insert(expected.size() - static_cast<size_t>(decimals), ".");
    while (expected.size() > static_cast<size_t>(decimals) + 2 && expected[0] == '0') expected.erase(0, 1);
    const std::string field = F(v, 40, decimals);
    EXPECT_EQ(field.substr(field.find_first_not_of(' ')), expected) << v << " F." << decimals;
    const std::string exactField = exactF(v, 40, decimals);
    EXPECT_EQ(exactField.substr(exactField.find_first_not_of(' ')), expected) << v << " F." << decimals << " (exact)";
  }
}

TEST(ExponentField, RoundsTheExactValueLikeItsDecimalExpansion) {
  Sequence random{54321};
  for (int i = 0; i < 20000; ++i) {
    const int digits = 3 + static_cast<int>(random.next() % 2);
    // d significant digits and a half, scaled by a power of ten: ties in decimal.
    const double v = (static_cast<double>(random.next() % 9000 + 1000) + 0.5) *
                     std::pow(10.0, static_cast<int>(random.next() % 16) - 12);
    char buf[1600];
    std::snprintf(buf, sizeof buf, "%.800e", v);
    const std::string exact(buf);
    const size_t e = exact.find('e');
    int exponent = std::atoi(exact.c_str() + e + 1) + 1;
    std::string mantissa = roundDigits(exact.substr(0, 1) + exact.substr(2, e - 2), static_cast<size_t>(digits));
    if (mantissa.size() > static_cast<size_t>(digits)) {  // 0.99995 carries into a new digit
      mantissa.pop_back();
      ++exponent;
    }
    char expected[32];
    std::snprintf(expected, sizeof expected, "0.%sE%c%02d", mantissa.c_str(), exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    const std::string field = E(v, 20, digits);
    EXPECT_EQ(field.substr(field.find_first_not_of(' ')), expected) << v << " E." << digits;
    const std::string exactField = exactE(v, 20, digits);
    EXPECT_EQ(exactField.substr(exactField.find_first_not_of(' ')), expected) << v << " E." << digits << " (exact)";
  }
}

}  // namespace
}  // namespace kestro::fmt
