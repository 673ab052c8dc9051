#pragma once
// Status returned by the engine's entry point.
namespace kestro {

inline constexpr int kStatusOk = 0;
// The run stopped at one of the engine's input checks (soil profile too
// shallow for the pile, too many segments), or the request code was not 8.
inline constexpr int kStatusInputStop = 1;
// The input could not be read or describes no pile the engine can analyse
// (missing file, malformed value, limit exceeded, invalid geometry, bad
// hand-off file). The report says why when it could be opened.
inline constexpr int kStatusInputError = 2;
// Anything unexpected inside the engine; the host program is never brought down.
inline constexpr int kStatusInternalError = 3;

inline constexpr int kRequestRun = 8;

}  // namespace kestro
