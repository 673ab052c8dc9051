// The engine library's one entry point, exported as IKESTRO and _IKESTRO.
#include <unistd.h>

#include <cstdint>

#include "run.h"

#define KESTRO_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::int32_t runRequest(std::int32_t requestCode) {
  kestro::RunEnvironment env;
  env.consoleIsInteractive = isatty(STDIN_FILENO) == 1;
  return kestro::runAnalysis(requestCode, env);
}

}  // namespace

// Request 8 runs one analysis from the hand-off file "names.dat" in the
// current directory; any other request returns 1 without touching a file.
KESTRO_EXPORT std::int32_t IKESTRO(std::int32_t requestCode) { return runRequest(requestCode); }
KESTRO_EXPORT std::int32_t _IKESTRO(std::int32_t requestCode) { return runRequest(requestCode); }
