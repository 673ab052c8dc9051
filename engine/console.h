#pragma once
// The engine's console: banner, progress and a few messages on standard
// error. Nobody may be reading it, so writing never blocks the run on errors.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

class Console {
 public:
  explicit Console(std::FILE* out) : out_(out) {}
  void line(std::string_view text);
  void lines(const std::vector<std::string>& text);
  void blankLines(int count);

 private:
  std::FILE* out_;
};

}  // namespace kestro
