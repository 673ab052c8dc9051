#include "FloatFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace kestro {

namespace {

// The digits and decimal exponent of |value| rounded to `digits` significant
// digits, trailing zeros removed ("15", -6 for 1.5E-6).
struct Decomposed {
    std::string digits;
    int exponent = 0;
};

Decomposed Decompose(long double magnitude, int digits)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digits - 1);
    const std::string text(buffer, result.ptr);
    // d.ddddde±xx
    const auto ePos = text.find('e');
    Decomposed d;
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.exponent = std::stoi(text.substr(ePos + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

QString FormatScientific(long double value, int decimals, int exponentDigits)
{
    if (value == 0.0L) // also -0: no sign on zero
        value = 0.0L;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    // d.ddde±xx: the exponent has at least two digits.
    std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string exponent = text.substr(e + 2);
    while (static_cast<int>(exponent.size()) > std::max(exponentDigits, 1) && exponent.front() == '0')
        exponent.erase(0, 1);
    while (static_cast<int>(exponent.size()) < exponentDigits)
        exponent.insert(0, 1, '0');
    text = text.substr(0, e) + 'E' + text[e + 1] + exponent;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FormatGeneral(long double value, int digits)
{
    if (value == 0.0L)
        return QStringLiteral("0");
    const bool negative = std::signbit(value);
    const Decomposed d = Decompose(std::fabs(value), digits);
    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= -4 && d.exponent < digits) {
        if (d.exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += d.digits;
        } else if (count <= d.exponent + 1) {
            out += d.digits;
            out.append(static_cast<std::size_t>(d.exponent + 1 - count), '0');
        } else {
            out += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
            out += '.';
            out += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
        }
    } else {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        out += 'E';
        out += std::to_string(d.exponent);
    }
    return QString::fromLatin1(out.c_str());
}

QString FormatHex(long double value)
{
    const long double rounded = RoundHalfEven(value);
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        return FormatGeneral(value, kEntryDigits);
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(rounded));
    return QStringLiteral("$") + QString::number(bits, 16).toUpper().rightJustified(4, u'0');
}

std::optional<long double> ParseDecimal(const std::string& text)
{
    // Check the form first: strtold would also accept "inf", "nan", hex floats
    // and leading blanks, none of which is a number the user may type.
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // strtold_l in the C locale: ERANGE overflow gives ±HUGE_VALL (infinite on
    // this platform), underflow gives 0 or a denormal; both are what we want.
    return strtold_l(text.c_str(), nullptr, CLocale());
}

long double RoundHalfEven(long double value)
{
    // nearbyintl follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; the program never does.
    return std::nearbyint(value);
}

} // namespace kestro
