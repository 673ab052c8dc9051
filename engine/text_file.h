#pragma once
// A text file written line by line with CR LF line ends, as every file the
// engine writes is read on machines that expect them. Lines are gathered in
// memory and written in large blocks.
//
// A line can also be built in place, at the end of what is gathered (see
// FixedLine bound to a writer): lineRoom() tells where it goes, and line()
// given a view of it ends it there without copying it.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kestro {

class FixedLine;

class TextFileWriter {
 public:
  TextFileWriter();
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Creates or empties the file. Returns false when it cannot be opened.
  bool open(const std::string& path);
  // Writes what is gathered and closes the file.
  void close();

  // Writes a line; without an open file the line is dropped.
  void line(std::string_view text);
  // The same for a FixedLine, without a copy when it was built in place
  // (defined in fixed_line.h).
  void line(const FixedLine& row);
  void blankLines(int count);

  // Building a line in place: where the next line begins, and the end of the
  // room after it (less kLineSlack characters that may be written beyond the
  // line's end). The line must be written before any other line of this
  // writer, which would write over it.
  char* lineRoom() { return block_.get() + used_; }
  char* lineRoomEnd() { return block_.get() + capacity_ - kLineSlack; }
  // Room for `more` characters after the `size` characters of the line being
  // built: writes out the lines gathered before it, or enlarges the block.
  // Returns where the line now begins (its characters kept).
  char* moreLineRoom(size_t size, size_t more);
  static constexpr size_t kLineSlack = 16;

 private:
  static constexpr size_t kBlockSize = 1 << 16;
  void writeBlock();
  // Ends the line of `size` characters built at the end of the block, which
  // has room for its line end.
  void endLineInPlace(size_t size) {
    char* end = block_.get() + used_ + size;
    end[0] = '\r';
    end[1] = '\n';
    if (file_ != nullptr) used_ += size + 2;  // without a file the line is dropped
    if (used_ >= kBlockSize) writeBlock();
  }

  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> block_;  // what is gathered, up to kBlockSize and one line more
  size_t capacity_ = 0;
  size_t used_ = 0;
};

}  // namespace kestro
