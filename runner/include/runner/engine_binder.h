#pragma once
// Binds the analysis engine library at run time, so that every run can start
// from a freshly loaded engine (the engine keeps one run state per process).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestro::runner {

// The engine library's file name; the programs look for it in their own folder.
inline constexpr std::string_view kEngineLibraryName = "KESTRO2014_DLL.so";

enum class BindError {
  None,          // bound; entryPoint() is callable
  NotFound,      // no file at the path
  LoadFailed,    // the file exists but the loader refused it (not a library, missing dependency, ...)
  NoEntryPoint,  // the library exports neither "_IKESTRO" nor "IKESTRO"
};

// A sentence for a message: "the engine library was not found", ...
std::string_view describe(BindError error);

class EngineBinder {
 public:
  using EntryPoint = std::int32_t (*)(std::int32_t);

  EngineBinder() = default;
  ~EngineBinder();
  EngineBinder(const EngineBinder&) = delete;
  EngineBinder& operator=(const EngineBinder&) = delete;

  // Loads the library at `path` and takes its entry point, "_IKESTRO" or, when
  // that is missing, "IKESTRO". A library bound before is closed first. On any
  // error the binder is left closed and loaderMessage() holds the loader's own
  // text (for a log).
  BindError open(const std::string& path);
  // Unloads the library; the entry point is gone. Harmless when closed.
  void close();

  bool isOpen() const { return handle_ != nullptr; }
  // Null while closed.
  EntryPoint entryPoint() const { return entry_; }
  const std::string& loaderMessage() const { return loaderMessage_; }

 private:
  void* handle_ = nullptr;
  EntryPoint entry_ = nullptr;
  std::string loaderMessage_;
};

// The folder of the running executable ("." when the system cannot tell).
std::filesystem::path executableFolder();

// The engine library beside the running executable.
std::filesystem::path engineLibraryPath();

}  // namespace kestro::runner
