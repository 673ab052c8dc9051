#include "Evaluator.h"

#include "EntryErrors.h"
#include "EvaluatorMessages.h"
#include "FloatFormat.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

namespace msg = evaluator_messages;

namespace {

[[noreturn]] void Fail(const QString& message) { throw EAssignError(message); }
[[noreturn]] void Fault(const QString& message) { throw EMathError(message); }

// Every result passes here: nothing infinite or undefined leaves the evaluator.
long double RequireFinite(long double value)
{
    if (std::isnan(value))
        Fault(msg::kDomain);
    if (std::isinf(value))
        Fault(msg::kOverflow);
    return value;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

constexpr std::string_view kOperatorChars = "^*/%+-=|&";

bool IsOperatorChar(char c) { return kOperatorChars.find(c) != std::string_view::npos; }

// A minus after one of these characters is a sign, not a subtraction.
constexpr std::string_view kSignPrefixes = "%&*+/=^|Ee-";

// Function names, longest first wherever one is a prefix of another.
constexpr std::array<std::string_view, 25> kFunctionsLongestFirst = {
    "arctanh", "arctan", "cotan",   "tanh",   "tan",   "arccosh", "arccos", "cosh", "cosec",
    "cos",     "sec",    "arcsinh", "arcsin", "sinh",  "sin",     "csc",    "abs",  "frac",
    "int",     "ln",     "round",   "ceil",   "floor", "log",     "sqrt"};

bool IsFunctionNameStd(const std::string& text)
{
    const std::string lower = Lower(text);
    if (lower == "!" || lower == "$")
        return true;
    for (std::string_view name : kFunctionsLongestFirst)
        if (lower == name)
            return true;
    return false;
}

long double Reciprocal(long double denominator)
{
    if (denominator == 0.0L)
        Fault(msg::kDivisionByZero);
    return RequireFinite(1.0L / denominator);
}

long double RequireDomain(bool inside, long double value)
{
    if (!inside)
        Fault(msg::kDomain);
    return RequireFinite(value);
}

// Integer conversions refuse values outside the target type instead of
// converting them (which would be undefined behaviour).
long double ToInt32Checked(long double integral)
{
    if (!(integral >= INT32_MIN && integral <= INT32_MAX))
        Fault(msg::kIntegerRange);
    return integral;
}

std::int64_t TruncToInt64Checked(long double value)
{
    const long double t = std::trunc(value);
    // 2^63 is exactly representable; INT64_MAX is not reachable as a float bound.
    if (!(t >= -9223372036854775808.0L && t < 9223372036854775808.0L))
        Fault(msg::kIntegerRange);
    return static_cast<std::int64_t>(t);
}

long double ApplyFunction(std::string_view name, long double x)
{
    // clang-format off
    if (name == "arctanh") return RequireDomain(std::fabs(x) < 1.0L, std::atanh(x));
    if (name == "arctan") return RequireFinite(std::atan(x));
    if (name == "cotan") return Reciprocal(std::tan(x));
    if (name == "tanh") return RequireFinite(std::tanh(x));
    if (name == "tan") return RequireFinite(std::tan(x));
    if (name == "arccosh") return RequireDomain(x >= 1.0L, std::acosh(x));
    if (name == "arccos") return RequireDomain(std::fabs(x) <= 1.0L, std::acos(x));
    if (name == "cosh") return RequireFinite(std::cosh(x));
    if (name == "cosec" || name == "csc") return Reciprocal(std::sin(x));
    if (name == "cos") return RequireFinite(std::cos(x));
    if (name == "sec") return Reciprocal(std::cos(x));
    if (name == "arcsinh") return RequireFinite(std::asinh(x));
    if (name == "arcsin") return RequireDomain(std::fabs(x) <= 1.0L, std::asin(x));
    if (name == "sinh") return RequireFinite(std::sinh(x));
    if (name == "sin") return RequireFinite(std::sin(x));
    if (name == "abs") return std::fabs(x);
    if (name == "frac") return x - std::trunc(x);
    if (name == "int") return std::trunc(x);
    if (name == "ln") return RequireDomain(x > 0.0L, std::log(x));
    if (name == "round") return static_cast<long double>(TruncToInt64Checked(RoundHalfEven(x)));
    if (name == "ceil") return ToInt32Checked(std::ceil(x));
    if (name == "floor") return ToInt32Checked(std::floor(x));
    if (name == "log") return RequireDomain(x > 0.0L, std::log10(x));
    if (name == "sqrt") return RequireDomain(x >= 0.0L, std::sqrt(x));
    // clang-format on
    Fail(msg::kInvalidCharacters);
}

// |x| × (|x| − 1) × … × 1 with the sign of x; stops as soon as the product
// overflows, so even 1e12! answers at once.
long double Factorial(long double x)
{
    if (x != std::trunc(x))
        Fail(msg::kFactorial);
    long double product = 1.0L;
    for (long double k = std::fabs(x); k > 1.0L; k -= 1.0L) {
        product *= k;
        if (std::isinf(product))
            Fault(msg::kOverflow);
    }
    return x < 0.0L ? -product : product;
}

// "$" and hexadecimal digits: a 32-bit integer, read in two's complement so
// that $FFFFFFFF is -1 (the hexadecimal display writes -1 that way).
long double Hexadecimal(const std::string& digits)
{
    if (digits.empty())
        Fail(msg::kHex);
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            Fail(msg::kHex);
        const unsigned digit =
            IsDigit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>(c - 'a' + 10);
        value = value * 16 + digit;
        if (value > 0xFFFFFFFFull)
            Fault(msg::kIntegerRange);
    }
    return static_cast<long double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

long double Operand(std::string text)
{
    // A double sign cancels: remove every "--" (one pass, as the user reads it).
    std::string cancelled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            ++i;
            continue;
        }
        cancelled += text[i];
    }
    const std::string s = Lower(cancelled);

    if (s == "pi")
        return std::numbers::pi_v<long double>;
    if (s == "-pi")
        return -std::numbers::pi_v<long double>;
    if (s == "e")
        return std::numbers::e_v<long double>;
    if (s == "-e")
        return -std::numbers::e_v<long double>;

    for (std::string_view name : kFunctionsLongestFirst)
        if (s.starts_with(name))
            return ApplyFunction(name, Operand(s.substr(name.size())));

    if (!s.empty() && s.back() == '!')
        return Factorial(Operand(s.substr(0, s.size() - 1)));

    if (!s.empty() && s.front() == '$')
        return Hexadecimal(s.substr(1));

    const auto value = ParseDecimal(s);
    if (!value)
        Fail(msg::kInvalidCharacters);
    return RequireFinite(*value);
}

long double ApplyOperator(char op, long double a, long double b)
{
    switch (op) {
    case '^':
        if (a < 0.0L && b != std::trunc(b))
            Fault(msg::kDomain);
        if (a == 0.0L && b < 0.0L)
            Fault(msg::kDivisionByZero);
        return RequireFinite(std::pow(a, b));
    case '*':
        return RequireFinite(a * b);
    case '/':
        if (b == 0.0L)
            Fault(msg::kDivisionByZero);
        return RequireFinite(a / b);
    case '%': {
        const std::int64_t dividend = TruncToInt64Checked(a);
        const std::int64_t divisor = TruncToInt64Checked(b);
        if (divisor == 0)
            Fault(msg::kDivisionByZero);
        // INT64_MIN % -1 overflows in C++; the remainder is 0 anyway.
        if (divisor == -1)
            return 0.0L;
        return static_cast<long double>(dividend % divisor);
    }
    case '&':
        return (a != 0.0L && b != 0.0L) ? 1.0L : 0.0L;
    case '+':
        return RequireFinite(a + b);
    case '-':
        return RequireFinite(a - b);
    case '|':
        return (a != 0.0L || b != 0.0L) ? 1.0L : 0.0L;
    case '=':
        return a == b ? 1.0L : 0.0L;
    default:
        Fail(msg::kInvalidExpression);
    }
}

std::string Formatted(long double value) { return FormatGeneral(value, kEntryDigits).toStdString(); }

long double Expression(const std::string& input);

// Replaces each parenthesised part, innermost first, by the text of its value.
std::string ReduceParentheses(std::string s)
{
    for (;;) {
        const std::size_t close = s.find(')');
        if (close == std::string::npos)
            return s;
        const std::size_t open = close == 0 ? std::string::npos : s.rfind('(', close - 1);
        if (open == std::string::npos)
            Fail(msg::kParentheses);
        // The result simply takes the place of its parentheses, so a number
        // next to them would run into it: 2(3+4) would read 27 and (1)(2) 12.
        // Such juxtapositions are refused; a function name before "(" is fine.
        if (open > 0) {
            const char before = s[open - 1];
            const bool exponentLetter =
                (before == 'e' || before == 'E') && open > 1 && (IsDigit(s[open - 2]) || s[open - 2] == '.');
            if (IsDigit(before) || before == '.' || before == ')' || exponentLetter)
                Fail(msg::kInvalidExpression);
        }
        if (close + 1 < s.size()) {
            const char after = s[close + 1];
            if (!IsOperatorChar(after) && after != ')' && after != '!')
                Fail(msg::kInvalidExpression);
        }
        const long double inner = Expression(s.substr(open + 1, close - open - 1));
        s = s.substr(0, open) + Formatted(inner) + s.substr(close + 1);
    }
}

bool MinusIsSign(const std::string& s, std::size_t i, const std::string& operandSoFar)
{
    if (i == 0)
        return true;
    if (IsFunctionNameStd(s.substr(0, i)))
        return true;
    // Also after a function name that starts the current operand, so that
    // 2*sin(-1), which reads 2*sin-1 once the parentheses are gone, works.
    if (!operandSoFar.empty() && operandSoFar != "!" && operandSoFar != "$" &&
        IsFunctionNameStd(operandSoFar))
        return true;
    return kSignPrefixes.find(s[i - 1]) != std::string_view::npos;
}

long double Expression(const std::string& input)
{
    if (input.empty())
        Fail(msg::kBlank);
    std::string s;
    for (char c : input)
        if (c != ' ' && c != '\t')
            s += c;
    s = ReduceParentheses(s);

    std::vector<std::string> operands;
    std::vector<char> operators;
    std::string current;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool isOperator = c == '-' ? !MinusIsSign(s, i, current) : (IsOperatorChar(c));
        if (isOperator) {
            operands.push_back(current);
            operators.push_back(c);
            current.clear();
        } else {
            current += c;
        }
    }
    operands.push_back(current);
    for (const std::string& operand : operands)
        if (operand.empty())
            Fail(msg::kInvalidExpression);

    // Four passes by precedence; each walks left to right so operators of one
    // level associate to the left (2^3^2 is 64).
    constexpr std::array<std::string_view, 4> kLevels = {"^", "*/%&", "+-|", "="};
    for (std::string_view level : kLevels) {
        std::size_t i = 0;
        while (i < operators.size()) {
            if (level.find(operators[i]) == std::string_view::npos) {
                ++i;
                continue;
            }
            const long double a = Operand(operands[i]);
            const long double b = Operand(operands[i + 1]);
            operands[i] = Formatted(ApplyOperator(operators[i], a, b));
            operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return Operand(operands.front());
}

} // namespace

long double EvaluateExpression(const QString& text) { return Expression(text.toStdString()); }

long double EvaluateOperand(const QString& text) { return Operand(text.toStdString()); }

bool IsFunctionName(const QString& text) { return IsFunctionNameStd(text.toStdString()); }

} // namespace kestro
