// The expression evaluator: values of typed entries and the exact messages
// of entries it refuses.

#include "EntryErrors.h"
#include "Evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace kestro {
namespace {

// Every refusal message starts with this text and a carriage return. The cases store only the
// rest.
const QString kPrefix = QStringLiteral("Entry could not be evaluated:\r");

struct ValueCase {
    const char* entry;
    long double expected;
};

// Prints the entry in quotes, so a failing parameter shows up in gtest's output.
std::ostream& operator<<(std::ostream& os, const ValueCase& c) { return os << '"' << c.entry << '"'; }

class EvaluatesTo : public testing::TestWithParam<ValueCase> {};

// Results carry 18 significant digits; compare to a relative 1e-15.
TEST_P(EvaluatesTo, Value)
{
    const ValueCase& c = GetParam();
    const long double got = EvaluateExpression(QString::fromLatin1(c.entry));
    // The tolerance scales with the magnitude and never falls below an absolute 1e-15. Example:
    // for an expected 1500 it is 1.5e-12.
    const long double tolerance = 1e-15L * std::max<long double>(1.0L, std::fabs(c.expected));
    // EXPECT_NEAR takes doubles, so all three values are narrowed before comparing.
    EXPECT_NEAR(static_cast<double>(got), static_cast<double>(c.expected), static_cast<double>(tolerance));
}

constexpr long double kPi = std::numbers::pi_v<long double>;

// "2+3=5" giving 1 shows that = binds more loosely than +. | and & give 0 or 1, not bitwise
// results. A minus directly after an operator, as in "2*-3" and "2^-1", is read as a sign.
INSTANTIATE_TEST_SUITE_P(Arithmetic, EvaluatesTo, testing::Values(
    ValueCase{"2^3^2",        64},     // left to right
    ValueCase{"2+3*4",        14},
    ValueCase{"(2+3)*4",      20},
    ValueCase{"2*(3+4)",      14},
    ValueCase{"7%3",          1},
    ValueCase{"-7%3",         -1},     // sign of the dividend
    ValueCase{"7.9%3",        1},      // operands truncated
    ValueCase{"1=1",          1},
    ValueCase{"1=2",          0},
    ValueCase{"0|5",          1},
    ValueCase{"0|0",          0},
    ValueCase{"3&0",          0},
    ValueCase{"3&2",          1},
    ValueCase{"10/4",         2.5},
    ValueCase{"2-3",          -1},
    ValueCase{"2*-3",         -6},
    ValueCase{"2^-1",         0.5},
    ValueCase{"1E-3*2",       0.002},
    ValueCase{"--3",          3},
    ValueCase{"5--3",         8},
    ValueCase{"2-(0-3)",      5},
    ValueCase{" 2 *\t3 ",     6},      // blanks and tabs removed
    ValueCase{"((2))",        2},
    ValueCase{"1.5E3",        1500},
    ValueCase{".5",           0.5},
    ValueCase{"(-2)^2",       4},
    ValueCase{"2+3=5",        1}));

// "-3!" giving -6 shows that the factorial applies before the sign. "sqrt16" and "sin-1" show that
// a function takes its operand without parentheses.
INSTANTIATE_TEST_SUITE_P(Operands, EvaluatesTo, testing::Values(
    ValueCase{"5!",           120},
    ValueCase{"0!",           1},
    ValueCase{"-3!",          -6},
    ValueCase{"$FF",          255},
    ValueCase{"$ff",          255},
    ValueCase{"$1F",          31},
    ValueCase{"$FFFFFFFF",    -1},     // 32-bit two's complement, as the display writes -1
    ValueCase{"sqrt(16)+1",   5},
    ValueCase{"sqrt16",       4},
    ValueCase{"sin(0)",       0},
    ValueCase{"sin-1",        -0.841470984807896506652502321630299L},
    ValueCase{"2*sin(-1)",    -1.682941969615793013305004643260598L},
    ValueCase{"cos(0)",       1},
    ValueCase{"cosec(pi/2)",  1},
    ValueCase{"csc(pi/2)",    1},
    ValueCase{"sec(0)",       1},
    ValueCase{"cotan(pi/4)",  1},
    ValueCase{"tan(pi/4)",    1},
    ValueCase{"arctan(1)",    kPi / 4},
    ValueCase{"arcsin(1)",    kPi / 2},
    ValueCase{"arccos(1)",    0},
    ValueCase{"arctanh(0)",   0},
    ValueCase{"arccosh(1)",   0},
    ValueCase{"arcsinh(0)",   0},
    ValueCase{"sinh(0)",      0},
    ValueCase{"cosh(0)",      1},
    ValueCase{"tanh(0)",      0},
    ValueCase{"abs(-2.5)",    2.5},
    ValueCase{"frac(2.75)",   0.75},
    ValueCase{"frac(-2.75)",  -0.75},
    ValueCase{"int(-2.75)",   -2},
    ValueCase{"round(2.5)",   2},      // halves to even
    ValueCase{"round(3.5)",   4},
    ValueCase{"ceil(2.1)",    3},
    ValueCase{"floor(-2.1)",  -3},
    ValueCase{"ln(e)",        1},
    ValueCase{"log(1000)",    3},
    ValueCase{"pi",           kPi},
    ValueCase{"-pi*2",        -2 * kPi},
    ValueCase{"e",            std::numbers::e_v<long double>},
    ValueCase{"-e",           -std::numbers::e_v<long double>},
    ValueCase{"PI",           kPi}));  // operands are read in lower case

// The arithmetic flag records which of the two caught error types was thrown.
struct ErrorCase {
    const char* entry;
    const char* message; // after the common prefix
    bool arithmetic;     // an arithmetic fault (EMathError)
};

std::ostream& operator<<(std::ostream& os, const ErrorCase& c) { return os << '"' << c.entry << '"'; }

class Refuses : public testing::TestWithParam<ErrorCase> {};

TEST_P(Refuses, WithMessage)
{
    const ErrorCase& c = GetParam();
    // The optional tells "no error thrown" apart from a thrown error whose message is empty.
    std::optional<QString> message;
    bool arithmetic = false;
    try {
        EvaluateExpression(QString::fromLatin1(c.entry));
    } catch (const EMathError& e) {
        message = e.message();
        arithmetic = true;
    } catch (const EAssignError& e) {
        message = e.message();
    }
    ASSERT_TRUE(message.has_value()) << "no error";
    // Comparing as std::string lets gtest print both texts when they differ.
    EXPECT_EQ(message->toStdString(), (kPrefix + QString::fromLatin1(c.message)).toStdString());
    EXPECT_EQ(arithmetic, c.arithmetic);
}

// "" and "()" count as blank, but "   " is an invalid expression. A leading "+" is refused,
// although a leading "-" is accepted. An unclosed "(" gives the invalid-character message, while
// an unmatched ")" gives the parentheses message.
INSTANTIATE_TEST_SUITE_P(Entries, Refuses, testing::Values(
    ErrorCase{"",          "entry cannot be blank",                    false},
    ErrorCase{"()",        "entry cannot be blank",                    false},
    ErrorCase{"   ",       "invalid expression",                       false},
    ErrorCase{"5+",        "invalid expression",                       false},
    ErrorCase{"+5",        "invalid expression",                       false},
    ErrorCase{"5++3",      "invalid expression",                       false},
    ErrorCase{"2*(3",      "invalid character(s) in expression",       false},
    ErrorCase{"2*3)",      "() (parentheses) do not match",            false},
    ErrorCase{")(",        "() (parentheses) do not match",            false},
    ErrorCase{"abc",       "invalid character(s) in expression",       false},
    ErrorCase{"1,5",       "invalid character(s) in expression",       false},
    ErrorCase{"inf",       "invalid character(s) in expression",       false},
    ErrorCase{"nan",       "invalid character(s) in expression",       false},
    ErrorCase{"2.5!",      "! (factoral) applicable to integers only", false},
    ErrorCase{"$XY",       "invalid use of $ (hex function)",          false},
    ErrorCase{"$",         "invalid use of $ (hex function)",          false}));

// Juxtaposed parentheses would run into their neighbours once replaced by
// their value: 2(3+4) would read 27, (1)(2) 12.
INSTANTIATE_TEST_SUITE_P(Juxtaposition, Refuses, testing::Values(
    ErrorCase{"2(3+4)",    "invalid expression", false},
    ErrorCase{"(1)(2)",    "invalid expression", false},
    ErrorCase{"(3+4)2",    "invalid expression", false},
    ErrorCase{"2.(3)",     "invalid expression", false},
    ErrorCase{"(2)e3",     "invalid expression", false},
    ErrorCase{"1e(2)",     "invalid expression", false},
    ErrorCase{"(2).5",     "invalid expression", false}));

// Arithmetic faults are errors with a clear message, never a value.
INSTANTIATE_TEST_SUITE_P(ArithmeticFaults, Refuses, testing::Values(
    ErrorCase{"1/0",            "division by zero",                       true},
    ErrorCase{"0/0",            "division by zero",                       true},
    ErrorCase{"7%0",            "division by zero",                       true},
    ErrorCase{"0^-1",           "division by zero",                       true},
    ErrorCase{"cotan(0)",       "division by zero",                       true},
    ErrorCase{"cosec(0)",       "division by zero",                       true},
    ErrorCase{"ln(0)",          "argument out of range for the function", true},
    ErrorCase{"log(-1)",        "argument out of range for the function", true},
    ErrorCase{"sqrt(-1)",       "argument out of range for the function", true},
    ErrorCase{"arcsin(2)",      "argument out of range for the function", true},
    ErrorCase{"arccosh(0.5)",   "argument out of range for the function", true},
    ErrorCase{"arctanh(1)",     "argument out of range for the function", true},
    ErrorCase{"(0-8)^0.5",      "argument out of range for the function", true},
    ErrorCase{"1e4000*1e4000",  "numeric overflow",                       true},
    ErrorCase{"1e5000",         "numeric overflow",                       true},
    ErrorCase{"cosh(1e5)",      "numeric overflow",                       true},
    ErrorCase{"10^5000",        "numeric overflow",                       true},
    ErrorCase{"1755!",          "numeric overflow",                       true},
    ErrorCase{"1e12!",          "numeric overflow",                       true},
    ErrorCase{"1e30%3",         "value too large for an integer",         true},
    ErrorCase{"5%1e19",         "value too large for an integer",         true},
    ErrorCase{"round(1e19)",    "value too large for an integer",         true},
    ErrorCase{"ceil(3e9)",      "value too large for an integer",         true},
    ErrorCase{"floor(-3e9)",    "value too large for an integer",         true},
    ErrorCase{"$100000000",     "value too large for an integer",         true}));

TEST(Evaluator, LargestFactorialBeforeOverflow)
{
    // 1754! is about 1.98e4930, within the extended range.
    const long double f = EvaluateExpression(QStringLiteral("1754!"));
    EXPECT_TRUE(std::isfinite(f));
    // Checks that the value is a real result near the top of the range, not a clamped or reduced
    // one.
    EXPECT_GT(f, 1e4930L);
}

TEST(Evaluator, IntermediateResultsCarryEighteenDigits)
{
    // 1/3 is rounded to 18 digits before it is multiplied back.
    EXPECT_EQ(EvaluateExpression(QStringLiteral("1/3*3")), 0.999999999999999999L);
}

TEST(Evaluator, FunctionNames)
{
    // Names match in any case ("ARCTAN"), and "!" and "$" count as function names.
    for (const char* name : {"arctanh", "ARCTAN", "cotan", "tanh", "tan", "arccosh", "arccos", "cosh", "cos",
                             "sec", "arcsinh", "arcsin", "sinh", "sin", "cosec", "csc", "abs", "frac", "int",
                             "ln", "round", "ceil", "floor", "log", "sqrt", "!", "$"})
        EXPECT_TRUE(IsFunctionName(QString::fromLatin1(name))) << name;
    // Only a bare name matches: "sqrt4" carries an operand and is refused. The constants pi and e
    // are not functions, and exp is not among the names.
    for (const char* text : {"", "si", "sqrt4", "exp", "pi", "e"})
        EXPECT_FALSE(IsFunctionName(QString::fromLatin1(text))) << text;
}

TEST(Evaluator, OperandAlone)
{
    // EvaluateOperand takes one operand with its signs and function prefix, in any case, as
    // "sqrt--9" giving 3 shows.
    EXPECT_EQ(EvaluateOperand(QStringLiteral("--2")), 2.0L);
    EXPECT_EQ(EvaluateOperand(QStringLiteral("SQRT9")), 3.0L);
    EXPECT_EQ(EvaluateOperand(QStringLiteral("sqrt--9")), 3.0L);
}

} // namespace
} // namespace kestro
