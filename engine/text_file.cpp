#include "text_file.h"

namespace kestro {

TextFileWriter::~TextFileWriter() { close(); }

bool TextFileWriter::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void TextFileWriter::close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void TextFileWriter::line(std::string_view text) {
  if (file_ == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fputs("\r\n", file_);
}

void TextFileWriter::blankLines(int count) {
  for (int i = 0; i < count; ++i) line("");
}

}  // namespace kestro
