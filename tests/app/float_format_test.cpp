// Number texts: the general format with 18 (fields) and 8 (cells) significant
// digits, and the "$" hexadecimal display.

#include "FloatFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace kestro {
namespace {

// digits is the number of significant digits. 18 is used for fields and 8 for cells.
struct FormatCase {
    long double value;
    int digits;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) { return os << c.text; }

class FormatsAs : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatsAs, General)
{
    const FormatCase& c = GetParam();
    // Comparing as std::string makes gtest print the produced text on failure.
    EXPECT_EQ(FormatGeneral(c.value, c.digits).toStdString(), c.text);
}

// Trailing zeros are dropped, and the exponent has no plus sign and no leading zeros. A value
// switches to E form when its integer digits exceed the digit count or when it is below 1e-4, as
// 0.0001 versus 5E-5 shows. 99999999.5 rounds to 100000000, which has nine integer digits, so with
// 8 digits it prints as 1E8.
INSTANTIATE_TEST_SUITE_P(Cases, FormatsAs, testing::Values(
    FormatCase{0,                    18, "0"},
    FormatCase{1,                    18, "1"},
    FormatCase{-2.5L,                18, "-2.5"},
    FormatCase{14,                   18, "14"},
    FormatCase{1.0L / 3,             18, "0.333333333333333333"},
    FormatCase{1.0L / 3,              8, "0.33333333"},
    FormatCase{1.0L / 3,             10, "0.3333333333"},          // a project scalar
    FormatCase{12345678901.0L,       10, "1.23456789E10"},
    FormatCase{123456.789L,          10, "123456.789"},
    FormatCase{1.5E-6L,              18, "1.5E-6"},
    FormatCase{1E20L,                18, "1E20"},
    FormatCase{123456789012345678.0L,18, "123456789012345678"},   // 18 integer digits: fixed
    FormatCase{1234567890123456789.0L,18,"1.23456789012345679E18"},
    FormatCase{0.0001L,               8, "0.0001"},
    FormatCase{0.00005L,              8, "5E-5"},
    FormatCase{123456.789L,           8, "123456.79"},
    FormatCase{99999999.5L,           8, "1E8"},                   // rounding carries into a new digit
    FormatCase{12345678.0L,           8, "12345678"},
    FormatCase{-1.25E-12L,            8, "-1.25E-12"}));

// The expected text is the whole display, including the "$".
struct HexCase {
    long double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const HexCase& c) { return os << c.text; }

class HexFormatsAs : public testing::TestWithParam<HexCase> {};

TEST_P(HexFormatsAs, Hex)
{
    EXPECT_EQ(FormatHex(GetParam().value).toStdString(), GetParam().text);
}

// The value is rounded half to even and written in upper-case hexadecimal with at least four
// digits, as 65536 giving five shows. Negative values within 32 bits appear as two's complement,
// and values outside the signed 32-bit range fall back to decimal.
INSTANTIATE_TEST_SUITE_P(Cases, HexFormatsAs, testing::Values(
    HexCase{255,           "$00FF"},
    HexCase{31,            "$001F"},
    HexCase{65536,         "$10000"},
    HexCase{2.5L,          "$0002"},        // halves to even
    HexCase{3.5L,          "$0004"},
    HexCase{-1,            "$FFFFFFFF"},
    HexCase{2147483647,    "$7FFFFFFF"},
    HexCase{2147483648.0L, "2147483648"},  // beyond 32 bits: decimal
    HexCase{-3E12L,        "-3000000000000"}));

// decimals is the count of digits after the point. exponentDigits is the minimum width of the
// exponent, which always carries a sign.
struct ScientificCase {
    long double value;
    int decimals;
    int exponentDigits;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const ScientificCase& c) { return os << c.text; }

class ScientificFormatsAs : public testing::TestWithParam<ScientificCase> {};

TEST_P(ScientificFormatsAs, Scientific)
{
    const ScientificCase& c = GetParam();
    EXPECT_EQ(FormatScientific(c.value, c.decimals, c.exponentDigits).toStdString(), c.text);
}

// The exponent width is only a minimum: 1E100 with width 1 prints three digits. Negative zero
// prints without a sign.
INSTANTIATE_TEST_SUITE_P(Cases, ScientificFormatsAs, testing::Values(
    ScientificCase{36.91L,     2, 2, "3.69E+01"},
    ScientificCase{15,         2, 1, "1.50E+1"},
    ScientificCase{15,         2, 2, "1.50E+01"},
    ScientificCase{0,          2, 1, "0.00E+0"},
    ScientificCase{-0.0L,      2, 2, "0.00E+00"},      // no sign on zero
    ScientificCase{0.00123L,   2, 1, "1.23E-3"},
    ScientificCase{-1234567,   2, 1, "-1.23E+6"},
    ScientificCase{9.999L,     2, 2, "1.00E+01"},      // rounding carries into the exponent
    ScientificCase{1E100L,     2, 1, "1.00E+100"},
    ScientificCase{1E-300L,    2, 2, "1.00E-300"},
    ScientificCase{-15,        6, 2, "-1.500000E+01"},
    ScientificCase{0,          6, 2, "0.000000E+00"}));

TEST(ParseDecimal, AcceptsOnlyPlainNumbers)
{
    // The parse is strict. Overflow reads as infinity rather than as a refusal, unlike the
    // evaluator's "numeric overflow".
    EXPECT_EQ(ParseDecimal("1.5e-6").value(), 1.5E-6L);
    EXPECT_EQ(ParseDecimal("-2.").value(), -2.0L);
    EXPECT_EQ(ParseDecimal("1e-6000").value(), 0.0L);   // underflow reads as zero
    EXPECT_TRUE(std::isinf(ParseDecimal("1e6000").value()));
    // A trailing point, as in "-2.", is accepted, but a point alone, a missing mantissa or
    // exponent digits, hex, inf, nan, surrounding spaces and a decimal comma are all refused.
    for (const char* bad : {"", ".", "e5", "1e", "1e+", "0x10", "inf", "nan", " 1", "1 ", "1,5"})
        EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
}

} // namespace
} // namespace kestro
