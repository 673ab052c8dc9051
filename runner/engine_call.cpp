/*
 * Calls the bound engine's entry point with a request while the process's current folder is the
 * given one, then returns to the earlier folder. Without an entry point, or when a folder step
 * fails, it returns with problem set and the engine not called.
 */
#include "runner/engine_call.h"

namespace fs = std::filesystem;

namespace kestro::runner {

EngineCall callEngineFrom(const EngineBinder& binder, const fs::path& folder, std::int32_t request) {
  EngineCall call;
  if (binder.entryPoint() == nullptr) {
    call.problem = "the engine library is not bound";
    return call;
  }
  std::error_code ec;
  const fs::path previous = fs::current_path(ec);
  if (ec) {
    call.problem = "cannot tell the current folder: " + ec.message();
    return call;
  }
  fs::current_path(folder, ec);
  if (ec) {
    call.problem = "cannot enter the folder " + folder.string() + ": " + ec.message();
    return call;
  }
  call.status = binder.entryPoint()(request);
  call.called = true;
  fs::current_path(previous, ec);
  return call;
}

}  // namespace kestro::runner
