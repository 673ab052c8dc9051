#include "free_format_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "input_error.h"
#include "printable_text.h"

namespace kestro {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// The lines of the text without their line ends (LF, or CR LF).
std::vector<std::string_view> splitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

namespace {

// The common short numbers of the files, [-]digits[.digits][E[±]digits] with
// at most 15 significant digits and a power of ten a double holds exactly:
// one multiplication or division of two exact doubles rounds the value
// correctly, as std::from_chars would. False for every other word, which the
// general parser then decides on.
bool parseShortReal(std::string_view word, double& value) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  size_t i = 0;
  const bool negative = i < word.size() && word[i] == '-';
  if (negative) ++i;
  std::uint64_t mantissa = 0;
  int significant = 0, scale = 0, digits = 0;
  bool point = false;
  for (; i < word.size(); ++i) {
    const char c = word[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      ++digits;
      if (mantissa == 0 && c == '0') {
        if (point) --scale;  // leading zeros after the point only scale
        continue;
      }
      if (++significant > 15) return false;
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) --scale;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < word.size()) {
    if (word[i] != 'e' && word[i] != 'E' && word[i] != 'd' && word[i] != 'D') return false;
    ++i;
    bool negativeExponent = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negativeExponent = word[i++] == '-';
    if (i == word.size() || word.size() - i > 3) return false;
    int exponent = 0;
    for (; i < word.size(); ++i) {
      if (word[i] < '0' || word[i] > '9') return false;
      exponent = exponent * 10 + (word[i] - '0');
    }
    scale += negativeExponent ? -exponent : exponent;
  }
  if (scale < -22 || scale > 22) return false;
  const double m = static_cast<double>(mantissa);
  const double magnitude = scale >= 0 ? m * kPowers[scale] : m / kPowers[-scale];
  value = negative ? -magnitude : magnitude;
  return std::isfinite(value);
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

FreeFormatReader::FreeFormatReader(std::string fileLabel, std::string_view content)
    : label_(std::move(fileLabel)), content_(content), lines_(splitLines(content_)) {}

std::string FreeFormatReader::itemSuffix() const {
  if (itemKind_.empty()) return "";
  return upper(" of " + std::string(itemKind_) + " " + std::to_string(itemNumber_));
}

std::string FreeFormatReader::describe(std::string_view what) const { return upper(what) + itemSuffix(); }

void FreeFormatReader::fail(std::string_view problem) const { failAtLine(line_, problem); }

void FreeFormatReader::failAtGroup(std::string_view problem) const { failAtLine(groupLine_, problem); }

void FreeFormatReader::failAtLine(size_t line, std::string_view problem) const {
  throw InputError({"ERROR IN INPUT FILE " + printable(label_),
                    "AT LINE " + std::to_string(std::min(line, lines_.size()) + 1) + ": " + std::string(problem)});
}

std::string FreeFormatReader::textLine(int width, std::string_view what) {
  if (line_ >= lines_.size()) fail("UNEXPECTED END OF FILE, EXPECTED " + describe(what));
  std::string text(lines_[line_].substr(0, static_cast<size_t>(width)));
  text.resize(static_cast<size_t>(width), ' ');
  ++line_;
  col_ = 0;
  return text;
}

bool FreeFormatReader::rawLine(std::string& text) {
  if (col_ != 0) {
    ++line_;
    col_ = 0;
  }
  if (line_ >= lines_.size()) return false;
  text.assign(lines_[line_++]);
  return true;
}

namespace {
bool isBlank(std::string_view line) {
  for (char c : line)
    if (!isSeparator(c)) return false;
  return true;
}
}  // namespace

void FreeFormatReader::beginGroup() {
  if (col_ != 0) {
    ++line_;
    col_ = 0;
  }
  while (line_ < lines_.size() && isBlank(lines_[line_])) ++line_;
  groupLine_ = line_;
  valuesRead_ = 0;
}

void FreeFormatReader::endGroup() {
  if (line_ < lines_.size()) {
    const std::string_view text = lines_[line_];
    while (col_ < text.size() && isSeparator(text[col_])) ++col_;
    if (col_ < text.size()) {
      const size_t start = col_;
      while (col_ < text.size() && !isSeparator(text[col_])) ++col_;
      fail("\"" + printable(text.substr(start, col_ - start)) + "\" FOLLOWS " + describe(lastWhat_) +
           " ON ITS LINE; EACH GROUP OF VALUES STANDS ON A LINE OF ITS OWN");
    }
    ++line_;
  }
  col_ = 0;
}

std::string_view FreeFormatReader::nextWord(std::string_view what) {
  if (line_ >= lines_.size()) fail("UNEXPECTED END OF FILE, EXPECTED " + describe(what));
  const std::string_view text = lines_[line_];
  while (col_ < text.size() && isSeparator(text[col_])) ++col_;
  if (col_ == text.size()) {
    fail(describe(what) + " IS MISSING: THE LINE ENDS AFTER " + std::to_string(valuesRead_) +
         (valuesRead_ == 1 ? " VALUE" : " VALUES"));
  }
  const size_t start = col_;
  while (col_ < text.size() && !isSeparator(text[col_])) ++col_;
  ++valuesRead_;
  lastWhat_.assign(what);  // described only when a message needs it
  return text.substr(start, col_ - start);
}

double FreeFormatReader::real(std::string_view what) {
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

int FreeFormatReader::integerGroup(std::string_view what) {
  beginGroup();
  const int v = integer(what);
  endGroup();
  return v;
}

}  // namespace kestro
