/*
 * Finds the last block of non-blank lines in a report or console text and flattens it to one line.
 */
#include "closing_message.h"

#include <vector>

namespace kestro::cli {

std::string closingMessage(std::string_view text) {
  std::vector<std::string_view> block;
  bool blockEnded = false;  // a blank line came after the block being collected
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
      // A blank line ends only a block that has lines, and the next non-blank line then starts a
      // new block.
      blockEnded = !block.empty();
      continue;
    }
    if (blockEnded) {
      block.clear();
      blockEnded = false;
    }
    block.push_back(line);
  }
  std::string message;
  for (std::string_view line : block) {
    for (char c : line) {
      const bool blank = c == ' ' || c == '\t' || c == '\r';
      // Blanks are dropped at the start or after another blank. For example, "  a \t b" gives "a b
      // ", and the trailing blank is trimmed at the end.
      if (blank && (message.empty() || message.back() == ' ')) continue;
      message.push_back(blank ? ' ' : c);
    }
    if (!message.empty() && message.back() != ' ') message.push_back(' ');
  }
  while (!message.empty() && message.back() == ' ') message.pop_back();
  return message;
}

}  // namespace kestro::cli
