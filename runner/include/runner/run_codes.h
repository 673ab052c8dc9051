#pragma once
// The request code the engine's entry point understands and the run statuses
// it returns. The engine keeps its own copy of these numbers: it is built
// apart from every program that calls it, and the two meet only here, at the
// entry point.
#include <cstdint>

namespace kestro::runner {

// The one request that runs an analysis; any other code returns
// kStatusInputStop at once without touching a file.
inline constexpr std::int32_t kRequestRun = 8;

// The run went through; report and plot data file are complete.
inline constexpr int kStatusOk = 0;
// The run stopped at one of the engine's input checks (soil profile too
// shallow for the pile, more than 500 segments); the report ends with why.
inline constexpr int kStatusInputStop = 1;
// The input could not be read or describes no pile the engine can analyse;
// the report (or, when it could not be opened, the console) says why.
inline constexpr int kStatusInputError = 2;
// An unexpected failure inside the engine.
inline constexpr int kStatusInternalError = 3;

}  // namespace kestro::runner
