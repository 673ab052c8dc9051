#pragma once
// One line of the report or the plot data file, built field by field (see
// fixed_format.h for the fields). The buffer is kept from line to line, so a
// table of thousands of rows allocates once, and the common fields are
// written straight into it:
//
//   FixedLine row;
//   for (...) report.line(row.clear().X(11).F(depth, 7, 2).X(6).F(load, 8, 1));
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fixed_format.h"

namespace kestro {

class FixedLine {
 public:
  FixedLine() : buffer_(kInitialSize) {}

  FixedLine& clear() {
    size_ = 0;
    return *this;
  }
  FixedLine& X(int count) { return repeat(' ', count); }
  FixedLine& repeat(char c, int count) {
    if (count > 0) {
      char* p = room(static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) p[i] = c;  // a few blanks: cheaper than a call
      size_ += static_cast<size_t>(count);
    }
    return *this;
  }
  FixedLine& text(std::string_view s) {
    char* p = room(s.size());
    if (s.size() >= 8 && s.size() <= 16) {
      // Two overlapping eight-character moves: cheaper than a call for a field.
      std::memcpy(p, s.data(), 8);
      std::memcpy(p + s.size() - 8, s.data() + s.size() - 8, 8);
    } else if (!s.empty()) {
      std::memcpy(p, s.data(), s.size());
    }
    size_ += s.size();
    return *this;
  }
  FixedLine& A(std::string_view s, int width) {
    return general([&](std::string& out) { fmt::appendA(out, s, width); });
  }
  FixedLine& I(long long value, int width, int minDigits = 1) {
    return general([&](std::string& out) { fmt::appendI(out, value, width, minDigits); });
  }
  FixedLine& F(double value, int width, int decimals) {
    return field(
        width, [&](char* at) { return fmt::writeFixedField(at, value, width, decimals); },
        [&](std::string& out) { fmt::appendF(out, value, width, decimals); });
  }
  FixedLine& E(double value, int width, int digits) {
    return field(
        width, [&](char* at) { return fmt::writeExponentField(at, value, width, digits); },
        [&](std::string& out) { fmt::appendE(out, value, width, digits); });
  }
  FixedLine& wideF(double value, int width, int decimals) {
    return field(
        width, [&](char* at) { return fmt::writeFixedField(at, value, width, decimals); },
        [&](std::string& out) { fmt::appendWideF(out, value, width, decimals); });
  }
  FixedLine& wideE(double value, int width, int digits) {
    return field(
        width, [&](char* at) { return fmt::writeExponentField(at, value, width, digits); },
        [&](std::string& out) { fmt::appendWideE(out, value, width, digits); });
  }
  // A header or count integer (fmt::countField).
  FixedLine& count(long long value) { return I(value, fmt::kCountFieldWidth); }

  std::string_view view() const { return {buffer_.data(), size_}; }
  operator std::string_view() const { return view(); }

 private:
  static constexpr size_t kInitialSize = 256;

  // Room for `count` more characters after the line, and eight beyond them
  // (the fast fields write their blanks eight at a time).
  char* room(size_t count) {
    if (size_ + count + 8 > buffer_.size()) grow(count);
    return buffer_.data() + size_;
  }
  [[gnu::noinline]] void grow(size_t count) { buffer_.resize(2 * (size_ + count + 8)); }
  // A number field: straight into the line when the fast route can write
  // it, else by the general route.
  template <typename Fast, typename Append>
  FixedLine& field(int width, Fast fast, Append append) {
    if (width > 0 && fast(room(static_cast<size_t>(width)))) {
      size_ += static_cast<size_t>(width);
      return *this;
    }
    return general(append);
  }
  // A field by the general route: rare values, texts, integers.
  template <typename Append>
  FixedLine& general(Append append) {
    scratch_.clear();
    append(scratch_);
    return text(scratch_);
  }

  std::vector<char> buffer_;
  size_t size_ = 0;
  std::string scratch_;
};

}  // namespace kestro
