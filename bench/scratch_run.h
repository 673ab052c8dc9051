#pragma once
// A project run in-process as the runner runs it: the project and its CPT
// data file copied into a scratch folder with the hand-off file that names
// them, the engine's entry run on it. Each run writes new outputs (those of
// the run before are removed first), as in the runner's private folder: a
// run that replaced files the file system has not yet written out could wait
// for them to be flushed, and its time would be the file system's.
#include <filesystem>
#include <string>

namespace kestro::bench {

class ScratchRun {
 public:
  // `folderName` names the scratch folder under the system's temporary
  // folder. A project without a CPT data file beside it gets one without
  // points.
  ScratchRun(const std::filesystem::path& project, const std::string& folderName);
  ~ScratchRun();
  ScratchRun(const ScratchRun&) = delete;
  ScratchRun& operator=(const ScratchRun&) = delete;

  // Removes the report and the plot data file of the run before.
  void removeOutputs() const;
  // One complete run; its status.
  int run() const;

 private:
  std::filesystem::path dir_;
};

}  // namespace kestro::bench
