#include "worker.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "runner/engine_binder.h"
#include "runner/engine_call.h"

namespace fs = std::filesystem;

namespace kestro::cli {
namespace {

// The engine writes its console to standard error: point that (and standard
// output, which carries nothing of the engine's) at the job's console file for
// the call.
class ConsoleCapture {
 public:
  explicit ConsoleCapture(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::fflush(nullptr);
    for (int i = 0; i < 2; ++i) {
      saved_[i] = ::dup(kStreams[i]);
      if (saved_[i] >= 0) ::dup2(fd, kStreams[i]);
    }
    ::close(fd);
  }
  ~ConsoleCapture() {
    std::fflush(nullptr);
    for (int i = 0; i < 2; ++i) {
      if (saved_[i] < 0) continue;
      ::dup2(saved_[i], kStreams[i]);
      ::close(saved_[i]);
    }
  }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

 private:
  static constexpr int kStreams[2] = {STDOUT_FILENO, STDERR_FILENO};
  int saved_[2] = {-1, -1};
};

std::string runJob(const fs::path& folder) {
  ConsoleCapture console(folder / kConsoleFileName);
  // Bound for the run and unbound after it, as the interactive program does,
  // so that every run starts from a freshly loaded engine.
  runner::EngineBinder engine;
  const runner::BindError bound = engine.open(runner::engineLibraryPath().string());
  if (bound != runner::BindError::None)
    return "x " + std::string(runner::describe(bound)) + " (" + engine.loaderMessage() + ")";
  const runner::EngineCall call = runner::callEngineFrom(engine, folder);
  if (!call.called) return "x " + call.problem;
  return std::to_string(call.status);
}

}  // namespace

int runWorker() {
  // Ends with the runner even when the runner is killed outright.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Replies go through a descriptor of their own, so that nothing written to
  // standard output during a run can be taken for one.
  std::FILE* replies = ::fdopen(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3), "w");
  if (replies == nullptr) return 1;
  std::string folder;
  while (std::getline(std::cin, folder)) {
    std::string reply = runJob(folder);
    for (char& c : reply)
      if (c == '\n' || c == '\r') c = ' ';
    std::fputs((reply + "\n").c_str(), replies);
    std::fflush(replies);
  }
  std::fclose(replies);
  return 0;
}

}  // namespace kestro::cli
