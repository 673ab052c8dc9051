/*
 * Copies text byte by byte, writing C0 controls, DEL and C1 bytes as backslash, x and two
 * uppercase hex digits.
 */
#include "printable_text.h"

namespace kestro {

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A tab (0x09) becomes \x09; 0xA0 and above pass unchanged.
    if (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F)) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace kestro
