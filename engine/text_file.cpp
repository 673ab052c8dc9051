#include "text_file.h"

#include <cstring>

namespace kestro {

TextFileWriter::~TextFileWriter() { close(); }

bool TextFileWriter::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ != nullptr && capacity_ == 0) {
    capacity_ = 2 * kBlockSize;
    block_.reset(new char[capacity_]);
  }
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
  if (used_ > 0) std::fwrite(block_.get(), 1, used_, file_);
  used_ = 0;
}

void TextFileWriter::line(std::string_view text) {
  if (file_ == nullptr) return;
  if (used_ + text.size() + 2 > capacity_) {
    writeBlock();
    if (text.size() + 2 > capacity_) {
      capacity_ = text.size() + 2;
      block_.reset(new char[capacity_]);
    }
  }
  char* p = block_.get() + used_;
  std::memcpy(p, text.data(), text.size());
  p[text.size()] = '\r';
  p[text.size() + 1] = '\n';
  used_ += text.size() + 2;
  if (used_ >= kBlockSize) writeBlock();
}

void TextFileWriter::blankLines(int count) {
  for (int i = 0; i < count; ++i) line("");
}

}  // namespace kestro
