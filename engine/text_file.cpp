/*
 * Gathers CR LF lines in one heap block and writes it out once it passes kBlockSize, when a line
 * does not fit, or on close; in-place lines end without a copy, while line() copies its text in
 * first.
 */
#include "text_file.h"

#include <cstring>

namespace kestro {

TextFileWriter::TextFileWriter() : block_(new char[2 * kBlockSize]), capacity_(2 * kBlockSize) {}

TextFileWriter::~TextFileWriter() { close(); }

bool TextFileWriter::open(const std::string& path) {
  // Any earlier file gets its gathered lines before the new one opens.
  close();
  used_ = 0;
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void TextFileWriter::close() {
  if (file_ != nullptr) {
    writeBlock();
    std::fclose(file_);
    file_ = nullptr;
  }
}

void TextFileWriter::writeBlock() {
  if (used_ > 0 && file_ != nullptr) std::fwrite(block_.get(), 1, used_, file_);
  used_ = 0;
}

// With capacity 131072, used_ 65000, a 70000-character line and 100 more: 70118 needed exceeds
// 66072 free, so the earlier lines go out and the line moves to the start; the block grows only
// beyond its whole capacity.
char* TextFileWriter::moreLineRoom(size_t size, size_t more) {
  char* line = block_.get() + used_;
  const size_t needed = size + more + kLineSlack + 2;
  if (needed > capacity_ - used_) {
    if (used_ > 0) {  // the lines before it go out; the line moves to the start
      if (file_ != nullptr) std::fwrite(block_.get(), 1, used_, file_);
      // The ranges may overlap, which memmove allows.
      std::memmove(block_.get(), line, size);
      used_ = 0;
    }
    if (needed > capacity_) {
      const size_t capacity = 2 * needed;
      std::unique_ptr<char[]> block(new char[capacity]);
      std::memcpy(block.get(), block_.get(), size);
      block_ = std::move(block);
      capacity_ = capacity;
    }
  }
  return block_.get() + used_;
}

void TextFileWriter::line(std::string_view text) {
  if (text.size() + 2 > capacity_ - used_) {
    writeBlock();
    // The gathered lines are written already, so replacing the block loses nothing.
    if (text.size() + 2 > capacity_) {
      capacity_ = text.size() + 2 * kBlockSize;
      block_.reset(new char[capacity_]);
    }
  }
  std::memcpy(block_.get() + used_, text.data(), text.size());
  endLineInPlace(text.size());
}

void TextFileWriter::blankLines(int count) {
  for (int i = 0; i < count; ++i) {
    // A blank line needs just its two line-end characters.
    if (capacity_ - used_ < 2) writeBlock();
    endLineInPlace(0);
  }
}

}  // namespace kestro
