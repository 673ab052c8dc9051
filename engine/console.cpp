/*
 * Writes text lines to the console stream and flushes after each one; a null stream drops all
 * output.
 */
#include "console.h"

namespace kestro {

void Console::line(std::string_view text) {
  if (out_ == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), out_);
  std::fputc('\n', out_);
  // Flushing after every line makes each line appear at once.
  std::fflush(out_);
}

void Console::lines(const std::vector<std::string>& text) {
  for (const auto& l : text) line(l);
}

void Console::blankLines(int count) {
  for (int i = 0; i < count; ++i) line("");
}

}  // namespace kestro
