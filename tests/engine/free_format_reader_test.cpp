// Value-by-value reading of the engine's input files.
#include "free_format_reader.h"

#include <gtest/gtest.h>

#include "input_error.h"

namespace kestro {
namespace {

TEST(FreeFormatReader, GroupSpansLinesAndSkipsTheRestOfItsLastLine) {
  FreeFormatReader in("f.ks6d", "Title\r\n1 2\r\n3 extra words\r\n4\r\n");
  EXPECT_EQ(in.textLine(8, "title"), "Title   ");
  in.beginGroup();
  EXPECT_EQ(in.integer("a"), 1);
  EXPECT_EQ(in.integer("b"), 2);
  EXPECT_EQ(in.integer("c"), 3);  // continues on the next line
  in.endGroup();                  // "extra words" are ignored
  EXPECT_EQ(in.integerGroup("d"), 4);
}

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
        NumberCase{"",           false, 0,        false, 0}));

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
  in.beginGroup();
  in.integer("a");
  try {
    in.integer("pile type");
    FAIL() << "no error";
  } catch (const InputError& e) {
    EXPECT_EQ(e.lines()[1], "AT LINE 2: UNEXPECTED END OF FILE, EXPECTED PILE TYPE");
  }
}

}  // namespace
}  // namespace kestro
