#pragma once
// A project named on the command line, read with the results of its last
// analysis, as the commands of kestro-render need it: the project data file
// read whole and its plot data file (".ks6p") read into the result graphs.

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

#include "Project.h"
#include "project_files.h"

namespace kestro::render {

struct AnalysedProject {
  cli::ProjectFiles files;
  std::unique_ptr<TProject> project;  // null when it could not be read: see problem
  std::string problem;                // why not, naming the file, for "<command>: <name>: <problem>"
};

// `name` as typed (".ks6d" appended to a name without an extension); the plot
// data file is read from `resultsFolder` when one is given (as kestro run
// --out writes it), else beside the project.
AnalysedProject LoadAnalysedProject(const std::string& name, const std::string& resultsFolder);

// The help of the PROJECT argument of a command that reads analysed projects.
inline constexpr const char* kAnalysedProjectHelp =
    "Project data file, already analysed; \".ks6d\" is appended to a name without an extension";

// The --results DIR option of such a command, naming where the plot data
// files are read from (empty: beside each project).
void AddResultsOption(CLI::App& command, std::string& resultsFolder);

}  // namespace kestro::render
