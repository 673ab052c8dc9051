/*
 * Sets up a scratch folder under the system's temporary folder and runs the engine in-process on
 * it. The constructor copies the project and its CPT data file, or writes a file without points,
 * and then writes the hand-off file. run() passes that hand-off file to runAnalysis, and
 * removeOutputs deletes the report and plot data file between runs.
 */
#include "scratch_run.h"

#include <fstream>

#include "run.h"
#include "runner/hand_off_file.h"
#include "runner/run_codes.h"

namespace kestro::bench {

namespace fs = std::filesystem;

ScratchRun::ScratchRun(const fs::path& project, const std::string& folderName)
    : dir_(fs::temp_directory_path() / folderName) {
  fs::create_directories(dir_);
  fs::copy_file(project, dir_ / "p.ks6d", fs::copy_options::overwrite_existing);
  fs::path cpt = project;
  cpt.replace_extension(".cpt");
  // The CPT data file is found beside the project under the same stem, so a project with no such
  // file gets the same one-line file the batch runner writes.
  if (fs::exists(cpt))
    fs::copy_file(cpt, dir_ / "p.cpt", fs::copy_options::overwrite_existing);
  else
    std::ofstream(dir_ / "p.cpt", std::ios::binary) << " 1 0\r\n";
  runner::writeHandOffFile(dir_ / runner::kHandOffFileName, {(dir_ / "p.ks6d").string(), (dir_ / "p.ks6o").string(),
                                                             (dir_ / "p.ks6p").string(), (dir_ / "p.cpt").string()});
}

ScratchRun::~ScratchRun() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ScratchRun::removeOutputs() const {
  std::error_code ec;
  fs::remove(dir_ / "p.ks6o", ec);
  fs::remove(dir_ / "p.ks6p", ec);
}

int ScratchRun::run() const {
  RunEnvironment env;
  env.handOffPath = (dir_ / runner::kHandOffFileName).string();
  env.consoleOut = nullptr;
  return runAnalysis(runner::kRequestRun, env);
}

}  // namespace kestro::bench
