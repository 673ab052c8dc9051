#include "free_format_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "input_error.h"
#include "printable_text.h"

namespace kestro {
namespace {

constexpr std::array<bool, 256> kSeparators = [] {
  std::array<bool, 256> table{};
  for (const unsigned char c : {' ', '\t', ',', '\r'}) table[c] = true;
  return table;
}();

bool isSeparator(char c) { return kSeparators[static_cast<unsigned char>(c)]; }

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

constexpr int kExactPowers = 22;
constexpr double kPowers[kExactPowers + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return static_cast<unsigned>(c - '0') <= 9; }

// Appends the digits at p to the mantissa; returns where they end.
const char* digitsInto(const char* p, std::uint64_t& mantissa) {
  for (unsigned d; (d = static_cast<unsigned>(*p) - '0') <= 9; ++p) mantissa = mantissa * 10 + d;
  return p;
}

// The common short numbers of the files, [-]digits[.digits][E[±]digits] of
// at most 16 characters before the exponent, at most 15 significant digits
// and a power of ten a double holds exactly: one multiplication or division
// of two exact doubles rounds the value correctly, as std::from_chars would.
// Reads from p, which must be followed by a character that cannot continue a
// number (a separator, a line end, a NUL); returns where the number ends, or
// nullptr for every other word, which the general parser then decides on
// (to the same value where both read it).
const char* scanShortReal(const char* p, double& value) {
  const bool negative = *p == '-';
  if (negative) ++p;
  const char* const first = p;
  std::uint64_t mantissa = 0;  // leading zeros add nothing to it
  p = digitsInto(p, mantissa);
  int scale = 0;
  const bool point = *p == '.';
  if (point) {
    const char* const fraction = ++p;
    p = digitsInto(p, mantissa);
    scale = -static_cast<int>(p - fraction);
  }
  // Digits there must be; within 16 characters the mantissa cannot overflow,
  // and it stays below 10^15 exactly when its significant digits are 15 at most.
  const auto length = p - first;
  if (length == (point ? 1 : 0) || length > 16 || mantissa >= 1000000000000000ULL) return nullptr;
  if ((*p | 0x20) == 'e' || (*p | 0x20) == 'd') {
    ++p;
    bool negativeExponent = false;
    if (*p == '+' || *p == '-') negativeExponent = *p++ == '-';
    const char* exponentFrom = p;
    int exponent = 0;
    // Three digits at most: a longer exponent ("1.5D-7200000000") is the
    // general parser's, and its digits are never summed here (they would
    // overflow an int).
    for (; isDigit(*p); ++p) {
      if (p - exponentFrom == 3) return nullptr;
      exponent = exponent * 10 + (*p - '0');
    }
    if (p == exponentFrom) return nullptr;
    scale += negativeExponent ? -exponent : exponent;
    if (scale > kExactPowers) return nullptr;
  }
  if (scale < -kExactPowers) return nullptr;
  const double m = static_cast<double>(mantissa);
  const double magnitude = scale >= 0 ? m * kPowers[scale] : m / kPowers[-scale];
  value = negative ? -magnitude : magnitude;
  return p;
}

// scanShortReal for a whole word.
bool parseShortReal(std::string_view word, double& value) {
  char terminated[64];
  if (word.size() >= sizeof terminated) return false;
  std::memcpy(terminated, word.data(), word.size());
  terminated[word.size()] = '\0';
  return scanShortReal(terminated, value) == terminated + word.size();
}

}  // namespace

bool parseReal(std::string_view word, double& value) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  if (word.empty() || word.front() == '+') return false;
  if (parseShortReal(word, value)) return true;
  bool doubleExponent = false;  // a D exponent letter is accepted like E
  for (char c : word) {
    if (c == 'd' || c == 'D')
      doubleExponent = true;
    else if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
      return false;
  }
  std::string withE;
  if (doubleExponent) {
    withE.assign(word);
    for (char& c : withE)
      if (c == 'd' || c == 'D') c = 'e';
    word = withE;
  }
  double parsed = 0;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), parsed, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool parseInteger(std::string_view word, int& value) {
  std::string_view text = word;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  long long parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(parsed);
  return true;
}

FreeFormatReader::FreeFormatReader(std::string fileLabel, std::string content)
    : label_(std::move(fileLabel)), content_(std::move(content)) {
  fileEnd_ = content_.data() + content_.size();
  lineBegin_ = cursor_ = content_.data();
}

std::string FreeFormatReader::itemSuffix() const {
  if (itemKind_.empty()) return "";
  return upper(" of " + std::string(itemKind_) + " " + std::to_string(itemNumber_));
}

std::string FreeFormatReader::describe(std::string_view what) const { return upper(what) + itemSuffix(); }

void FreeFormatReader::fail(std::string_view problem) const { failAtLine(line_, problem); }

void FreeFormatReader::failAtGroup(std::string_view problem) const { failAtLine(groupLine_, problem); }

void FreeFormatReader::failAtLine(size_t line, std::string_view problem) const {
  throw InputError({"ERROR IN INPUT FILE " + printable(label_),
                    "AT LINE " + std::to_string(line + 1) + ": " + std::string(problem)});
}

// Blanks come in runs: they are passed over before the separator table is
// asked. The character that ends a line (line feed, NUL) is never a blank.
const char* FreeFormatReader::skipSeparators(const char* p) const {
  for (;;) {
    while (*p == ' ') ++p;
    if (endsLine(p) || !isSeparator(*p)) return p;
    ++p;
  }
}

const char* FreeFormatReader::endOfLine(const char* from) const {
  if (endsLine(from)) return from;
  const void* feed = std::memchr(from, '\n', static_cast<size_t>(fileEnd_ - from));
  return feed != nullptr ? static_cast<const char*>(feed) : fileEnd_;
}

void FreeFormatReader::nextLine() {
  const char* end = endOfLine(cursor_);
  lineBegin_ = cursor_ = end == fileEnd_ ? fileEnd_ : end + 1;
  midLine_ = false;
  ++line_;
}

std::string FreeFormatReader::textLine(int width, std::string_view what) {
  if (atEnd()) fail("UNEXPECTED END OF FILE, EXPECTED " + describe(what));
  const char* end = endOfLine(lineBegin_);
  if (end != lineBegin_ && end[-1] == '\r') --end;
  std::string text(lineBegin_, std::min(static_cast<size_t>(end - lineBegin_), static_cast<size_t>(width)));
  text.resize(static_cast<size_t>(width), ' ');
  cursor_ = end;
  nextLine();
  return text;
}

bool FreeFormatReader::rawLine(std::string& text) {
  if (midLine_) nextLine();
  if (atEnd()) return false;
  const char* end = endOfLine(lineBegin_);
  cursor_ = end;
  if (end != lineBegin_ && end[-1] == '\r') --end;
  text.assign(lineBegin_, end);
  nextLine();
  return true;
}

void FreeFormatReader::beginGroup() {
  if (midLine_) nextLine();
  // Blank lines are passed over; the cursor waits at the first value.
  while (!atEnd()) {
    cursor_ = skipSeparators(lineBegin_);
    if (!endsLine(cursor_)) break;
    nextLine();
  }
  groupLine_ = line_;
  valuesRead_ = 0;
}

void FreeFormatReader::endGroup() {
  if (!atEnd()) {
    const char* p = skipSeparators(cursor_);
    if (!endsLine(p)) {
      const char* start = p;
      while (!endsLine(p) && !isSeparator(*p)) ++p;
      fail("\"" + printable(std::string_view(start, static_cast<size_t>(p - start))) + "\" FOLLOWS " +
           describe(lastWhat_) + " ON ITS LINE; EACH GROUP OF VALUES STANDS ON A LINE OF ITS OWN");
    }
    cursor_ = p;
    nextLine();
  }
  midLine_ = false;
}

std::string_view FreeFormatReader::nextWord(std::string_view what) {
  if (atEnd()) fail("UNEXPECTED END OF FILE, EXPECTED " + describe(what));
  const char* start = skipSeparators(cursor_);
  if (endsLine(start)) {
    fail(describe(what) + " IS MISSING: THE LINE ENDS AFTER " + std::to_string(valuesRead_) +
         (valuesRead_ == 1 ? " VALUE" : " VALUES"));
  }
  const char* end = start;
  while (!endsLine(end) && !isSeparator(*end)) ++end;
  valueRead(end, what);
  return {start, static_cast<size_t>(end - start)};
}

double FreeFormatReader::real(std::string_view what) {
  // The common short number is read where it stands; every other word by the
  // general parser.
  if (!atEnd()) {
    const char* start = skipSeparators(cursor_);
    double value = 0;
    const char* end = endsLine(start) ? nullptr : scanShortReal(start, value);
    if (end != nullptr && (endsLine(end) || isSeparator(*end))) {
      valueRead(end, what);
      return value;
    }
  }
  const std::string_view word = nextWord(what);
  double value = 0;
  if (!parseReal(word, value)) fail("EXPECTED A NUMBER FOR " + describe(what) + ", FOUND \"" + printable(word) + "\"");
  return value;
}

int FreeFormatReader::integer(std::string_view what) {
  const std::string_view word = nextWord(what);
  int value = 0;
  if (!parseInteger(word, value))
    fail("EXPECTED AN INTEGER FOR " + describe(what) + ", FOUND \"" + printable(word) + "\"");
  return value;
}

double FreeFormatReader::realGroup(std::string_view what) {
  beginGroup();
  const double v = real(what);
  endGroup();
  return v;
}

void FreeFormatReader::realGroup(std::span<const std::string_view> whats, double* values) {
  beginGroup();
  // The common line: only short numbers, as many as asked, nothing after them.
  if (!atEnd()) {
    const char* p = cursor_;
    size_t read = 0;
    for (; read < whats.size(); ++read) {
      p = skipSeparators(p);
      const char* end = endsLine(p) ? nullptr : scanShortReal(p, values[read]);
      if (end == nullptr || !(endsLine(end) || isSeparator(*end))) break;
      p = end;
    }
    if (read == whats.size() && endsLine(p = skipSeparators(p))) {
      if (!whats.empty()) valueRead(p, whats.back());
      valuesRead_ = static_cast<int>(whats.size());
      nextLine();
      return;
    }
  }
  // Anything else value by value, with the messages of each.
  for (size_t i = 0; i < whats.size(); ++i) values[i] = real(whats[i]);
  endGroup();
}

int FreeFormatReader::integerGroup(std::string_view what) {
  beginGroup();
  const int v = integer(what);
  endGroup();
  return v;
}

}  // namespace kestro
