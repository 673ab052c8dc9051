#pragma once
// The files of the projects named on the command line, and the refusals made
// before anything runs: a project whose files the hand-off file cannot carry,
// that is missing or a folder, or whose run would overwrite one of its inputs;
// a batch in which two runs would write the same file.
#include <filesystem>
#include <string>
#include <vector>

namespace kestro::cli {

struct ProjectFiles {
  std::string name;                             // as typed, with ".ks6d" appended to a name without an extension
  std::filesystem::path project, report, plot;  // absolute, lexically normal
  std::filesystem::path cpt;                    // empty when there is no CPT data file: the run has no CPT points
};

struct FileOptions {
  std::filesystem::path outFolder;  // empty: reports and plot data files beside their projects
  std::filesystem::path cptFile;    // empty: the ".cpt" beside each project, when there is one
};

// The files of the project `name`: the report and the plot data file are the
// project path with ".ks6o" and ".ks6p" (in options.outFolder when given).
ProjectFiles projectFiles(const std::string& name, const FileOptions& options);

// Why the project cannot be run (checked) as named, or an empty text. A run
// that writes its outputs (`writesOutputs`) is also refused when its report or
// plot data file would be its project data file, its CPT data file or a folder.
std::string projectRefusal(const ProjectFiles& files, bool writesOutputs);

// Why the batch cannot run at all, or an empty text: two projects that would
// write the same report or plot data file, or one whose output is the input of
// another project named. `runnable` marks the projects not refused on their
// own (only those would write).
std::string batchConflict(const std::vector<ProjectFiles>& projects, const std::vector<bool>& runnable);

}  // namespace kestro::cli
