#pragma once
// A batch of projects named on the command line, run (or checked) in worker
// processes, with the status lines, progress, summary and JSON document.
//
// Every run happens in a job folder inside the runner's private folder: the
// hand-off file names the project (and its CPT data file) where they are, and
// the report and plot data file by their final file names relative to the job
// folder, which is the engine's working directory. The engine writes what the
// hand-off file names, and its report shows the folder of the project and the
// names of the report and plot data file, so the report is the same as a
// direct run's. The runner then puts the outputs in place (output_placement.h).
#include <cstddef>
#include <string>
#include <vector>

#include "batch_text.h"
#include "project_files.h"
#include "project_result.h"

namespace kestro::cli {

struct BatchOptions {
  Command command = Command::Run;
  std::size_t workers = 1;
  bool quiet = false;    // status lines of failed projects only, on standard error
  bool verbose = false;  // also the engine's console lines, on standard error
  bool json = false;     // standard output carries the JSON document only
  FileOptions files;
  // Names the status lines and the summary show instead of the projects'
  // paths (one per project, or none), for projects the user did not name,
  // such as the variants of a sweep in the runner's private folder; their
  // lines never name a report there.
  std::vector<std::string> labels;
  // When set, receives the result of every project once the batch ends.
  std::vector<ProjectResult>* results = nullptr;
};

// The exit codes of kestro.
inline constexpr int kExitAllWentThrough = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the batch and returns the exit code: 0, 1, 2 for a batch refused as a
// whole, or 128 + the signal that interrupted it.
int runBatch(const std::vector<std::string>& names, const BatchOptions& options);

}  // namespace kestro::cli
