#pragma once
// A text file written line by line with CR LF line ends, as every file the
// engine writes is read on machines that expect them. Lines are gathered in
// memory and written in large blocks.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kestro {

class TextFileWriter {
 public:
  TextFileWriter() = default;
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Creates or empties the file. Returns false when it cannot be opened.
  bool open(const std::string& path);
  // Writes what is gathered and closes the file.
  void close();

  void line(std::string_view text);
  void blankLines(int count);

 private:
  static constexpr size_t kBlockSize = 1 << 16;
  void writeBlock();

  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> block_;  // what is gathered, up to kBlockSize and one line more
  size_t capacity_ = 0;
  size_t used_ = 0;
};

}  // namespace kestro
