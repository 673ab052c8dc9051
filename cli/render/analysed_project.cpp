/*
 * Reads a project named on the command line together with the results of its last analysis, for
 * the render commands, and adds their shared --results option. The checks run in a fixed order:
 * the project file exists, the plot file exists, the project reads, and then the results read. The
 * first check that fails stops the load, leaving project null and problem naming the file at
 * fault.
 */
#include "analysed_project.h"

#include <QString>
#include <filesystem>
#include <system_error>

#include "ResultsLoader.h"

namespace kestro::render {

namespace fs = std::filesystem;

AnalysedProject LoadAnalysedProject(const std::string& name, const std::string& resultsFolder) {
  AnalysedProject loaded;
  loaded.files = cli::projectFiles(name, {});
  const cli::ProjectFiles& files = loaded.files;
  // Only the plot file's name is kept when a folder is given: with resultsFolder "out", a plot
  // path /jobs/pile.ks6p becomes out/pile.ks6p.
  const fs::path plotFile = resultsFolder.empty() ? files.plot : fs::path(resultsFolder) / files.plot.filename();
  // Clears a half-read project so callers can test project alone; the result is moved out of the
  // captured local.
  const auto fail = [&](const std::string& why) {
    loaded.problem = why;
    loaded.project.reset();
    return std::move(loaded);
  };
  // The error_code overloads do not throw, so a path that cannot be examined counts as a missing
  // file.
  std::error_code error;
  if (!fs::is_regular_file(files.project, error))
    return fail("the project data file \"" + files.project.string() + "\" does not exist");
  if (!fs::is_regular_file(plotFile, error))
    return fail("there is no plot data file \"" + plotFile.string() + "\": run the analysis first (kestro run)");

  loaded.project = std::make_unique<TProject>();
  // Only the exact extension ".ksd" selects the older layout; ".ks6d", ".KSD" and anything else
  // are read as current.
  const ProjectLayout layout = files.project.extension() == ".ksd" ? ProjectLayout::Older : ProjectLayout::Current;
  if (!loaded.project->LoadFromFile(QString::fromStdString(files.project.string()), layout))
    return fail("the project data file \"" + files.project.string() + "\" could not be read whole");
  if (!LoadResults(*loaded.project, QString::fromStdString(plotFile.string()), false))
    return fail("the plot data file \"" + plotFile.string() +
                "\" could not be read whole (damaged, or written for another version of the project)");
  return loaded;
}

void AddResultsOption(CLI::App& command, std::string& resultsFolder) {
  command
      .add_option("--results", resultsFolder,
                  "Read the plot data file (.ks6p) from this folder, as written by kestro run --out "
                  "(default: beside the project)")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
}

}  // namespace kestro::render
