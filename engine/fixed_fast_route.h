#pragma once
// The fast route of the Fw.d and Ew.d fields (see fixed_format.h for the
// rules), inline so that a writer of many rows, whose widths and decimals are
// constants, gets a field in a few dozen instructions.
//
// The value is scaled by a power of ten in double: one multiplication or
// division by an exact power, so the result t is the exact scaled value
// correctly rounded, within half a unit in its last place. Below 2^52 a double
// holds the fraction of t exactly; unless t lies exactly at a half, the exact
// value rounds to the same integer as t does (roundOffTie), and its digits are
// written from a 64-bit integer. At a half t decides only when the scaling was
// exact (a binary tie such as 0.25 to one decimal). For a half the scaling
// made, for magnitudes beyond 2^52 after scaling, for values that are not
// finite and for fields too narrow, the fast route declines and the field is
// written from the exact decimal expansion instead (fixed_format.cpp).
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kestro::fmt::fast {

// Powers of ten a double holds exactly, and as integers.
inline constexpr int kExactPowers = 22;
inline constexpr std::array<double, kExactPowers + 1> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::array<std::uint64_t, 20> kIntegerPowersOfTen = {1ULL,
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

// A scaled value below 2^52, whose fraction a double holds exactly, with at
// most 15 digits in the field.
inline constexpr double kLimit = 4503599627370496.0;  // 2^52
inline constexpr int kMostDigits = 15;
// Widest field the fast route writes (the fields of the files are narrower).
inline constexpr int kWidestField = 40;

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the two digits of n < 100 at p.
[[gnu::always_inline]] inline void pairAt(char* p, unsigned n) { std::memcpy(p, kDigitPairs + 2 * n, 2); }

// `count` blanks at dest, written eight at a time: up to seven characters
// beyond them are written too, which every caller allows.
[[gnu::always_inline]] inline void blanks(char* dest, int count) {
  constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
  for (int i = 0; i < count; i += 8) std::memcpy(dest + i, &kEightBlanks, 8);
}

// Writes exactly `count` digits of n (leading zeros as needed, higher digits
// dropped) so that they end just before `end`; returns where they begin. With
// a constant count the loop unrolls into pair moves.
template <typename Unsigned>
[[gnu::always_inline]] inline char* digitsBefore(char* end, Unsigned n, int count) {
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
[[gnu::always_inline]] inline char* allDigitsBefore(char* end, Unsigned n) {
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

// Rounds t ≥ 0 (below 2^52) to the nearest integer, ties away from zero, for
// the exact value x that t stands for: t is x correctly rounded by one
// multiplication or division. Below 2^52 every k + ½ is a double and the
// fraction of t is exact; rounding is monotone, so x lies below k + ½ when t
// does and above it when t does. Only a t exactly at k + ½ leaves the side of
// x open: then this returns false.
[[gnu::always_inline]] inline bool roundOffTie(double t, std::uint64_t& rounded) {
  const std::int64_t whole = static_cast<std::int64_t>(t);
  const double fraction = t - static_cast<double>(whole);  // exact below 2^52
  if (fraction == 0.5) return false;
  rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// At a tie: t = magnitude × 10^scale as scaledByPowerOfTen forms it (below
// 2^52), exactly at k + ½. When the scaling was exact (as for 106.25 or 0.25,
// whose binary fractions end within the decimals), t is the exact value and
// rounds away from zero to the integer returned; returns −1 when it was not,
// and only the exact decimal expansion can decide. Out of line: ties are rare
// (and the values the fast route keeps in registers need not survive a call).
std::int64_t roundAtTie(double magnitude, int scale);

// Decimal exponent e with 10^(e−1) ≤ magnitude < 10^e, or one less, from the
// binary exponent (floor(x·log10 2) as (x·78913) >> 18 holds for |x| < 1700).
// Far beyond the powers of ten a double holds (subnormal numbers, infinities,
// NaN) it lies beyond them too.
[[gnu::always_inline]] inline int decimalExponentGuess(double magnitude) {
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
  return ((binary * 78913) >> 18) + 1;
}

// magnitude × 10^scale, correctly rounded (one multiplication or division by
// an exact power). Precondition: |scale| ≤ kExactPowers.
[[gnu::always_inline]] inline double scaledByPowerOfTen(double magnitude, int scale) {
  return scale >= 0 ? magnitude * kPowersOfTen[static_cast<size_t>(scale)]
                    : magnitude / kPowersOfTen[static_cast<size_t>(-scale)];
}

// The `digits` significant digits of a positive magnitude, rounded, and its
// exponent (magnitude ≈ 0.digits × 10^exponent, |exponent| ≤ 38); false when
// the fast route cannot decide.
[[gnu::always_inline]] inline bool significantDigits(double magnitude, int digits, std::uint64_t& rounded,
                                                     int& exponent) {
  const double upper = kPowersOfTen[static_cast<size_t>(digits)];
  int e = decimalExponentGuess(magnitude);
  // The scaling must be one exact power; this also turns away the values
  // that are not finite and those far from the powers a double holds.
  if (digits - e < -kExactPowers + 1 || digits - e > kExactPowers) return false;
  // As the guess is never above the exponent, t is never below 10^(digits−1)
  // (a power a double holds exactly, so rounding keeps t on its side).
  double t = scaledByPowerOfTen(magnitude, digits - e);
  if (t >= upper) t = scaledByPowerOfTen(magnitude, digits - ++e);
  if (!(t < upper)) return false;
  if (!roundOffTie(t, rounded)) {
    const std::int64_t atTie = roundAtTie(magnitude, digits - e);
    if (atTie < 0) return false;
    rounded = static_cast<std::uint64_t>(atTie);
  }
  if (rounded == kIntegerPowersOfTen[static_cast<size_t>(digits)]) {  // 0.999..5 carries into a new digit
    rounded /= 10;
    ++e;
  }
  exponent = e;
  return true;
}

// The common case of Fw.d: writes exactly `width` characters at `dest` and
// returns true when the value, rounded by the fast route, fits its field with
// its leading zero; otherwise returns false (a tie that the scaling blurred, a
// number too large, a field too narrow) and the field must be written by the
// exact route. Precondition: `dest` has room for width + 8 characters (blanks
// are written eight at a time; what lies beyond the field is left undefined).
[[gnu::always_inline]] inline bool fixedField(char* dest, double value, int width, int decimals) {
  // The digits the field can take beside the point: one more than a
  // negative value can.
  const int room = width - 1;
  if (decimals < 0 || decimals > kMostDigits || room < decimals + 1 || width > kWidestField) return false;
  const bool minus = std::signbit(value);
  const double magnitude = std::fabs(value);
  const double scaled = magnitude * kPowersOfTen[static_cast<size_t>(decimals)];
  if (!(scaled < kLimit)) return false;  // also NaN and infinities
  std::uint64_t rounded = 0;
  if (!roundOffTie(scaled, rounded)) {
    const std::int64_t atTie = roundAtTie(magnitude, decimals);
    if (atTie < 0) return false;
    rounded = static_cast<std::uint64_t>(atTie);
  }
  if (room < 20 && rounded >= kIntegerPowersOfTen[static_cast<size_t>(room)]) return false;
  // A value that rounds to zero is written without a sign.
  const bool negative = minus && rounded != 0;
  if (negative && (room - 1 < decimals + 1 || (room - 1 < 20 && rounded >= kIntegerPowersOfTen[room - 1])))
    return false;
  blanks(dest, width - decimals - 2);  // the units digit, the point and the decimals are written below
  char* p = dest + width;
  if (width <= 10) {  // then rounded < 10^9: the narrower arithmetic is cheaper
    const auto r = static_cast<std::uint32_t>(rounded);
    const auto unit = static_cast<std::uint32_t>(kIntegerPowersOfTen[static_cast<size_t>(decimals)]);
    const std::uint32_t whole = r / unit;
    p = digitsBefore<std::uint32_t>(p, r - whole * unit, decimals);
    *--p = '.';
    p = allDigitsBefore<std::uint32_t>(p, whole);
  } else {
    const std::uint64_t unit = kIntegerPowersOfTen[static_cast<size_t>(decimals)];
    const std::uint64_t whole = rounded / unit;
    p = digitsBefore<std::uint64_t>(p, rounded - whole * unit, decimals);
    *--p = '.';
    p = allDigitsBefore<std::uint64_t>(p, whole);
  }
  if (negative) p[-1] = '-';
  return true;
}

// The common case of Ew.d ([-]0.ddddE±ee), as fixedField for Fw.d.
[[gnu::always_inline]] inline bool exponentField(char* dest, double value, int width, int digits) {
  if (digits < 1 || digits > kMostDigits || 2 + digits + 4 > width || width > kWidestField) return false;
  const bool minus = std::signbit(value);
  const double magnitude = std::fabs(value);
  std::uint64_t rounded = 0;
  int exponent = 0;
  bool negative = false;  // zero is written without a sign
  if (magnitude != 0.0) {
    if (!significantDigits(magnitude, digits, rounded, exponent)) return false;
    negative = minus;
    if (negative && 3 + digits + 4 > width) return false;
  }
  blanks(dest, width - digits - 6);  // "0.", the digits and the exponent are written below
  char* p = dest + width - 2;
  pairAt(p, static_cast<unsigned>(exponent < 0 ? -exponent : exponent));
  *--p = exponent < 0 ? '-' : '+';
  *--p = 'E';
  p = digits <= 9 ? digitsBefore<std::uint32_t>(p, static_cast<std::uint32_t>(rounded), digits)
                  : digitsBefore<std::uint64_t>(p, rounded, digits);
  p -= 2;
  std::memcpy(p, "0.", 2);
  if (negative) p[-1] = '-';
  return true;
}

}  // namespace kestro::fmt::fast
