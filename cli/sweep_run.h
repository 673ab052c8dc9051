#pragma once
// kestro sweep: design charts. One project per variant of a base project
// (outside diameters, total lengths) is written by kestro-render into the
// runner's private folder, never beside the user's project; kestro runs the
// variants in its worker processes like a batch; kestro-render then reads
// their results into one chart (ultimate capacity against penetration for
// every variant and selected method) and a CSV of its values beside it.
//
// Each length is a pile of its own: its capacity comes from a run whose tip
// is at that length. The rows above the tip of one run's cone-method tables
// are not that: those methods take values at and below the actual tip.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::cli {

struct SweepOptions {
  std::string project;   // as typed; ".ks6d" appended to a name without an extension
  std::string diameters; // --od values, as typed; empty: the project's
  std::string lengths;   // --length values, as typed; empty: the project's
  std::string chart;     // empty: PROJECT-sweep.png beside the project
  std::size_t workers = 1;
  bool quiet = false;
};

// One line of the plan file (the format is app/sweep/SweepFolder.h's).
struct PlannedVariant {
  int number = 0;
  std::string label;     // "OD 24 in, L 60 ft"
  std::string fileName;  // the variant's project data file in the sweep's folder
};

// The variants of a plan file's text; nothing when it is damaged.
std::optional<std::vector<PlannedVariant>> parseSweepPlan(std::string_view text);

// The chart's path: as given, else PROJECT-sweep.png beside the project; the
// CSV is the chart's path with ".csv". Empty with `problem` set when the
// chart is not a .png, .svg or .pdf file or its folder does not exist.
std::string sweepChartPath(const SweepOptions& options, const std::string& projectPath, std::string& problem);

// Runs the sweep and returns kestro's exit code: 0 every variant went through
// and the chart was written; 1 some variant did not (it is in the CSV with its
// status and left out of the chart) or the chart could not be written; 2 the
// command line is wrong or names no variant; 128 + the signal that
// interrupted it.
int runSweep(const SweepOptions& options);

}  // namespace kestro::cli
