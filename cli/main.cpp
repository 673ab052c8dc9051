// kestro: runs KESTRO projects through the analysis engine without the window.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "batch_run.h"
#include "companion_program.h"
#include "runner/hand_off_file.h"
#include "runner/version.h"
#include "worker.h"

namespace {

using namespace kestro::cli;

// Shared footer for the top-level help and both subcommands' help.
constexpr const char* kExitCodes =
    "Exit codes: 0 every project went through (status 0); 1 some project did not (its status is in the\n"
    "summary); 2 the command line is wrong, or two projects would write the same file (nothing is run);\n"
    "130 or 143 interrupted by SIGINT or SIGTERM (the lines of the finished projects are printed, the\n"
    "runs in progress are ended and nothing of them is kept).\n"
    "Status: 0 went through; 1 stopped at an input check (soil profile too shallow, more than 500\n"
    "segments); 2 the input could not be read or describes no pile the engine can analyse; 3 unexpected\n"
    "failure in the engine (the former report and plot data file are kept); 10 not run (missing project,\n"
    "folder, unusable path, outputs that would overwrite an input); 11 the run could not be carried\n"
    "through (engine library not bound, outputs not placed).";

constexpr const char* kRunNotes =
    "Each report (.ks6o) and plot data file (.ks6p) is written beside its project, or in --out, and\n"
    "replaces the former one only once it is complete. A project that would overwrite its own input, a\n"
    "folder, a path holding a line break, ending with a blank or longer than 255 bytes is not run; a\n"
    "batch in which two projects would write the same file is not run at all.";
constexpr const char* kCheckNotes =
    "Each project is run in a private folder whose outputs are thrown away: nothing is written beside it.";

// run and check fill the same projects vector and options. Only one subcommand is accepted, so
// only one of them ever writes into these.
void addCommonOptions(CLI::App& command, std::vector<std::string>& projects, BatchOptions& options) {
  command.add_option("PROJECT", projects, "Project data file; \".ks6d\" is appended to a name without an extension")
      ->required();
  // Range(1, 256) rejects 0 and anything above 256 as a parse error.
  command.add_option("-j,--jobs", options.workers, "Run the projects in N worker processes at once (default 1)")
      ->check(CLI::Range(1, 256))
      ->type_name("N");
  // ExistingFile makes a missing --cpt file a parse error, so the command ends with the usage exit
  // code before any project runs.
  command
      .add_option("--cpt", options.files.cptFile,
                  "CPT data file for every project (default: the .cpt beside each project, else no CPT points)")
      ->check(CLI::ExistingFile)
      ->type_name("FILE");
  command.add_flag("-q,--quiet", options.quiet,
                   "Print only the lines of failed projects (on standard error); no progress, no summary");
  command.add_flag("--verbose", options.verbose, "Also show the engine's console lines of each run (standard error)");
  command.add_flag("--json", options.json,
                   "Write the summary as one JSON document on standard output, instead of the status lines "
                   "(failed projects are still named on standard error)");
}

// Unknown commands are named before CLI11 gets to say that one is required.
bool isUnknownCommand(int argc, char** argv, std::string& word) {
  // With no word after the program name there is nothing to judge here.
  if (argc < 2) return false;
  word = argv[1];
  // Any first word that does not start with '-' and is not run, check or plot is unknown; for
  // example "kestro rnu a" is caught here. Words such as --help still go to CLI11.
  return !word.empty() && word[0] != '-' && word != "run" && word != "check" && word != "plot";
}

}  // namespace

int main(int argc, char** argv) {
  // Worker mode is exactly one argument equal to kWorkerArgument. It is tested before any parsing,
  // so a worker's command line never reaches CLI11.
  if (argc == 2 && std::string_view(argv[1]) == kWorkerArgument) return runWorker();
  // The drawing commands belong to kestro-render, which parses them itself.
  if (argc >= 2 && std::find(kRenderCommands.begin(), kRenderCommands.end(), argv[1]) != kRenderCommands.end())
    return runCompanion(kRenderProgram, std::vector<std::string>(argv + 1, argv + argc));

  // The description and the version flag both carry kVersionText.
  CLI::App app{"KESTRO " + std::string(kestro::runner::kVersionText) +
               ": axial capacity and short-term settlement of a driven pile, without the window."};
  app.name("kestro");
  app.set_version_flag("--version", "kestro " + std::string(kestro::runner::kVersionText));
  // Exactly one subcommand must be given.
  app.require_subcommand(1);
  app.footer(kExitCodes);

  std::vector<std::string> projects;
  BatchOptions options;
  std::string outFolder;
  // Only run takes --out; check has no output folder.
  CLI::App* run = app.add_subcommand(
      "run", "Run the analysis of each project: one line per project with its status and ultimate capacities");
  addCommonOptions(*run, projects, options);
  run->add_option("--out", outFolder, "Write the reports and plot data files into this folder")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
  CLI::App* check = app.add_subcommand(
      "check", "Tell whether each project passes the engine's input checks; nothing is written beside it");
  addCommonOptions(*check, projects, options);
  // Listed for --help only: the command line of plot goes to kestro-render.
  app.add_subcommand("plot",
                     "Draw the ten result graphs of each analysed project as PNG, SVG or PDF pictures "
                     "(see kestro plot --help)");
  // Each subcommand's footer puts its own notes ahead of the exit codes.
  run->footer(std::string(kRunNotes) + "\n\n" + kExitCodes);
  check->footer(std::string(kCheckNotes) + "\n\n" + kExitCodes);

  std::string word;
  // A bare "kestro" gets this message and the usage code instead of CLI11's error.
  if (argc == 1) {
    std::cerr << "kestro: name a command: run, check or plot (see kestro --help)\n";
    return kExitUsage;
  }
  if (isUnknownCommand(argc, argv, word)) {
    std::cerr << "kestro: unknown command \"" << word << "\"; the commands are run, check and plot (see kestro --help)\n";
    return kExitUsage;
  }
  // Help and version requests are handed to app.exit, which prints them and returns its code. Any
  // other parse error is reported here under the subcommand that was reached.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // parsed() tells which subcommand the parse got into, so the message points to the matching
    // --help.
    const std::string where = run->parsed() ? "kestro run" : check->parsed() ? "kestro check" : "kestro";
    std::cerr << where << ": " << e.what() << "\nSee " << where << " --help.\n";
    return kExitUsage;
  }
  // The two flags contradict each other, so the pair is refused like a command-line error.
  if (options.quiet && options.verbose) {
    std::cerr << "kestro: --quiet and --verbose cannot be given together\n";
    return kExitUsage;
  }
  // Run is chosen whenever check was not parsed.
  options.command = check->parsed() ? Command::Check : Command::Run;
  const std::string command = options.command == Command::Check ? "kestro check" : "kestro run";
  // The --cpt path is tested in its absolute form by handOffPathProblem. A problem stops the whole
  // command with the usage exit code.
  if (!options.files.cptFile.empty()) {
    const std::string problem =
        kestro::runner::handOffPathProblem(std::filesystem::absolute(options.files.cptFile).string());
    if (!problem.empty()) {
      std::cerr << command << ": --cpt: " << problem << "\n";
      return kExitUsage;
    }
  }
  // outFolder stays empty for check, which has no --out, so outputs go beside their projects.
  options.files.outFolder = outFolder;
  // runBatch's return value becomes the exit code.
  return runBatch(projects, options);
}
