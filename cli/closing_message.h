#pragma once
// The reason a stopped run gives: the engine ends its report (and its console)
// with the message of the stop, after blank lines.
#include <string>
#include <string_view>

namespace kestro::cli {

// The last block of non-blank lines of `text`, on one line: blanks squeezed,
// lines joined by one blank. Empty when the text has no such block.
std::string closingMessage(std::string_view text);

}  // namespace kestro::cli
