/*
 * Binds the engine's shared library at run time: open() checks that the file exists, loads it with
 * every symbol resolved at once, then looks up the entry point as _IKESTRO and then IKESTRO,
 * keeping the loader's reason in loaderMessage_ on each failure. Both open() and the destructor
 * call close() first, so one binder holds at most one library.
 */
#include "runner/engine_binder.h"

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace kestro::runner {

std::string_view describe(BindError error) {
  switch (error) {
    case BindError::None: return "the engine library is bound";
    case BindError::NotFound: return "the engine library was not found";
    case BindError::LoadFailed: return "the engine library could not be loaded";
    case BindError::NoEntryPoint: return "the engine library has no entry point _IKESTRO or IKESTRO";
  }
  return "the engine library could not be bound";
}

EngineBinder::~EngineBinder() { close(); }

BindError EngineBinder::open(const std::string& path) {
  close();
  loaderMessage_.clear();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    loaderMessage_ = path + ": no such file";
    return BindError::NotFound;
  }
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    loaderMessage_ = why != nullptr ? why : path + ": the loader gave no reason";
    return BindError::LoadFailed;
  }
  for (const char* name : {"_IKESTRO", "IKESTRO"}) {
    // Clears any earlier loader error, so the reason read after the loop belongs to the last
    // lookup.
    dlerror();
    entry_ = reinterpret_cast<EntryPoint>(dlsym(handle_, name));
    if (entry_ != nullptr) return BindError::None;
  }
  const char* why = dlerror();
  loaderMessage_ = why != nullptr ? why : path + ": no symbol _IKESTRO or IKESTRO";
  close();
  return BindError::NoEntryPoint;
}

void EngineBinder::close() {
  entry_ = nullptr;
  if (handle_ != nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

fs::path executableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Falls back to the current folder when /proc/self/exe cannot be read.
  if (ec) return ".";
  return exe.parent_path();
}

fs::path engineLibraryPath() { return executableFolder() / kEngineLibraryName; }

}  // namespace kestro::runner
