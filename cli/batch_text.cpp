/*
 * Builds kestro's printed text. statusLine gives a project's capacities or check verdict on
 * success, and its reason and report otherwise. summaryText counts the results and repeats the
 * status line of each failed project beneath the totals.
 */
#include "batch_text.h"

#include "runner/hand_off_file.h"

namespace kestro::cli {
namespace {

std::string capacityText(const ProjectResult& result) {
  // Capacities are unset when the project or plot data could not be read. This is different from
  // an empty method selection.
  if (!result.capacities) return "the capacities could not be read from the plot data file";
  const TipCapacities& tip = *result.capacities;
  if (tip.methods.empty()) return "no capacity method is selected";
  std::string text =
      "ultimate capacity (" + std::string(tip.forceUnit()) + ") at " + tip.penetration + " " + tip.lengthUnit() + ":";
  for (size_t i = 0; i < tip.methods.size(); ++i)
    text += (i == 0 ? " " : ", ") + tip.methods[i].method + " " + tip.methods[i].text;
  return text;
}

}  // namespace

std::string statusLine(Command command, const ProjectFiles& files, const ProjectResult& result) {
  std::string line = runner::printablePath(files.name) + ": status " + std::to_string(result.status);
  if (result.status == 0)
    return line + "; " + (command == Command::Check ? "passes the input checks" : capacityText(result));
  line += ": " + result.message;
  if (result.reportWritten) line += "; report " + runner::printablePath(files.report.string());
  return line;
}

std::string summaryText(Command command, const std::vector<ProjectFiles>& files,
                        const std::vector<ProjectResult>& results) {
  size_t ok = 0;
  for (const ProjectResult& r : results) ok += r.finished && r.status == 0 ? 1 : 0;
  // Anything not counted as ok counts as failed, so an unfinished project is counted as failed but
  // gets no line below the totals.
  const size_t failed = results.size() - ok;
  std::string text = "Summary: " + std::to_string(results.size()) +
                     (results.size() == 1 ? " project, " : " projects, ") + std::to_string(ok) +
                     (command == Command::Check ? " passed the input checks, " : " went through, ") +
                     std::to_string(failed) + " failed";
  for (size_t i = 0; i < results.size(); ++i)
    if (results[i].finished && results[i].status != 0) text += "\n  " + statusLine(command, files[i], results[i]);
  return text;
}

}  // namespace kestro::cli
