#include "private_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runner/hand_off_file.h"

namespace fs = std::filesystem;

namespace kestro::cli {

PrivateFolder::PrivateFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kestro-XXXXXX";
  // The folder's paths go into hand-off files: they must fit there, with room
  // for a job folder and the longest name the runner gives a file in it.
  const std::string problem = runner::handOffPathProblem(pattern + "/123456/names.dat");
  if (!problem.empty()) {
    problem_ = "the temporary folder (TMPDIR) cannot hold the runner's private folder: " + problem;
    return;
  }
  if (::mkdtemp(pattern.data()) == nullptr) {
    problem_ = "cannot create a private folder " + pattern + ": " + std::strerror(errno);
    return;
  }
  path_ = pattern;
}

PrivateFolder::~PrivateFolder() { remove(); }

void PrivateFolder::remove() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
  path_.clear();
}

}  // namespace kestro::cli
