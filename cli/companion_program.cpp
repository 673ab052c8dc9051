/*
 * Starts a companion program from kestro's own folder with posix_spawn, passing the environment
 * through. It then waits for the program and turns the way it ended into kestro's exit code.
 */
#include "companion_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

extern char** environ;

namespace kestro::cli {

std::filesystem::path ownFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

int runCompanion(const std::string& program, const std::vector<std::string>& arguments) {
  const std::filesystem::path folder = ownFolder();
  const std::filesystem::path path = folder / program;
  // An unreadable own folder and a non-executable file are both treated as a missing companion.
  if (folder.empty() || ::access(path.c_str(), X_OK) != 0) {
    std::cerr << "kestro: " << program << ", which carries out this command, is not installed beside kestro ("
              << path.string() << ")\n";
    return kExitCompanionMissing;
  }
  // words owns the characters that argv points into, so it must outlive the spawn.
  std::vector<std::string> words{"kestro"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    std::cerr << "kestro: " << path.string() << " could not be started: " << std::strerror(error) << "\n";
    return kExitCompanionMissing;
  }
  int status = 0;
  // waitpid is retried when a signal interrupts it, and any other error gives 127.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kExitCompanionMissing;
  }
  // A companion killed by a signal gives 128 + the signal; SIGKILL, for example, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace kestro::cli
