/*
 * Loads the engine's shared library with dlopen, resolving its symbols at once and keeping them
 * local, and then looks up the _IKESTRO entry point. Any failure leaves the object closed with
 * error_ set.
 */
#include "engine_library.h"

#include <dlfcn.h>

#include <filesystem>

namespace kestro::cli {

EngineLibrary::~EngineLibrary() { close(); }

bool EngineLibrary::open(const std::string& path) {
  // Closing first lets the object be reopened without leaking the former handle.
  close();
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = why != nullptr ? why : "the engine library could not be loaded";
    return false;
  }
  entry_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "_IKESTRO"));
  if (entry_ == nullptr) {
    error_ = "the engine library has no entry point _IKESTRO";
    close();
    return false;
  }
  return true;
}

void EngineLibrary::close() {
  entry_ = nullptr;
  if (handle_ != nullptr) {
    dlclose(handle_);
    handle_ = nullptr;
  }
}

std::string executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace kestro::cli
