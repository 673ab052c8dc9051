// Includes every header of the runner library and uses each part, so that the
// probe links whatever the library would bring into a program.
#include "runner/engine_binder.h"
#include "runner/engine_call.h"
#include "runner/hand_off_file.h"
#include "runner/run_codes.h"
#include "runner/version.h"

#include <iostream>

int main() {
  kestro::runner::EngineBinder engine;
  const auto bound = engine.open(kestro::runner::engineLibraryPath().string());
  std::cout << kestro::runner::kVersionText << ": " << kestro::runner::describe(bound) << "\n";
  const auto call = kestro::runner::callEngineFrom(engine, ".", kestro::runner::kRequestRun + 1);
  std::cout << kestro::runner::handOffText({"a", "b", "c", "d"}).size() << " " << call.called << "\n";
  return 0;
}
