#include "fixed_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "fixed_fast_route.h"

namespace kestro::fmt {

std::int64_t fast::roundAtTie(double magnitude, int scale) {
  if (scale < -kExactPowers || scale > kExactPowers) return -1;
  const double t = scaledByPowerOfTen(magnitude, scale);
  if (!(t < kLimit)) return -1;
  // The residual of the scaling, formed without rounding by a fused
  // multiply-add: zero exactly when t is the scaled value itself.
  const double power = kPowersOfTen[static_cast<size_t>(scale < 0 ? -scale : scale)];
  const double residual = scale >= 0 ? std::fma(magnitude, power, -t) : std::fma(t, power, -magnitude);
  if (residual != 0.0) return -1;
  const auto whole = static_cast<std::int64_t>(t);
  return whole + (t - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

namespace {

using fast::kDigitPairs;

// A wide field too narrow for its value falls back to the field of this
// width (a fixed-point value can need 309 digits).
constexpr int kWideFixedWidth = 400;
constexpr int kWideExponentWidth = 40;

// Number of decimal digits of n (1 for 0).
int decimalDigits(std::uint64_t n) {
  int digits = 1;
  while (digits < 20 && n >= fast::kIntegerPowersOfTen[static_cast<size_t>(digits)]) ++digits;
  return digits;
}

// The decimal expansion of a finite magnitude as std::to_chars writes it in
// `format`, of which the first `exactDecimals` digits after the point are
// those of the exact binary value, cut and not rounded. Every double has a
// finite expansion (at most 1074 decimals, 767 significant digits), which
// std::to_chars writes exactly at that precision, but that is long: the
// expansion is first asked with a few guard digits more. Its rounding at the
// last guard digit reaches the digits before the guard only by a carry through
// a run of nines, which leaves the guard digits all zeros; while one of them is
// not a zero, the digits before them are exact. Otherwise the whole expansion
// is written.
std::string exactExpansion(double magnitude, std::chars_format format, int exactDecimals) {
  constexpr int kGuardDigits = 20;
  constexpr int kAllDecimals = 1074;
  constexpr size_t kRoom = 340;  // integer digits, point, exponent
  std::string text(static_cast<size_t>(exactDecimals + kGuardDigits) + kRoom, '\0');
  const char* end =
      std::to_chars(text.data(), text.data() + text.size(), magnitude, format, exactDecimals + kGuardDigits).ptr;
  const size_t guardFrom = text.find('.') + 1 + static_cast<size_t>(exactDecimals);
  if (text.find_first_not_of('0', guardFrom) < guardFrom + kGuardDigits) {
    text.resize(static_cast<size_t>(end - text.data()));
    return text;
  }
  const int precision = exactDecimals > kAllDecimals ? exactDecimals : kAllDecimals;
  text.assign(static_cast<size_t>(precision) + kRoom, '\0');
  end = std::to_chars(text.data(), text.data() + text.size(), magnitude, format, precision).ptr;
  text.resize(static_cast<size_t>(end - text.data()));
  return text;
}

// The digits of a magnitude rounded to `decimals` places, ties away from
// zero, decided on the exact binary value. The point is left out.
std::string exactFixedDigits(double magnitude, int decimals) {
  const std::string text = exactExpansion(magnitude, std::chars_format::fixed, decimals + 1);
  const char* const end = text.data() + text.size();
  std::string digits;
  bool inFraction = false;
  int kept = 0;
  bool roundUp = false;
  for (const char* p = text.data(); p != end; ++p) {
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
  // d.ddd…e±x: the digit before the point and `digits` after it are exact,
  // the last of them deciding the rounding.
  const std::string text = exactExpansion(magnitude, std::chars_format::scientific, digits);
  const char* const end = text.data() + text.size();
  std::string all;
  const char* p = text.data();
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
  char field[fast::kWidestField + 8];
  if (fast(field)) {
    out.append(field, static_cast<size_t>(width));
    return;
  }
  exact();
}

}  // namespace

void appendI(std::string& out, long long value, int width, int minDigits) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0ULL - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char buf[48];
  char* end = buf + sizeof buf;
  const int shown = minDigits > 40 ? 40 : minDigits;
  const int digits = decimalDigits(magnitude);
  char* begin = fast::digitsBefore<std::uint64_t>(end, magnitude, digits > shown ? digits : shown);
  if (negative) *--begin = '-';
  if (end - begin > width) return appendStars(out, width);
  appendPadded(out, std::string_view(begin, static_cast<size_t>(end - begin)), width);
}

void appendF(std::string& out, double value, int width, int decimals) {
  appendField(
      out, width, [&](char* field) { return fast::fixedField(field, value, width, decimals); },
      [&] { appendExactFixed(out, value, width, decimals, false); });
}

void appendE(std::string& out, double value, int width, int digits) {
  appendField(
      out, width, [&](char* field) { return fast::exponentField(field, value, width, digits); },
      [&] { appendExactExponent(out, value, width, digits, false); });
}

void appendWideF(std::string& out, double value, int width, int decimals) {
  appendField(
      out, width, [&](char* field) { return fast::fixedField(field, value, width, decimals); },
      [&] { appendExactFixed(out, value, width, decimals, true); });
}

void appendWideE(std::string& out, double value, int width, int digits) {
  appendField(
      out, width, [&](char* field) { return fast::exponentField(field, value, width, digits); },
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

std::string exactF(double value, int width, int decimals, bool wide) {
  std::string s;
  appendExactFixed(s, value, width, decimals, wide);
  return s;
}

std::string exactE(double value, int width, int digits, bool wide) {
  std::string s;
  appendExactExponent(s, value, width, digits, wide);
  return s;
}

std::string A(std::string_view text, int width) {
  std::string s;
  appendA(s, text, width);
  return s;
}

std::string countField(long long value) { return I(value, kCountFieldWidth); }

}  // namespace kestro::fmt
