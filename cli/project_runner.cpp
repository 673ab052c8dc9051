#include "project_runner.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine_library.h"

namespace fs = std::filesystem;

namespace kestro::cli {
namespace {

inline constexpr int kRunRequest = 8;

// A temporary directory that removes itself.
class PrivateDirectory {
 public:
  PrivateDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kestro-run-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) != nullptr) path_ = buf.data();
  }
  ~PrivateDirectory() {
    if (!path_.empty()) {
      std::error_code ec;
      fs::remove_all(path_, ec);
    }
  }
  PrivateDirectory(const PrivateDirectory&) = delete;
  PrivateDirectory& operator=(const PrivateDirectory&) = delete;
  bool ok() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The engine reads "names.dat" from the current directory: stay there for the
// call only.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const fs::path& dir) {
    std::error_code ec;
    previous_ = fs::current_path(ec);
    if (ec) return;
    fs::current_path(dir, ec);
    entered_ = !ec;
  }
  ~WorkingDirectory() {
    if (entered_) {
      std::error_code ec;
      fs::current_path(previous_, ec);
    }
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;
  bool entered() const { return entered_; }

 private:
  fs::path previous_;
  bool entered_ = false;
};

bool writeText(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& l : lines) out << l << "\r\n";
  return static_cast<bool>(out);
}

}  // namespace

ProjectFiles projectFiles(const std::string& name) {
  fs::path project(name);
  if (!project.has_extension()) project += ".ks6d";
  std::error_code ec;
  fs::path absolute = fs::absolute(project, ec);
  if (!ec) project = absolute.lexically_normal();
  ProjectFiles files;
  files.project = project;
  files.report = fs::path(project).replace_extension(".ks6o");
  files.plot = fs::path(project).replace_extension(".ks6p");
  files.cpt = fs::path(project).replace_extension(".cpt");
  return files;
}

RunOutcome runProject(const ProjectFiles& files, const std::string& enginePath) {
  std::error_code ec;
  if (!fs::is_regular_file(files.project, ec)) return {kRunnerFailure, "cannot find the project " + files.project.string()};

  PrivateDirectory work;
  if (!work.ok()) return {kRunnerFailure, "cannot create a private working directory"};

  // Without a CPT data file beside the project the engine gets an empty one of
  // ours, so nothing is written into the user's folder but the results.
  fs::path cpt = files.cpt;
  if (!fs::is_regular_file(cpt, ec)) {
    cpt = work.path() / "empty.cpt";
    if (!writeText(cpt, {" 1 0"})) return {kRunnerFailure, "cannot write an empty CPT data file"};
  }
  if (!writeText(work.path() / "names.dat",
                 {"2014.6.8", "", "", "0", files.project.string(), files.report.string(), files.plot.string(),
                  cpt.string()})) {
    return {kRunnerFailure, "cannot write the hand-off file"};
  }

  EngineLibrary engine;
  if (!engine.open(enginePath)) return {kRunnerFailure, engine.error()};
  WorkingDirectory inWork(work.path());
  if (!inWork.entered()) return {kRunnerFailure, "cannot enter the private working directory"};
  const int status = engine.entryPoint()(kRunRequest);
  engine.close();
  return {status, ""};
}

}  // namespace kestro::cli
