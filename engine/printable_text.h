#pragma once
// Text from an input file or a path as a message shows it.
#include <string>
#include <string_view>

namespace kestro {

// Control characters and bytes outside printable Latin-1 (below 0x20, 0x7F to
// 0x9F) are written as \xHH, so that a message never carries them raw into a
// terminal, a report or a log.
std::string printable(std::string_view text);

}  // namespace kestro
