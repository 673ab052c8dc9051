// The number fields as the row writers build them (FixedLine, the inline fast
// route of fixed_fast_route.h) against the exact route, which rounds the
// exact decimal expansion of the value (itself checked against printf's
// expansion in fixed_format_test).
#include "fixed_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "fixed_format.h"

namespace kestro {
namespace {

struct TieCase {
  char kind;  // 'F' or 'E'
  double value;
  int width;
  int digits;
  const char* expected;
};

void PrintTo(const TieCase& c, std::ostream* os) { *os << c.kind << c.width << "." << c.digits << " of " << c.value; }

class Ties : public ::testing::TestWithParam<TieCase> {};

// The value written by the row writer, by the string form and by the exact
// route alone: all three agree with the expected field.
TEST_P(Ties, RoundHalfAwayFromZeroOnTheExactValue) {
  const TieCase& c = GetParam();
  FixedLine line;
  if (c.kind == 'F') {
    EXPECT_EQ(std::string(line.clear().F(c.value, c.width, c.digits).view()), c.expected);
    EXPECT_EQ(fmt::F(c.value, c.width, c.digits), c.expected);
    EXPECT_EQ(fmt::exactF(c.value, c.width, c.digits), c.expected);
  } else {
    EXPECT_EQ(std::string(line.clear().E(c.value, c.width, c.digits).view()), c.expected);
    EXPECT_EQ(fmt::E(c.value, c.width, c.digits), c.expected);
    EXPECT_EQ(fmt::exactE(c.value, c.width, c.digits), c.expected);
  }
}

// Exact binary ties (the scaled value is exact: the fast route decides them),
// decimal ties a double stores just above or below the half (only the exact
// expansion decides them) and values one unit in the last place off a tie.
// Each expected field was worked out from the value's exact binary expansion
// (printf "%.60f"): e.g. 2.675 is stored as 2.67499999999999982236431605997495353221893310546875.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Ties,
    ::testing::Values(
        //     kind value                      w   d   expected
        TieCase{'F', 0.25,                      8,  1, "     0.3"},         // binary tie: away from zero
        TieCase{'F', -0.25,                     8,  1, "    -0.3"},
        TieCase{'F', 0.125,                     7,  2, "   0.13"},
        TieCase{'F', -0.375,                    7,  2, "  -0.38"},
        TieCase{'F', 2.5,                       5,  0, "   3."},
        TieCase{'F', 1234.5625,                 9,  3, " 1234.563"},
        TieCase{'F', 0.0625,                    9,  3, "    0.063"},
        TieCase{'F', 99.95,                     6,  1, " 100.0"},           // stored above the tie, carries
        TieCase{'F', 0.35,                      8,  1, "     0.3"},         // stored below the tie
        TieCase{'F', 0.45,                      8,  1, "     0.5"},         // stored above the tie
        TieCase{'F', 2.675,                     7,  2, "   2.67"},          // stored below
        TieCase{'F', 1.005,                     7,  2, "   1.00"},          // stored below
        TieCase{'F', 1.015,                     7,  2, "   1.01"},          // stored below
        TieCase{'F', 1.025,                     7,  2, "   1.02"},          // stored below
        TieCase{'F', 0.285,                     8,  2, "    0.28"},         // stored below
        TieCase{'F', 0.0285,                    9,  3, "    0.029"},        // stored above
        TieCase{'F', 0.0005,                    9,  3, "    0.001"},        // stored above
        TieCase{'F', -0.0005,                   9,  3, "   -0.001"},
        TieCase{'F', -0.04,                     8,  1, "     0.0"},         // rounds to zero: no sign
        TieCase{'F', -0.05,                     8,  1, "    -0.1"},         // stored above the tie
        TieCase{'F', 0.049999999999999996,      8,  1, "     0.0"},         // one unit below the double of 0.05
        TieCase{'F', 4503599627370495.5,       20,  0, "   4503599627370496."},  // the last binary half below 2^52
        TieCase{'E', 106.25,                   16,  4, "      0.1063E+03"}, // binary tie
        TieCase{'E', -106.25,                  16,  4, "     -0.1063E+03"},
        TieCase{'E', 0.0010625,                16,  4, "      0.1063E-02"}, // stored above
        TieCase{'E', 1.125,                    10,  3, " 0.113E+01"},       // binary tie at the fourth digit
        TieCase{'E', 12.25,                    10,  3, " 0.123E+02"},
        TieCase{'E', 0.99995,                  16,  4, "      0.1000E+01"}, // stored above: carries into the exponent
        TieCase{'E', 0.12345,                  16,  4, "      0.1235E+00"}, // stored above
        TieCase{'E', 12345.0,                  16,  4, "      0.1235E+05"}, // an integer at a decimal tie
        TieCase{'E', 29000000.0,               10,  3, " 0.290E+08"}));
// clang-format on

// One field layout of the files, with its width and digits as the row
// writers name them: constants, so the fast route is the one they compile.
enum class Form { F, WideF, E, WideE };

template <Form form, int width, int digits>
std::string writtenByLine(FixedLine& line, double v) {
  line.clear();
  if constexpr (form == Form::F) line.F(v, width, digits);
  if constexpr (form == Form::WideF) line.wideF(v, width, digits);
  if constexpr (form == Form::E) line.E(v, width, digits);
  if constexpr (form == Form::WideE) line.wideE(v, width, digits);
  return std::string(line.view());
}

struct Layout {
  Form form;
  int width;
  int digits;
  std::string (*write)(FixedLine&, double);
};

template <Form form, int width, int digits>
constexpr Layout kLayout{form, width, digits, writtenByLine<form, width, digits>};

const Layout kLayouts[] = {kLayout<Form::F, 7, 2>,      kLayout<Form::F, 8, 1>,      kLayout<Form::F, 9, 1>,
                           kLayout<Form::F, 10, 2>,     kLayout<Form::F, 11, 2>,     kLayout<Form::F, 13, 2>,
                           kLayout<Form::F, 20, 4>,     kLayout<Form::WideF, 7, 2>,  kLayout<Form::WideF, 8, 1>,
                           kLayout<Form::WideF, 9, 1>,  kLayout<Form::WideF, 9, 3>,  kLayout<Form::E, 8, 2>,
                           kLayout<Form::E, 9, 2>,      kLayout<Form::E, 10, 3>,     kLayout<Form::E, 18, 4>,
                           kLayout<Form::WideE, 10, 3>, kLayout<Form::WideE, 16, 4>, kLayout<Form::WideE, 17, 4>};

// The field by the exact route alone.
std::string exactly(const Layout& layout, double v) {
  const bool wide = layout.form == Form::WideF || layout.form == Form::WideE;
  return layout.form == Form::F || layout.form == Form::WideF ? fmt::exactF(v, layout.width, layout.digits, wide)
                                                              : fmt::exactE(v, layout.width, layout.digits, wide);
}

const char* name(Form form) {
  switch (form) {
    case Form::F: return "F";
    case Form::WideF: return "wide F";
    case Form::E: return "E";
    default: return "wide E";
  }
}

struct Sequence {
  std::uint64_t state;
  std::uint64_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

// Values as the files hold them and the cases that stress the route: decimal
// ties (k + ½ units of a last place, most of them just off the tie in
// binary), binary ties, a unit in the last place either side of a decimal
// tie, values that round to zero, fields too narrow, huge and tiny values and
// the values that are not finite.
double sampleValue(Sequence& random) {
  const double sign = random.below(3) == 0 ? -1.0 : 1.0;
  const double scale = std::pow(10.0, random.below(14) - 6);
  switch (random.below(8)) {
    case 0: return sign * (static_cast<double>(random.below(1000000)) + 0.5) * std::pow(10.0, -random.below(6));
    case 1: return sign * static_cast<double>(random.below(1 << 24)) / static_cast<double>(1 << random.below(12));
    case 2: {
      const double tie = (static_cast<double>(random.below(100000)) + 0.5) * std::pow(10.0, -random.below(5));
      return sign * std::nextafter(tie, random.below(2) == 0 ? 0.0 : 1e300);
    }
    case 3: return sign * static_cast<double>(random.below(1000)) * 1e-5;
    case 4: {
      static const double kSpecial[] = {0.0,
                                        -0.0,
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN(),
                                        1e300,
                                        -1e-300,
                                        4.9e-324,
                                        1.7976931348623157e308,
                                        4503599627370496.0,
                                        9007199254740993.0};
      return kSpecial[random.below(static_cast<int>(std::size(kSpecial)))];
    }
    default: return sign * static_cast<double>(random.next() % 100000000000ULL) * 1e-4 * scale;
  }
}

TEST(FastRoute, WritesWhatTheExactRouteWrites) {
  Sequence random{20260612};
  FixedLine line;
  constexpr int kValues = 300000;
  int compared = 0;
  for (int i = 0; i < kValues; ++i) {
    const double v = sampleValue(random);
    const Layout& layout = kLayouts[random.below(static_cast<int>(std::size(kLayouts)))];
    const std::string exact = exactly(layout, v);
    const std::string written = layout.write(line, v);
    if (written != exact) {
      ADD_FAILURE() << name(layout.form) << layout.width << "." << layout.digits << " of " << std::hexfloat << v
                    << std::defaultfloat << " (" << v << "): \"" << written << "\", exactly \"" << exact << "\"";
      if (++compared > 20) break;  // enough to see the fault
    }
  }
}

// A line grows past its first buffer, and a field the fast route declines
// (too wide for its width) keeps the fields before and after it.
TEST(FixedLine, GrowsAndMixesBothRoutes) {
  FixedLine line;
  for (int round = 0; round < 2; ++round) {
    line.clear();
    std::string expected;
    for (int i = 0; i < 60; ++i) {
      // Integers: the common one, a negative one, too wide, with leading zeros.
      const long long n = (i % 4 == 0 ? -1 : 1) * (i % 5 == 0 ? 123456 : i);
      line.F(i * 1.25, 8, 1).wideF(1e9 * i, 7, 2).E(-i * 0.5, 10, 3).X(3).text("ab").I(n, 4).I(i, 3, 2);
      expected += fmt::F(i * 1.25, 8, 1) + fmt::wideF(1e9 * i, 7, 2) + fmt::E(-i * 0.5, 10, 3) + "   ab" +
                  fmt::I(n, 4) + fmt::I(i, 3, 2);
    }
    EXPECT_EQ(std::string(line.view()), expected);
  }
}

}  // namespace
}  // namespace kestro
