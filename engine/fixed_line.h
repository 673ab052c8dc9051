#pragma once
// One line of the report or the plot data file, built field by field (see
// fixed_format.h for the fields). The buffer is kept from line to line, so a
// table of thousands of rows allocates once, and the common number fields are
// written straight into it by the inline fast route (fixed_fast_route.h):
//
//   FixedLine row(report);
//   for (...) report.line(row.clear().X(11).F(depth, 7, 2).X(6).F(load, 8, 1));
//
// The fields a row writer names with constant widths and decimals compile to
// a few dozen instructions each; the rare values the fast route declines are
// formatted by the exact route out of line. The writer of a table of many
// thousand rows may instead lay a row out at fixed columns with reserve() and
// advance() (see method_output.cpp).
//
// A line bound to a writer, as above, is built in place at the end of what
// the writer gathers, and the writer takes it from there without a copy: it
// must be written to that writer (it may be written to others first) before
// that writer writes anything else. An unbound line has a buffer of its own.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fixed_fast_route.h"
#include "fixed_format.h"
#include "text_file.h"

namespace kestro {

class FixedLine {
 public:
  FixedLine() : buffer_(kInitialSize) { rebase(buffer_.data(), 0); }
  explicit FixedLine(TextFileWriter& out) : out_(&out) { clear(); }
  FixedLine(const FixedLine&) = delete;  // points into its buffer
  FixedLine& operator=(const FixedLine&) = delete;

  FixedLine& clear() {
    if (out_ != nullptr) {
      begin_ = out_->lineRoom();
      limit_ = out_->lineRoomEnd();
    }
    cursor_ = begin_;
    return *this;
  }
  FixedLine& X(int count) {
    if (count > 0) {
      char* p = room(count);
      fmt::fast::blanks(p, count);
      cursor_ = p + count;
    }
    return *this;
  }
  FixedLine& repeat(char c, int count) {
    if (count > 0) {
      char* p = room(count);
      std::memset(p, c, static_cast<size_t>(count));
      cursor_ = p + count;
    }
    return *this;
  }
  FixedLine& text(std::string_view s) {
    char* p = room(static_cast<int>(s.size()));
    if (s.size() >= 8 && s.size() <= 16) {
      // Two overlapping eight-character moves: cheaper than a call for a field.
      std::memcpy(p, s.data(), 8);
      std::memcpy(p + s.size() - 8, s.data() + s.size() - 8, 8);
    } else if (!s.empty()) {
      std::memcpy(p, s.data(), s.size());
    }
    cursor_ = p + s.size();
    return *this;
  }
  FixedLine& A(std::string_view s, int width) {
    return general([&](std::string& out) { fmt::appendA(out, s, width); });
  }
  FixedLine& I(long long value, int width, int minDigits = 1) {
    // The common count or number: not negative, no leading zeros asked, fits.
    if (minDigits <= 1 && value >= 0 && width > 0 && width < 20 &&
        static_cast<std::uint64_t>(value) < fmt::fast::kIntegerPowersOfTen[static_cast<size_t>(width)]) {
      char* p = room(width);
      fmt::fast::blanks(p, width);
      fmt::fast::allDigitsBefore<std::uint64_t>(p + width, static_cast<std::uint64_t>(value));
      cursor_ = p + width;
      return *this;
    }
    return general([&](std::string& out) { fmt::appendI(out, value, width, minDigits); });
  }
  [[gnu::always_inline]] FixedLine& F(double value, int width, int decimals) {
    return number(value, width, decimals, false, false);
  }
  [[gnu::always_inline]] FixedLine& E(double value, int width, int digits) {
    return number(value, width, digits, true, false);
  }
  [[gnu::always_inline]] FixedLine& wideF(double value, int width, int decimals) {
    return number(value, width, decimals, false, true);
  }
  [[gnu::always_inline]] FixedLine& wideE(double value, int width, int digits) {
    return number(value, width, digits, true, true);
  }
  // A header or count integer (fmt::countField).
  FixedLine& count(long long value) { return I(value, fmt::kCountFieldWidth); }

  // A row laid out at fixed columns, written by the caller in one go: room
  // for `count` characters after the line (and eight beyond them, which may
  // be written over), to be taken with advance(count) once written.
  char* reserve(int count) { return room(count); }
  FixedLine& advance(int count) {
    cursor_ += count;
    return *this;
  }

  std::string_view view() const { return {begin_, static_cast<size_t>(cursor_ - begin_)}; }
  operator std::string_view() const { return view(); }

 private:
  // An Fw.d or Ew.d field (exponent), widened in the plot file's way (wide):
  // by the fast route, else by the exact one.
  [[gnu::always_inline]] FixedLine& number(double value, int width, int places, bool exponent, bool wide) {
    if (width <= 0) return *this;
    char* p = room(width);
    if (exponent ? fmt::fast::exponentField(p, value, width, places) : fmt::fast::fixedField(p, value, width, places)) {
      cursor_ = p + width;
      return *this;
    }
    return exponent ? exactE(value, width, places, wide) : exactF(value, width, places, wide);
  }
  static constexpr size_t kInitialSize = 256;
  // The fast fields and blanks write up to seven characters beyond their
  // end: the buffer always has that much beyond the room it grants.
  static constexpr size_t kSlack = 8;
  static_assert(TextFileWriter::kLineSlack >= kSlack + 2, "a bound line needs its slack and its line end");

  // Room for `count` more characters after the line, and kSlack beyond them.
  [[gnu::always_inline]] char* room(int count) {
    if (limit_ - cursor_ < count) grow(static_cast<size_t>(count));
    return cursor_;
  }
  [[gnu::noinline]] void grow(size_t count) {
    const size_t size = static_cast<size_t>(cursor_ - begin_);
    if (out_ != nullptr) {
      char* begin = out_->moreLineRoom(size, count);
      begin_ = begin;
      cursor_ = begin + size;
      limit_ = out_->lineRoomEnd();
      return;
    }
    buffer_.resize(2 * (size + count + kSlack));
    rebase(buffer_.data(), size);
  }
  void rebase(char* begin, size_t size) {
    begin_ = begin;
    cursor_ = begin + size;
    limit_ = begin + buffer_.size() - kSlack;
  }
  // The fields the fast route declines, by the exact route.
  [[gnu::noinline]] FixedLine& exactF(double value, int width, int decimals, bool wide) {
    return general([&](std::string& out) {
      wide ? fmt::appendWideF(out, value, width, decimals) : fmt::appendF(out, value, width, decimals);
    });
  }
  [[gnu::noinline]] FixedLine& exactE(double value, int width, int digits, bool wide) {
    return general([&](std::string& out) {
      wide ? fmt::appendWideE(out, value, width, digits) : fmt::appendE(out, value, width, digits);
    });
  }
  // A field by the general route: rare values, texts, integers.
  template <typename Append>
  FixedLine& general(Append append) {
    scratch_.clear();
    append(scratch_);
    return text(scratch_);
  }

  TextFileWriter* out_ = nullptr;  // the writer a bound line is built in
  std::vector<char> buffer_;       // the buffer of an unbound line
  char* begin_ = nullptr;          // where the line begins
  char* cursor_ = nullptr;         // the end of the line so far
  char* limit_ = nullptr;          // the end of the buffer less kSlack
  std::string scratch_;
};

inline void TextFileWriter::line(const FixedLine& row) {
  const std::string_view text = row.view();
  // A bound line keeps room for its line end beyond it.
  if (text.data() == block_.get() + used_)
    endLineInPlace(text.size());
  else
    line(text);
}

}  // namespace kestro
