/*
 * Runs one project in-process. It checks the project file, makes a temporary directory that
 * removes itself, and supplies an empty CPT data file there when none lies beside the project. It
 * then writes the hand-off file with the four paths, binds the engine library and calls it from
 * that directory. Each failure before the engine call returns kRunnerFailure with a message;
 * otherwise the engine's status comes back with an empty message.
 */
#include "project_runner.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "runner/engine_binder.h"
#include "runner/engine_call.h"
#include "runner/hand_off_file.h"

namespace fs = std::filesystem;

namespace kestro::cli {
namespace {

// A temporary directory that removes itself.
class PrivateDirectory {
 public:
  PrivateDirectory() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the Xs in place, so it is given a writable copy of the pattern with a
    // terminating null.
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kestro-run-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // When mkdtemp fails path_ stays empty: ok() is false and the destructor removes nothing.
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

bool writeText(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  // Lines end in CR LF; the stream state is tested only after all lines are written, so any failed
  // write shows.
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
  // The report, plot and CPT paths share the project's folder and stem.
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
  const std::string problem =
      runner::writeHandOffFile(work.path() / runner::kHandOffFileName,
                               {files.project.string(), files.report.string(), files.plot.string(), cpt.string()});
  if (!problem.empty()) return {kRunnerFailure, problem};

  runner::EngineBinder engine;
  const runner::BindError bound = engine.open(enginePath);
  if (bound != runner::BindError::None) return {kRunnerFailure, std::string(runner::describe(bound))};
  // work outlives the engine call, so its files, including the hand-off file, are removed only
  // after the call returns.
  const runner::EngineCall call = runner::callEngineFrom(engine, work.path());
  if (!call.called) return {kRunnerFailure, call.problem};
  return {call.status, ""};
}

}  // namespace kestro::cli
