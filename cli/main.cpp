// kestro: runs KESTRO projects through the analysis engine without the window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "runner/engine_binder.h"
#include "project_runner.h"

int main(int argc, char** argv) {
  CLI::App app{"KESTRO: axial capacity and short-term settlement of a driven pile, without the window."};
  app.require_subcommand(1);

  std::vector<std::string> projects;
  bool quiet = false;
  CLI::App* run = app.add_subcommand(
      "run",
      "Run the analysis of each project. Each report (.ks6o) and plot data file (.ks6p) is written beside its "
      "project; a CPT data file (.cpt) beside the project is used when present. The exit code is 0 only when "
      "every run returned status 0.");
  run->add_option("PROJECT", projects, "Project data file; \".ks6d\" is appended to a name without an extension")
      ->required();
  run->add_flag("-q,--quiet", quiet, "Do not show the engine's console lines");
  run->footer(
      "Run status: 0 complete; 1 stopped at an input check (soil profile too shallow, too many segments);\n"
      "2 the input could not be read or describes no pile the engine can analyse; 3 unexpected engine failure;\n"
      "10 the runner could not start the run (missing project, engine library not found).");

  CLI11_PARSE(app, argc, argv);

  if (quiet) std::freopen("/dev/null", "w", stderr);
  const std::string enginePath = kestro::runner::engineLibraryPath().string();
  bool allOk = true;
  for (const auto& name : projects) {
    const auto files = kestro::cli::projectFiles(name);
    const auto outcome = kestro::cli::runProject(files, enginePath);
    if (outcome.status != 0) allOk = false;
    std::cout << files.project.string() << ": status " << outcome.status;
    if (outcome.message.empty())
      std::cout << ", report " << files.report.string() << ", plot data " << files.plot.string() << "\n";
    else
      std::cout << " (" << outcome.message << ")\n";
  }
  return allOk ? 0 : 1;
}
