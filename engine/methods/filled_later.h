#pragma once
// Vectors whose every element the caller writes before any is read.
#include <cstddef>
#include <limits>
#include <vector>

namespace kestro {

// `count` doubles, each to be written before it is read. They start as NaN,
// not as zeros: the C library clears a large block one byte at a time, and a
// NaN left unwritten by mistake shows in the results instead of passing for 0.
inline std::vector<double> filledLater(std::size_t count) {
  return std::vector<double>(count, std::numeric_limits<double>::quiet_NaN());
}

}  // namespace kestro
