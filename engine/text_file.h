#pragma once
// A text file written line by line with CR LF line ends, as every file the
// engine writes is read on machines that expect them.
#include <cstdio>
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
  bool isOpen() const { return file_ != nullptr; }
  void close();

  void line(std::string_view text);
  void blankLines(int count);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace kestro
