#pragma once
// Fixed-width number fields of the report and the plot data file.
//
// The layouts are given in the classic edit-descriptor notation:
//   Iw    integer right-aligned in w columns;  Iw.m  with at least m digits
//   Fw.d  fixed point, d decimals;             Ew.d  0.dddd E±ee, d digits
//   nX    n blanks
// A number that does not fit its field is written as w asterisks. Rounding is
// to nearest with ties away from zero, decided on the exact binary value, and
// a value that rounds to zero is written without a minus sign. The output never
// depends on the process locale: the decimal separator is always ".".
//
// The append forms write a field at the end of a line under construction
// without any allocation of their own; the forms returning a string build one
// field alone. Writers of many rows use FixedLine (fixed_line.h), which writes
// the common fields by the inline fast route of fixed_fast_route.h.
#include <string>
#include <string_view>

namespace kestro::fmt {

void appendI(std::string& out, long long value, int width, int minDigits = 1);
void appendF(std::string& out, double value, int width, int decimals);
void appendE(std::string& out, double value, int width, int digits);

// Fields of the plot data file, which is read by splitting on blanks: a value
// too wide for its field is written in full after one blank instead of as
// asterisks, so the file stays readable.
void appendWideF(std::string& out, double value, int width, int decimals);
void appendWideE(std::string& out, double value, int width, int digits);

// Text field Aw: the text cut or blank-padded to w characters.
void appendA(std::string& out, std::string_view text, int width);

std::string I(long long value, int width);
std::string I(long long value, int width, int minDigits);
std::string F(double value, int width, int decimals);
std::string E(double value, int width, int digits);
std::string X(int count);
std::string repeat(char c, int count);
std::string wideF(double value, int width, int decimals);
std::string wideE(double value, int width, int digits);
std::string A(std::string_view text, int width);

// Fw.d and Ew.d (with `wide`, as wideF and wideE) by the exact route alone,
// from the exact decimal expansion of the value: what the fast route must
// write wherever it writes a field.
std::string exactF(double value, int width, int decimals, bool wide = false);
std::string exactE(double value, int width, int digits, bool wide = false);

// An integer of a header or count line: one blank-led field of 12 columns, the
// layout the reader splits on blanks.
std::string countField(long long value);
inline constexpr int kCountFieldWidth = 12;

}  // namespace kestro::fmt
