#pragma once
// Runs one project through the engine the way the interactive program does:
// hand-off file in a private working directory, engine bound for the run and
// unbound after it.
#include <filesystem>
#include <string>

namespace kestro::cli {

struct ProjectFiles {
  std::filesystem::path project, report, plot, cpt;
};

// The files of a project named on the command line: ".ks6d" is appended to a
// name without an extension; the others are the project path with their own
// extensions. Paths are made absolute.
ProjectFiles projectFiles(const std::string& name);

struct RunOutcome {
  int status = 0;         // the engine's status, or the runner's own failure code
  std::string message;    // why the engine was not called, when it was not
};

// The runner's own failures, kept apart from the engine's statuses.
inline constexpr int kRunnerFailure = 10;

RunOutcome runProject(const ProjectFiles& files, const std::string& enginePath);

}  // namespace kestro::cli
