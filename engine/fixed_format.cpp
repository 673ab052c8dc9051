#include "fixed_format.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace kestro::fmt {
namespace {

std::string stars(int width) { return std::string(static_cast<size_t>(width > 0 ? width : 0), '*'); }

std::string padLeft(const std::string& s, int width) {
  if (static_cast<int>(s.size()) >= width) return s;
  return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

// Digits of a value printed with std::to_chars: locale-independent and exact
// to the requested precision.
std::string toChars(double value, std::chars_format format, int precision) {
  std::vector<char> buf(static_cast<size_t>(precision) + 400);
  const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision);
  return std::string(buf.data(), result.ptr);
}

// Decimal expansion of |value| with `decimals` digits after the point, rounded
// half away from zero. The guard digits carry the exact binary value far
// enough that they decide the rounding.
std::string roundedFixedDigits(double magnitude, int decimals) {
  constexpr int kGuard = 40;
  std::string digits = toChars(magnitude, std::chars_format::fixed, decimals + kGuard);

  const size_t point = digits.find('.');
  std::string intPart = digits.substr(0, point);
  std::string frac = digits.substr(point + 1);
  const bool roundUp = frac[static_cast<size_t>(decimals)] >= '5';
  frac.resize(static_cast<size_t>(decimals));
  std::string all = intPart + frac;
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<size_t>(i)] == '9') {
      all[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0)
      all.insert(all.begin(), '1');
    else
      ++all[static_cast<size_t>(i)];
  }
  const size_t intDigits = all.size() - static_cast<size_t>(decimals);
  return all.substr(0, intDigits) + "." + all.substr(intDigits);
}

bool allZeroDigits(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

}  // namespace

std::string I(long long value, int width) { return I(value, width, 1); }

std::string I(long long value, int width, int minDigits) {
  const bool negative = value < 0;
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  if (negative) digits.insert(digits.begin(), '-');
  if (static_cast<int>(digits.size()) > width) return stars(width);
  return padLeft(digits, width);
}

std::string F(double value, int width, int decimals) {
  if (!std::isfinite(value)) return stars(width);
  std::string body = roundedFixedDigits(std::fabs(value), decimals);
  const bool negative = std::signbit(value) && !allZeroDigits(body);
  if (negative) body.insert(body.begin(), '-');
  if (static_cast<int>(body.size()) > width) {
    // The leading zero of a value below one is optional.
    const size_t zeroAt = negative ? 1 : 0;
    if (body.size() > zeroAt + 1 && body[zeroAt] == '0' && body[zeroAt + 1] == '.') body.erase(zeroAt, 1);
  }
  if (static_cast<int>(body.size()) > width) return stars(width);
  return padLeft(body, width);
}

std::string E(double value, int width, int digits) {
  if (!std::isfinite(value) || digits < 1) return stars(width);
  const double magnitude = std::fabs(value);
  std::string mantissa;  // the d digits after "0."
  int exponent = 0;      // value = 0.mantissa * 10^exponent
  if (magnitude == 0.0) {
    mantissa.assign(static_cast<size_t>(digits), '0');
  } else {
    constexpr int kGuard = 40;
    const int precision = digits - 1 + kGuard;
    const std::string s = toChars(magnitude, std::chars_format::scientific, precision);
    const size_t ePos = s.find('e');
    std::string all = s.substr(0, 1) + s.substr(2, ePos - 2);  // significant digits
    exponent = std::stoi(s.substr(ePos + 1)) + 1;
    const bool roundUp = all[static_cast<size_t>(digits)] >= '5';
    all.resize(static_cast<size_t>(digits));
    if (roundUp) {
      int i = digits - 1;
      while (i >= 0 && all[static_cast<size_t>(i)] == '9') {
        all[static_cast<size_t>(i)] = '0';
        --i;
      }
      if (i < 0) {
        all.insert(all.begin(), '1');
        all.pop_back();
        ++exponent;
      } else {
        ++all[static_cast<size_t>(i)];
      }
    }
    mantissa = all;
  }
  const bool negative = std::signbit(value) && magnitude != 0.0;
  const int absExp = exponent < 0 ? -exponent : exponent;
  std::string expText;
  if (absExp <= 99) {
    expText = std::string("E") + (exponent < 0 ? "-" : "+") + (absExp < 10 ? "0" : "") + std::to_string(absExp);
  } else if (absExp <= 999) {
    expText = std::string(exponent < 0 ? "-" : "+") + std::to_string(absExp);  // the E gives way to a third digit
  } else {
    return stars(width);
  }
  std::string body = std::string(negative ? "-" : "") + "0." + mantissa + expText;
  if (static_cast<int>(body.size()) > width) body.erase(negative ? 1 : 0, 1);
  if (static_cast<int>(body.size()) > width) return stars(width);
  return padLeft(body, width);
}

namespace {
// The field as it stands, or the whole value after one blank when it does not fit.
std::string widened(const std::string& field, const std::string& wideField) {
  if (field.find('*') == std::string::npos) return field;
  return " " + wideField.substr(wideField.find_first_not_of(' '));
}
}  // namespace

std::string wideF(double value, int width, int decimals) {
  return widened(F(value, width, decimals), F(value, 400, decimals));
}

std::string wideE(double value, int width, int digits) { return widened(E(value, width, digits), E(value, 40, digits)); }

std::string X(int count) { return std::string(static_cast<size_t>(count > 0 ? count : 0), ' '); }

std::string repeat(char c, int count) { return std::string(static_cast<size_t>(count > 0 ? count : 0), c); }

std::string A(std::string_view text, int width) {
  std::string s(text.substr(0, static_cast<size_t>(width)));
  s.resize(static_cast<size_t>(width), ' ');
  return s;
}

std::string countField(long long value) { return I(value, 12); }

}  // namespace kestro::fmt
