#pragma once
// One call of the bound engine. The engine reads the hand-off file from its
// working directory, so the call is made from the folder that holds it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "runner/engine_binder.h"
#include "runner/run_codes.h"

namespace kestro::runner {

struct EngineCall {
  bool called = false;  // false: the engine was not called; `problem` says why
  int status = 0;       // the engine's run status when called
  std::string problem;
};

// Makes `folder` the working directory, calls the entry point with `request`
// and returns to the previous working directory. The working directory
// belongs to the whole process: no other thread may depend on it meanwhile.
// Precondition: binder.isOpen().
EngineCall callEngineFrom(const EngineBinder& binder, const std::filesystem::path& folder,
                          std::int32_t request = kRequestRun);

}  // namespace kestro::runner
