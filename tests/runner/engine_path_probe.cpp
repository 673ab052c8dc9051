// Prints where the running program looks for the engine library, for the
// tests that start it through links.
#include <cstdio>

#include "runner/engine_binder.h"

int main() {
  std::printf("%s\n", kestro::runner::engineLibraryPath().c_str());
  return 0;
}
