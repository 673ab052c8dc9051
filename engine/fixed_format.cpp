#include "fixed_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kestro::fmt {
namespace {

// Powers of ten a double holds exactly, and as integers.
constexpr int kExactPowers = 22;
constexpr std::array<double, kExactPowers + 1> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::array<std::uint64_t, 20> kIntegerPowersOfTen = {1ULL,
                                                               10ULL,
                                                               100ULL,
                                                               1000ULL,
                                                               10000ULL,
                                                               100000ULL,
                                                               1000000ULL,
                                                               10000000ULL,
                                                               100000000ULL,
                                                               1000000000ULL,
                                                               10000000000ULL,
                                                               100000000000ULL,
                                                               1000000000000ULL,
                                                               10000000000000ULL,
                                                               100000000000000ULL,
                                                               1000000000000000ULL,
                                                               10000000000000000ULL,
                                                               100000000000000000ULL,
                                                               1000000000000000000ULL,
                                                               10000000000000000000ULL};

// The fast route: a value scaled to an integer below 2^52, whose fraction a
// double then holds exactly, with at most 15 digits in the field.
constexpr double kFastLimit = 4503599627370496.0;  // 2^52
constexpr int kFastDigits = 15;

// A wide field too narrow for its value falls back to the field of this
// width (a fixed-point value can need 309 digits).
constexpr int kWideFixedWidth = 400;
constexpr int kWideExponentWidth = 40;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes two digits of n < 100 at p.
void pairAt(char* p, unsigned n) { std::memcpy(p, kDigitPairs + 2 * n, 2); }

// Writes exactly `count` digits of n (leading zeros as needed, higher digits
// dropped) so that they end just before `end`; returns where they begin.
// Unsigned is 32 or 64 bits: the narrower arithmetic is cheaper. The counts of
// the report's and plot file's fields (1 to 4) are written without a loop.
template <typename Unsigned>
[[gnu::always_inline]] inline char* digitsBefore(char* end, Unsigned n, int count) {
  switch (count) {
    case 0: return end;
    case 1: end[-1] = static_cast<char>('0' + n % 10); return end - 1;
    case 2: pairAt(end - 2, static_cast<unsigned>(n % 100)); return end - 2;
    case 3:
      pairAt(end - 2, static_cast<unsigned>(n % 100));
      end[-3] = static_cast<char>('0' + n / 100 % 10);
      return end - 3;
    case 4:
      pairAt(end - 2, static_cast<unsigned>(n % 100));
      pairAt(end - 4, static_cast<unsigned>(n / 100 % 100));
      return end - 4;
    default: break;
  }
  for (; count >= 2; count -= 2) {
    const Unsigned higher = n / 100;
    end -= 2;
    pairAt(end, static_cast<unsigned>(n - higher * 100));
    n = higher;
  }
  if (count == 1) *--end = static_cast<char>('0' + n % 10);
  return end;
}

// Writes the digits of n (one for 0) so that they end just before `end`;
// returns where they begin.
template <typename Unsigned>
char* allDigitsBefore(char* end, Unsigned n) {
  while (n >= 100) {
    const Unsigned higher = n / 100;
    end -= 2;
    pairAt(end, static_cast<unsigned>(n - higher * 100));
    n = higher;
  }
  if (n >= 10) {
    end -= 2;
    pairAt(end, static_cast<unsigned>(n));
  } else {
    *--end = static_cast<char>('0' + n);
  }
  return end;
}

// The integer digits of `whole`, a point and `decimals` digits of `fraction`,
// ending before `end`.
template <typename Unsigned>
char* fixedDigitsBefore(char* end, Unsigned whole, Unsigned fraction, int decimals) {
  char* p = digitsBefore(end, fraction, decimals);
  *--p = '.';
  return allDigitsBefore(p, whole);
}

// Number of decimal digits of n (1 for 0).
int decimalDigits(std::uint64_t n) {
  int digits = 1;
  while (digits < 20 && n >= kIntegerPowersOfTen[static_cast<size_t>(digits)]) ++digits;
  return digits;
}

// A field of `width` blanks at `dest`, written eight at a time: up to seven
// characters beyond the field are written too, which the caller allows.
void blankField(char* dest, int width) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
  switch ((width + 7) / 8) {
    case 3: std::memcpy(dest + 16, &kEightBlanks, 8); [[fallthrough]];
    case 2: std::memcpy(dest + 8, &kEightBlanks, 8); [[fallthrough]];
    case 1: std::memcpy(dest, &kEightBlanks, 8); [[fallthrough]];
    case 0: return;
    default: std::memset(dest, ' ', static_cast<size_t>(width));
  }
}

// Rounds t ≥ 0 (below 2^52) to the nearest integer, ties away from zero, for
// the exact value that t stands for. t is that value correctly rounded (one
// multiplication or division by an exact power of ten), so it lies within one
// unit in the last place of it: away from a tie the fraction of t decides.
// Returns false when t lies too close to a tie to decide.
bool roundOffTie(double t, std::uint64_t& rounded) {
  const std::int64_t whole = static_cast<std::int64_t>(t);
  const double fraction = t - static_cast<double>(whole);  // exact below 2^52
  const double unitInLastPlace = t * 2.3e-16;              // at least one ulp of t
  if (std::fabs(fraction - 0.5) <= unitInLastPlace) return false;
  rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// Decimal exponent e with 10^(e−1) ≤ magnitude < 10^e, or one less, from the
// binary exponent (floor(x·log10 2) as (x·78913) >> 18 holds for |x| < 1700).
int decimalExponentGuess(double magnitude) {
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
  return ((binary * 78913) >> 18) + 1;
}

// magnitude × 10^scale, correctly rounded, or a negative number when the
// power is not exact in a double.
double scaledByPowerOfTen(double magnitude, int scale) {
  if (scale >= 0 && scale <= kExactPowers) return magnitude * kPowersOfTen[static_cast<size_t>(scale)];
  if (scale < 0 && -scale <= kExactPowers) return magnitude / kPowersOfTen[static_cast<size_t>(-scale)];
  return -1.0;
}

// The `digits` significant digits of a positive finite magnitude, rounded,
// and its exponent (magnitude ≈ 0.digits × 10^exponent) by the fast route;
// false when that route cannot decide.
bool fastSignificantDigits(double magnitude, int digits, std::uint64_t& rounded, int& exponent) {
  if (digits < 1 || digits > kFastDigits || magnitude < 1e-290) return false;
  const double upper = kPowersOfTen[static_cast<size_t>(digits)];
  const double lower = kPowersOfTen[static_cast<size_t>(digits) - 1];
  int e = decimalExponentGuess(magnitude);
  double t = scaledByPowerOfTen(magnitude, digits - e);
  if (t >= upper) t = scaledByPowerOfTen(magnitude, digits - ++e);
  if (!(t >= lower * (1.0 - 1e-15) && t < upper) || !roundOffTie(t, rounded)) return false;
  if (rounded == kIntegerPowersOfTen[static_cast<size_t>(digits)]) {  // 0.999..5 carries into a new digit
    rounded /= 10;
    ++e;
  }
  if (rounded < kIntegerPowersOfTen[static_cast<size_t>(digits) - 1]) return false;
  exponent = e;
  return true;
}

// The digits of a magnitude rounded to `decimals` places, ties away from
// zero, from its exact decimal expansion (every double has a finite one of
// at most 1074 decimals, which std::to_chars writes exactly at that
// precision). The point is left out.
std::string exactFixedDigits(double magnitude, int decimals) {
  constexpr int kAllDecimals = 1074;
  const int precision = decimals + 1 > kAllDecimals ? decimals + 1 : kAllDecimals;
  std::vector<char> buf(static_cast<size_t>(precision) + 320);
  const auto end =
      std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::fixed, precision).ptr;
  std::string digits;
  bool inFraction = false;
  int kept = 0;
  bool roundUp = false;
  for (const char* p = buf.data(); p != end; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    if (inFraction && kept == decimals) {
      roundUp = *p >= '5';
      break;
    }
    if (inFraction) ++kept;
    digits.push_back(*p);
  }
  if (roundUp) {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  return digits;
}

// The significant digits of a magnitude (not 0, finite) rounded to `digits`
// places, ties away from zero, from its exact expansion; `exponent` such that
// magnitude ≈ 0.digits × 10^exponent.
std::string exactSignificantDigits(double magnitude, int digits, int& exponent) {
  constexpr int kAllDigits = 770;  // a double has at most 767 significant decimal digits
  const int precision = digits > kAllDigits ? digits : kAllDigits;
  std::vector<char> buf(static_cast<size_t>(precision) + 16);
  const auto end =
      std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, precision).ptr;
  std::string all;
  const char* p = buf.data();
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') all.push_back(*p);
  int decimalExponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, decimalExponent);
  exponent = decimalExponent + 1;
  const bool roundUp = all[static_cast<size_t>(digits)] >= '5';
  all.resize(static_cast<size_t>(digits));
  if (roundUp) {
    size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(all.begin(), '1');
      all.pop_back();
      ++exponent;
    } else {
      ++all[i - 1];
    }
  }
  return all;
}

void appendStars(std::string& out, int width) {
  if (width > 0) out.append(static_cast<size_t>(width), '*');
}

void appendPadded(std::string& out, std::string_view body, int width) {
  if (static_cast<int>(body.size()) < width) out.append(static_cast<size_t>(width) - body.size(), ' ');
  out.append(body);
}

// A formatted number ([-]0.xxx or [-]ddd.xxx) in a field of `width`: padded
// with blanks; without the leading zero of "0." when that makes it fit; else
// asterisks. A wide field (wideWidth > 0) too narrow for the number gives one
// blank and the number as it would stand in a field of `wideWidth`.
void fitField(std::string& out, std::string_view number, bool negative, int width, int wideWidth) {
  const int length = static_cast<int>(number.size());
  const size_t zeroAt = negative ? 1 : 0;
  const bool zeroOptional = number.size() > zeroAt + 1 && number[zeroAt] == '0' && number[zeroAt + 1] == '.';
  auto withoutZero = [&] {
    out.append(number.substr(0, zeroAt));
    out.append(number.substr(zeroAt + 1));
  };
  if (length <= width) return appendPadded(out, number, width);
  if (zeroOptional && length - 1 <= width) return withoutZero();
  if (wideWidth <= 0) return appendStars(out, width);
  out.push_back(' ');
  if (length <= wideWidth) {
    out.append(number);
    return;
  }
  if (zeroOptional && length - 1 <= wideWidth) return withoutZero();
  appendStars(out, wideWidth);
}

// Fw.d from the exact expansion, for every value the fast route leaves.
void appendExactFixed(std::string& out, double value, int width, int decimals, bool wide) {
  if (!std::isfinite(value)) {
    if (wide) out.push_back(' ');
    return appendStars(out, wide ? kWideFixedWidth : width);
  }
  if (decimals < 0) decimals = 0;
  const std::string digits = exactFixedDigits(std::fabs(value), decimals);
  const bool negative = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos;
  // At least "0." before the decimals.
  const size_t padded =
      digits.size() < static_cast<size_t>(decimals) + 1 ? static_cast<size_t>(decimals) + 1 : digits.size();
  std::string number(negative ? "-" : "");
  number.append(padded - digits.size(), '0');
  number.append(digits);
  number.insert(number.size() - static_cast<size_t>(decimals), 1, '.');
  fitField(out, number, negative, width, wide ? kWideFixedWidth : 0);
}

// Ew.d from the exact expansion, for every value the fast route leaves.
void appendExactExponent(std::string& out, double value, int width, int digits, bool wide) {
  const int fallbackWidth = wide ? kWideExponentWidth : width;
  if (!std::isfinite(value) || digits < 1) {
    if (wide) out.push_back(' ');
    return appendStars(out, fallbackWidth);
  }
  const double magnitude = std::fabs(value);
  int exponent = 0;
  const std::string mantissa = magnitude == 0.0 ? std::string(static_cast<size_t>(digits), '0')
                                                : exactSignificantDigits(magnitude, digits, exponent);
  const int absExponent = exponent < 0 ? -exponent : exponent;
  if (absExponent > 999) {
    if (wide) out.push_back(' ');
    return appendStars(out, fallbackWidth);
  }
  const bool negative = std::signbit(value) && magnitude != 0.0;
  // [-]0.mantissa then E±ee, or ±eee when the exponent needs a third digit.
  std::string number(negative ? "-0." : "0.");
  number.append(mantissa);
  if (absExponent <= 99) number.push_back('E');
  number.push_back(exponent < 0 ? '-' : '+');
  if (absExponent >= 100) number.push_back(static_cast<char>('0' + absExponent / 100));
  number.append(kDigitPairs + 2 * (absExponent % 100), 2);
  fitField(out, number, negative, width, wide ? kWideExponentWidth : 0);
}

// The field by the fast route when it can be written that way, else by the
// exact one.
template <typename Fast, typename Exact>
void appendField(std::string& out, int width, Fast fast, Exact exact) {
  char field[72];
  if (width > 0 && width + 8 <= static_cast<int>(sizeof field) && fast(field)) {
    out.append(field, static_cast<size_t>(width));
    return;
  }
  exact();
}

}  // namespace

bool writeFixedField(char* dest, double value, int width, int decimals) {
  if (decimals < 0 || decimals > kFastDigits) return false;
  const double scaled = std::fabs(value) * kPowersOfTen[static_cast<size_t>(decimals)];
  std::uint64_t rounded = 0;
  if (!(scaled < kFastLimit) || !roundOffTie(scaled, rounded)) return false;  // also NaN and infinities
  const std::uint64_t unit = kIntegerPowersOfTen[static_cast<size_t>(decimals)];
  const std::uint64_t whole = rounded / unit;
  const std::uint64_t fraction = rounded - whole * unit;
  const bool negative = std::signbit(value) && rounded != 0;
  const int wholeRoom = width - decimals - 1 - (negative ? 1 : 0);  // integer digits the field can take
  if (wholeRoom < 1 || (wholeRoom < 20 && whole >= kIntegerPowersOfTen[static_cast<size_t>(wholeRoom)])) return false;
  blankField(dest, width);
  char* p = rounded <= 0xffffffffULL ? fixedDigitsBefore<std::uint32_t>(dest + width, static_cast<std::uint32_t>(whole),
                                                                        static_cast<std::uint32_t>(fraction), decimals)
                                     : fixedDigitsBefore<std::uint64_t>(dest + width, whole, fraction, decimals);
  if (negative) p[-1] = '-';
  return true;
}

bool writeExponentField(char* dest, double value, int width, int digits) {
  const double magnitude = std::fabs(value);
  std::uint64_t rounded = 0;
  int exponent = 0;
  if (magnitude != 0.0 && !(std::isfinite(magnitude) && fastSignificantDigits(magnitude, digits, rounded, exponent)))
    return false;
  const int absExponent = exponent < 0 ? -exponent : exponent;
  const bool negative = std::signbit(value) && magnitude != 0.0;
  if (absExponent > 99 || digits < 1 || (negative ? 1 : 0) + 2 + digits + 4 > width) return false;
  blankField(dest, width);
  char* p = dest + width - 2;
  std::memcpy(p, kDigitPairs + 2 * absExponent, 2);
  *--p = exponent < 0 ? '-' : '+';
  *--p = 'E';
  p = rounded <= 0xffffffffULL ? digitsBefore<std::uint32_t>(p, static_cast<std::uint32_t>(rounded), digits)
                               : digitsBefore<std::uint64_t>(p, rounded, digits);
  *--p = '.';
  *--p = '0';
  if (negative) p[-1] = '-';
  return true;
}

void appendI(std::string& out, long long value, int width, int minDigits) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0ULL - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char buf[48];
  char* end = buf + sizeof buf;
  const int shown = minDigits > 40 ? 40 : minDigits;
  const int digits = decimalDigits(magnitude);
  char* begin = digitsBefore<std::uint64_t>(end, magnitude, digits > shown ? digits : shown);
  if (negative) *--begin = '-';
  if (end - begin > width) return appendStars(out, width);
  appendPadded(out, std::string_view(begin, static_cast<size_t>(end - begin)), width);
}

void appendF(std::string& out, double value, int width, int decimals) {
  appendField(
      out, width, [&](char* field) { return writeFixedField(field, value, width, decimals); },
      [&] { appendExactFixed(out, value, width, decimals, false); });
}

void appendE(std::string& out, double value, int width, int digits) {
  appendField(
      out, width, [&](char* field) { return writeExponentField(field, value, width, digits); },
      [&] { appendExactExponent(out, value, width, digits, false); });
}

void appendWideF(std::string& out, double value, int width, int decimals) {
  appendField(
      out, width, [&](char* field) { return writeFixedField(field, value, width, decimals); },
      [&] { appendExactFixed(out, value, width, decimals, true); });
}

void appendWideE(std::string& out, double value, int width, int digits) {
  appendField(
      out, width, [&](char* field) { return writeExponentField(field, value, width, digits); },
      [&] { appendExactExponent(out, value, width, digits, true); });
}

void appendA(std::string& out, std::string_view text, int width) {
  if (width <= 0) return;
  const std::string_view cut = text.substr(0, static_cast<size_t>(width));
  out.append(cut);
  out.append(static_cast<size_t>(width) - cut.size(), ' ');
}

std::string I(long long value, int width) { return I(value, width, 1); }

std::string I(long long value, int width, int minDigits) {
  std::string s;
  appendI(s, value, width, minDigits);
  return s;
}

std::string F(double value, int width, int decimals) {
  std::string s;
  appendF(s, value, width, decimals);
  return s;
}

std::string E(double value, int width, int digits) {
  std::string s;
  appendE(s, value, width, digits);
  return s;
}

std::string wideF(double value, int width, int decimals) {
  std::string s;
  appendWideF(s, value, width, decimals);
  return s;
}

std::string wideE(double value, int width, int digits) {
  std::string s;
  appendWideE(s, value, width, digits);
  return s;
}

std::string X(int count) { return std::string(static_cast<size_t>(count > 0 ? count : 0), ' '); }

std::string repeat(char c, int count) { return std::string(static_cast<size_t>(count > 0 ? count : 0), c); }

std::string A(std::string_view text, int width) {
  std::string s;
  appendA(s, text, width);
  return s;
}

std::string countField(long long value) { return I(value, kCountFieldWidth); }

}  // namespace kestro::fmt
