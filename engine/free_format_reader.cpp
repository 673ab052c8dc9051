#include "free_format_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "input_error.h"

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

bool parseReal(std::string_view word, double& value) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  if (word.empty() || word.front() == '+') return false;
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

std::string FreeFormatReader::describe(std::string_view what) const {
  if (itemKind_.empty()) return upper(what);
  return upper(std::string(what) + " of " + std::string(itemKind_) + " " + std::to_string(itemNumber_));
}

void FreeFormatReader::fail(std::string_view problem) const {
  throw InputError({"ERROR IN INPUT FILE " + label_,
                    "AT LINE " + std::to_string(std::min(line_, lines_.size()) + 1) + ": " + std::string(problem)});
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

void FreeFormatReader::beginGroup() {
  if (col_ != 0) {
    ++line_;
    col_ = 0;
  }
}

void FreeFormatReader::endGroup() {
  if (line_ < lines_.size()) ++line_;
  col_ = 0;
}

std::string_view FreeFormatReader::nextWord(std::string_view what) {
  while (true) {
    if (line_ >= lines_.size()) fail("UNEXPECTED END OF FILE, EXPECTED " + describe(what));
    const std::string_view text = lines_[line_];
    while (col_ < text.size() && isSeparator(text[col_])) ++col_;
    if (col_ < text.size()) break;
    ++line_;
    col_ = 0;
  }
  const std::string_view text = lines_[line_];
  const size_t start = col_;
  while (col_ < text.size() && !isSeparator(text[col_])) ++col_;
  return text.substr(start, col_ - start);
}

double FreeFormatReader::real(std::string_view what) {
  const std::string_view word = nextWord(what);
  double value = 0;
  if (!parseReal(word, value))
    fail("EXPECTED A NUMBER FOR " + describe(what) + ", FOUND \"" + std::string(word) + "\"");
  return value;
}

int FreeFormatReader::integer(std::string_view what) {
  const std::string_view word = nextWord(what);
  int value = 0;
  if (!parseInteger(word, value))
    fail("EXPECTED AN INTEGER FOR " + describe(what) + ", FOUND \"" + std::string(word) + "\"");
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
