#pragma once
// Number texts of the data-entry components: the general format with a given
// number of significant digits and the "$" hexadecimal form. Always "." as the
// decimal separator, whatever the user's locale, so that a text written by
// the program reads back to the same value.

#include <QString>
#include <optional>

namespace kestro {

// Significant digits of the entry fields and of the evaluator's intermediate
// results (extended precision carries about 19).
inline constexpr int kEntryDigits = 18;
// Significant digits of grid cell texts and of the combo field.
inline constexpr int kCellDigits = 8;

// General format: the value cut to `digits` significant digits, fixed notation
// without trailing zeros when the rounded magnitude is at least 0.0001 and the
// integer part has at most `digits` digits, otherwise scientific ("1.5E-6",
// "1E20"). Zero is "0". Precondition: value is finite.
QString FormatGeneral(long double value, int digits);

// Scientific notation with `decimals` digits after the point and an exponent
// of at least `exponentDigits` digits after its sign: FormatScientific(15, 2,
// 2) is "1.50E+01", FormatScientific(15, 2, 1) "1.50E+1". Zero carries no
// sign. Precondition: value is finite.
QString FormatScientific(long double value, int decimals, int exponentDigits);

// "$" and the value rounded to the nearest integer (halves to even) in upper-case
// hexadecimal with at least 4 digits, negative values in 32-bit two's complement.
// A value outside the 32-bit range has no such form: the general format with
// kEntryDigits digits is returned instead.
QString FormatHex(long double value);

// Reads a plain decimal number: optional sign, digits, optional "." and digits,
// optional exponent "e"/"E" with optional sign and digits. Returns nothing when
// the text is not such a number. A number too large for the extended type reads
// as an infinity (the caller reports the overflow); one too small reads as 0.
std::optional<long double> ParseDecimal(const std::string& text);

// Nearest integer, halves to even (the rounding of the whole program).
long double RoundHalfEven(long double value);

} // namespace kestro
