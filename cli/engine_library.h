#pragma once
// Binds the engine library at run time, as the interactive program does, so
// that every run starts from a freshly loaded engine.
#include <cstdint>
#include <string>

namespace kestro::cli {

class EngineLibrary {
 public:
  using EntryPoint = std::int32_t (*)(std::int32_t);

  EngineLibrary() = default;
  ~EngineLibrary();
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;

  // Loads the library and finds "_IKESTRO". On failure returns false and
  // leaves the reason in error().
  bool open(const std::string& path);
  void close();
  EntryPoint entryPoint() const { return entry_; }
  const std::string& error() const { return error_; }

 private:
  void* handle_ = nullptr;
  EntryPoint entry_ = nullptr;
  std::string error_;
};

// The folder of the running executable, where the engine library lies.
std::string executableFolder();

}  // namespace kestro::cli
