/*
 * Parses the hand-off text into a HandOff and checks that the run's output paths do not name one
 * of its other files. parseHandOff reads the version line, skips the three reserved lines, then
 * reads up to four path lines in a fixed order. sharedFileProblem wraps each path in a RunPath,
 * which caches its stat result and its resolved form, so a path compared in several pairs hits the
 * file system at most once per question. The first clashing pair yields the refusal lines.
 */
#include "hand_off.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "free_format_reader.h"
#include "input_error.h"
#include "printable_text.h"

namespace kestro {

HandOff parseHandOff(std::string_view content) {
  FreeFormatReader in("names.dat", std::string(content));
  HandOff h;
  // Only the version is kept; the next two lines and the line-4 integer are read just to move past
  // them.
  h.version = in.textLine(12, "the version line");
  in.textLine(256, "reserved line 2");
  in.textLine(256, "reserved line 3");
  in.integerGroup("the reserved integer of line 4");

  // The order of these pointers is the order of the path lines: project, report, plot, then CPT.
  std::string* paths[] = {&h.projectPath, &h.reportPath, &h.plotPath, &h.cptPath};
  for (std::string* path : paths) {
    std::string text;
    // Running out of lines stops the loop, so the remaining paths stay empty and pathsRead stays
    // below four.
    if (!in.rawLine(text)) break;
    const size_t end = text.find_last_not_of(' ');
    // Trailing blanks are dropped, and an all-blank line becomes an empty path.
    text.resize(end == std::string::npos ? 0 : end + 1);
    // The length is checked after trimming: 255 characters pass, 256 throw, and the path is not
    // stored.
    if (text.size() > kMaxPathLength) {
      throw InputError({"ERROR IN HAND-OFF FILE names.dat",
                        "AT LINE " + std::to_string(in.currentLineNumber() - 1) + ": THE PATH IS LONGER THAN " +
                            std::to_string(kMaxPathLength) + " CHARACTERS; NOTHING WAS WRITTEN"});
    }
    *path = text;
    ++h.pathsRead;
  }
  return h;
}

namespace {

// A path of the run, with what the file system says of it found once (each
// path meets several others).
class RunPath {
 public:
  // path_ keeps a reference to the caller's string, so that string must outlive the RunPath; here
  // it is a field of the HandOff.
  explicit RunPath(const std::string& path) : path_(path) {}
  const std::string& text() const { return path_; }

  // Two names of one existing file, whatever its names: the identity
  // std::filesystem::equivalent compares.
  bool sameExistingFile(const RunPath& other) {
    // A path that stat cannot find never matches by identity, even against itself.
    return exists() && other.exists() && status_->st_dev == other.status_->st_dev &&
           status_->st_ino == other.status_->st_ino;
  }
  // The path with its links and dot segments resolved, or none when that fails.
  const std::optional<std::filesystem::path>& resolved() {
    // A failed resolution is cached as well, so it is never retried.
    if (!resolvedKnown_) {
      std::error_code ec;
      std::filesystem::path p = std::filesystem::weakly_canonical(path_, ec);
      if (!ec) resolved_ = std::move(p);
      resolvedKnown_ = true;
    }
    return resolved_;
  }

 private:
  bool exists() const {
    // The cache is mutable so that the const exists() can fill it on first use.
    if (!status_) {
      status_.emplace();
      statOk_ = ::stat(path_.c_str(), &*status_) == 0;
    }
    return statOk_;
  }

  const std::string& path_;
  mutable std::optional<struct stat> status_;
  mutable bool statOk_ = false;
  std::optional<std::filesystem::path> resolved_;
  bool resolvedKnown_ = false;
};

bool sameFile(RunPath& a, RunPath& b) {
  // An empty path never names a file, so two empty paths do not clash.
  if (a.text().empty() || b.text().empty()) return false;
  // The checks go from cheapest to dearest: the file system is consulted only when the spellings
  // differ.
  if (a.text() == b.text()) return true;
  if (a.sameExistingFile(b)) return true;
  const auto& resolvedA = a.resolved();
  const auto& resolvedB = b.resolved();
  return resolvedA && resolvedB && *resolvedA == *resolvedB;
}

}  // namespace

std::vector<std::string> sharedFileProblem(const HandOff& h) {
  struct Role {
    const char* name;
    RunPath path;
  };
  Role report{"REPORT FILE", RunPath(h.reportPath)};
  Role plot{"PLOT DATA FILE", RunPath(h.plotPath)};
  Role project{"PROJECT DATA FILE", RunPath(h.projectPath)};
  Role cpt{"CPT DATA FILE", RunPath(h.cptPath)};
  // Each pair puts an output first. Project against CPT is not checked, and only the first
  // clashing pair is reported.
  const std::pair<Role*, Role*> pairs[] = {
      {&report, &project}, {&report, &cpt}, {&plot, &project}, {&plot, &cpt}, {&plot, &report}};
  for (const auto& [output, other] : pairs) {
    if (!sameFile(output->path, other->path)) continue;
    // For example, if the report path equals the project path, this reads "THE REPORT FILE
    // <report> IS ALSO THE PROJECT DATA FILE <project>".
    return {" ERROR - THE " + std::string(output->name) + " " + printable(output->path.text()) + " IS ALSO THE " +
                other->name + " " + printable(other->path.text()) + ";",
            " EACH FILE OF THE RUN MUST BE A FILE OF ITS OWN. NOTHING WAS WRITTEN."};
  }
  return {};
}

}  // namespace kestro
