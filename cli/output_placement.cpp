#include "output_placement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace kestro::cli {
namespace {

// The permissions of a newly created file (0666 less the umask). Reading the
// umask means setting it: done once, while the runner has a single thread.
mode_t newFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

std::string failure(const char* what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all of `size` bytes, across short writes and interruptions.
bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string copyInto(int out, const fs::path& from, const fs::path& temp) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return failure("cannot read", from);
  std::vector<char> buffer(1 << 16);
  std::string problem;
  while (problem.empty()) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = failure("cannot read", from);
    if (n <= 0) break;
    if (!writeAll(out, buffer.data(), static_cast<size_t>(n))) problem = failure("cannot write", temp);
  }
  ::close(in);
  return problem;
}

}  // namespace

OutputPlacement::~OutputPlacement() {
  for (const Staged& s : staged_) ::unlink(s.temp.c_str());
}

std::string OutputPlacement::stage(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  const fs::path target = fs::is_symlink(to, ec) ? fs::weakly_canonical(to, ec) : to;
  struct stat former {};
  const mode_t mode = ::stat(target.c_str(), &former) == 0 ? (former.st_mode & 07777) : newFileMode();

  // A short hidden name: the target's own name may already be as long as a
  // file name can be.
  std::string pattern = (target.parent_path() / ".kestro-XXXXXX").string();
  const int out = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (out < 0) return failure("cannot create a file in the folder", target.parent_path());
  const fs::path temp = pattern;

  std::string problem = copyInto(out, from, temp);
  if (problem.empty() && ::fchmod(out, mode) != 0) problem = failure("cannot set the permissions of", temp);
  if (::close(out) != 0 && problem.empty()) problem = failure("cannot write", temp);
  if (!problem.empty()) {
    ::unlink(temp.c_str());
    return problem;
  }
  staged_.push_back({temp, target});
  return {};
}

std::string OutputPlacement::commit() {
  std::string problem;
  for (const Staged& s : staged_) {
    if (problem.empty() && ::rename(s.temp.c_str(), s.target.c_str()) != 0)
      problem = failure("cannot replace", s.target);
    if (!problem.empty()) ::unlink(s.temp.c_str());
  }
  staged_.clear();
  return problem;
}

}  // namespace kestro::cli
