// Value-by-value reading of the engine's input files.
#include "free_format_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input_error.h"

namespace kestro {
namespace {

TEST(FreeFormatReader, AGroupStandsOnItsOwnLine) {
  FreeFormatReader in("f.ks6d", "Title\r\n1 2 3 \r\n\r\n   \r\n4\r\n");
  EXPECT_EQ(in.textLine(8, "title"), "Title   ");
  in.beginGroup();
  EXPECT_EQ(in.integer("a"), 1);
  EXPECT_EQ(in.integer("b"), 2);
  EXPECT_EQ(in.integer("c"), 3);
  in.endGroup();                       // trailing blanks are part of the line
  EXPECT_EQ(in.integerGroup("d"), 4);  // blank lines between groups are passed over
}

// A value missing from a line is reported at that line; so is a line holding
// more values than its group (the sign of a wrong count above it).
struct LayoutCase {
  const char* name;
  const char* text;
  const char* message;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class GroupLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GroupLayout, IsReportedAtTheLine) {
  const LayoutCase& c = GetParam();
  FreeFormatReader in("f", c.text);
  try {
    in.beginGroup();
    in.integer("first");
    in.integer("second");
    in.integer("pile type");
    in.endGroup();
    in.integerGroup("next group");
    FAIL() << "no error";
  } catch (const InputError& e) {
    EXPECT_EQ(e.lines()[1], c.message);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupLayout,
    ::testing::Values(
        LayoutCase{"a value missing",      "1 2\n3\n",     "AT LINE 1: PILE TYPE IS MISSING: THE LINE ENDS AFTER 2 VALUES"},
        LayoutCase{"a value too many",     "1 2 3 4\n5\n", "AT LINE 1: \"4\" FOLLOWS PILE TYPE ON ITS LINE; EACH GROUP OF VALUES STANDS ON A LINE OF ITS OWN"},
        LayoutCase{"the file ends",        "1 2 3\n",      "AT LINE 2: UNEXPECTED END OF FILE, EXPECTED NEXT GROUP"},
        LayoutCase{"control characters",   "1 2 \x1b[2J\n", "AT LINE 1: EXPECTED AN INTEGER FOR PILE TYPE, FOUND \"\\x1B[2J\""}));
// clang-format on

TEST(FreeFormatReader, SeparatorsAreBlanksTabsAndCommas) {
  FreeFormatReader in("f", "  1.5,\t2 , 3e2  \n");
  in.beginGroup();
  EXPECT_DOUBLE_EQ(in.real("a"), 1.5);
  EXPECT_DOUBLE_EQ(in.real("b"), 2.0);
  EXPECT_DOUBLE_EQ(in.real("c"), 300.0);
}

TEST(FreeFormatReader, TextLineIsCutAndPadded) {
  FreeFormatReader in("f", std::string(75, 'x') + "\n");
  EXPECT_EQ(in.textLine(72, "title"), std::string(72, 'x'));
}

struct NumberCase {
  const char* word;
  bool isReal;
  double real;
  bool isInteger;
  int integer;
};

class NumberWords : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberWords, ParseAsTheyShould) {
  const NumberCase& c = GetParam();
  double r = -1;
  int i = -1;
  EXPECT_EQ(parseReal(c.word, r), c.isReal) << c.word;
  if (c.isReal) {
    EXPECT_DOUBLE_EQ(r, c.real) << c.word;
  }
  EXPECT_EQ(parseInteger(c.word, i), c.isInteger) << c.word;
  if (c.isInteger) {
    EXPECT_EQ(i, c.integer) << c.word;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberWords,
    ::testing::Values(
        //         word          real?  value     int?   value
        NumberCase{"12",         true,  12.0,     true,  12},
        NumberCase{"-7",         true,  -7.0,     true,  -7},
        NumberCase{"+5",         true,  5.0,      true,  5},
        NumberCase{"3.0",        true,  3.0,      false, 0},  // an integer item may not carry a point
        NumberCase{"0.0",        true,  0.0,      false, 0},
        NumberCase{".5",         true,  0.5,      false, 0},
        NumberCase{"5.",         true,  5.0,      false, 0},
        NumberCase{"1.5E-7",     true,  1.5e-7,   false, 0},
        NumberCase{"2.5D3",      true,  2500.0,   false, 0},
        NumberCase{"abc",        false, 0,        false, 0},
        NumberCase{"1,5",        false, 0,        false, 0},
        NumberCase{"nan",        false, 0,        false, 0},
        NumberCase{"inf",        false, 0,        false, 0},
        NumberCase{"1e999",      false, 0,        false, 0},
        NumberCase{"3000000000", true,  3e9,      false, 0},  // beyond a 32-bit integer
        // Short numbers are read by one exact multiplication or division, the
        // rest by the general parser: both read alike.
        NumberCase{"1.e5",       true,  1e5,      false, 0},
        NumberCase{"-.5",        true,  -0.5,     false, 0},
        NumberCase{"1E005",      true,  1e5,      false, 0},
        NumberCase{"0.1",        true,  0.1,      false, 0},
        NumberCase{"1234567890123456789", true, 1234567890123456789.0, false, 0},  // beyond 15 digits
        NumberCase{"1e-30",      true,  1e-30,    false, 0},
        // Exponents of more than three digits: their digits once overflowed
        // an int in the short route (a sanitizer report of the engine's fuzz
        // target); the general parser reads them.
        NumberCase{"1e-0000000007",     true,  1e-7, false, 0},
        NumberCase{"1.5D-7200000000",   false, 0,    false, 0},  // below the smallest double
        NumberCase{"2e+99999999999999", false, 0,    false, 0},
        NumberCase{"1.2.3",      false, 0,        false, 0},
        NumberCase{"1e",         false, 0,        false, 0},
        NumberCase{"",           false, 0,        false, 0}));
// clang-format on

// A number is read where it stands in the line (the short numbers of the
// files) or by the general parser: the reader takes every word as parseReal
// does, whatever ends it (a separator, a line end, the end of the file).
TEST(FreeFormatReader, ReadsEachWordAsParseRealDoes) {
  const char* words[] = {"12",
                         "-7",
                         "+5",
                         "+-5",
                         "++5",
                         "3.0",
                         "0.0",
                         "-0",
                         ".5",
                         "5.",
                         "-.5",
                         "1.e5",
                         "1.5E-7",
                         "2.5D3",
                         "2.5d+3",
                         "1E005",
                         "1e0005",
                         "1e",
                         "1e+",
                         "1e5x",
                         "abc",
                         "nan",
                         "inf",
                         "1e999",
                         "0.1",
                         "007.50",
                         "0.0025",
                         "1.2.3",
                         "-",
                         ".",
                         "1-2",
                         "1234567890123456",
                         "123456789012345",
                         "0.000000000000000000000000001",
                         "1e-22",
                         "1e-23",
                         "1e22",
                         "1e23",
                         "0",
                         "-0.0",
                         "00000000000000000000001.5",
                         "999999999999999",
                         "1000000000000000",
                         "12345678901234.56",
                         "0.0000000000000000000001",
                         "0.00000000000000000000001",
                         "5E+022",
                         "5e-023",
                         "1e-0000000007",
                         "1.5D-7200000000"};
  const char* ends[] = {"\n", "\r\n", " \t,\r\n", ""};
  for (const char* word : words) {
    double expected = 0;
    const bool isReal = parseReal(word, expected);
    for (const char* end : ends) {
      FreeFormatReader in("f", std::string("  ") + word + end);
      in.beginGroup();
      try {
        const double value = in.real("value");
        EXPECT_TRUE(isReal) << word;
        EXPECT_EQ(std::signbit(value), std::signbit(expected)) << word;
        EXPECT_EQ(value, expected) << word;
        in.endGroup();
      } catch (const InputError& e) {
        EXPECT_FALSE(isReal) << word << ": " << e.lines()[1];
        EXPECT_EQ(e.lines()[1], "AT LINE 1: EXPECTED A NUMBER FOR VALUE, FOUND \"" + std::string(word) + "\"");
      }
    }
  }
}

TEST(FreeFormatReader, ErrorsNameTheFileTheLineAndTheExpectation) {
  FreeFormatReader in("/p/x.ks6d", "1\n2 abc\n");
  in.integerGroup("first");
  in.beginGroup();
  in.real("second");
  try {
    in.real("outside diameter");
    FAIL() << "no error";
  } catch (const InputError& e) {
    ASSERT_EQ(e.lines().size(), 2u);
    EXPECT_EQ(e.lines()[0], "ERROR IN INPUT FILE /p/x.ks6d");
    EXPECT_EQ(e.lines()[1], "AT LINE 2: EXPECTED A NUMBER FOR OUTSIDE DIAMETER, FOUND \"abc\"");
  }
}

TEST(FreeFormatReader, EndOfFileIsAnError) {
  FreeFormatReader in("f", "1\n");
  in.integerGroup("a");
  try {
    in.integerGroup("pile type");
    FAIL() << "no error";
  } catch (const InputError& e) {
    EXPECT_EQ(e.lines()[1], "AT LINE 2: UNEXPECTED END OF FILE, EXPECTED PILE TYPE");
  }
}

}  // namespace
}  // namespace kestro
