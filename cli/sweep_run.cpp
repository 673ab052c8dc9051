/*
 * Runs a design sweep in three steps around a private folder: kestro-render's "sweep plan" writes
 * the plan file and one project per variant there, runBatch runs those projects with the plan's
 * labels, and kestro-render's "sweep chart" reads the status file written here and draws the
 * chart. The project, the swept values and the chart path are all checked before any folder is
 * made, so a wrong command line returns kExitUsage with nothing run. The plan and status files are
 * read and written only inside that folder.
 */
#include "sweep_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch_run.h"
#include "companion_program.h"
#include "private_folder.h"
#include "project_files.h"
#include "project_result.h"
#include "runner/hand_off_file.h"

namespace fs = std::filesystem;

namespace kestro::cli {
namespace {

// The files kestro-render and kestro share in the sweep's folder.
constexpr const char* kPlanFileName = "sweep-plan.txt";
constexpr const char* kStatusFileName = "sweep-status.txt";

// std::getline drops a trailing empty field, so one is added back: "7\ta\t" gives three fields
// ("7", "a", "") instead of two, and the field count checked by parseSweepPlan stays exact.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// The reason of a failed run on one line, for the status file.
std::string oneLine(std::string text) {
  // Tabs and line ends are replaced so the message stays the third field of its record and each
  // variant keeps a single line in the status file.
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  return text;
}

}  // namespace

// The first line must begin with "units\t"; the rest of it is not read here. A plan with only that
// line gives an empty list, which runSweep refuses.
std::optional<std::vector<PlannedVariant>> parseSweepPlan(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::string line;
  if (!std::getline(in, line) || line.rfind("units\t", 0) != 0) return std::nullopt;
  std::vector<PlannedVariant> plan;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> f = splitTabs(line);
    // Five fields: the number, two fields not read here, the label and the file name; a file name
    // without '/' is joined directly under the sweep's folder.
    if (f.size() != 5 || f[4].empty() || f[4].find('/') != std::string::npos) return std::nullopt;
    PlannedVariant v;
    try {
      // std::stoi takes a leading number and ignores what follows it, so "12x" is read as 12; text
      // with no number at all throws and rejects the plan.
      v.number = std::stoi(f[0]);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    v.label = f[3];
    v.fileName = f[4];
    plan.push_back(v);
  }
  return plan;
}

// Without --chart, project "/data/pile.ks6d" gives "/data/pile-sweep.png". The extension is
// compared in lower case, so "out.SVG" is accepted.
std::string sweepChartPath(const SweepOptions& options, const std::string& projectPath, std::string& problem) {
  fs::path chart = options.chart;
  if (chart.empty()) {
    const fs::path project(projectPath);
    chart = project.parent_path() / (project.stem().string() + "-sweep.png");
  }
  std::string ext = chart.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".png" && ext != ".svg" && ext != ".pdf") {
    problem = "--chart: " + chart.string() + " is not a .png, .svg or .pdf file";
    return {};
  }
  std::error_code ec;
  const fs::path folder = fs::absolute(chart).parent_path();
  // The error_code overload returns false on an error, so a folder that cannot be examined is
  // reported as not existing.
  if (!fs::is_directory(folder, ec)) {
    problem = "--chart: the folder " + folder.string() + " does not exist";
    return {};
  }
  return fs::absolute(chart).lexically_normal().string();
}

int runSweep(const SweepOptions& options) {
  const ProjectFiles base = projectFiles(options.project, {});
  const std::string refusal = projectRefusal(base, false);
  if (!refusal.empty()) {
    std::fprintf(stderr, "kestro sweep: %s: %s\n", runner::printablePath(base.name).c_str(), refusal.c_str());
    return kExitUsage;
  }
  if (options.diameters.empty() && options.lengths.empty()) {
    std::fputs("kestro sweep: name the values to sweep: --od, --length or both\n", stderr);
    return kExitUsage;
  }
  std::string problem;
  const std::string chart = sweepChartPath(options, base.project.string(), problem);
  if (chart.empty()) {
    std::fprintf(stderr, "kestro sweep: %s\n", problem.c_str());
    return kExitUsage;
  }

  PrivateFolder folder;
  if (!folder.ok()) {
    std::fprintf(stderr, "kestro sweep: %s\n", folder.problem().c_str());
    return kExitSomeFailed;
  }
  const std::string where = folder.path().string();
  std::vector<std::string> planArguments = {"sweep", "plan", base.project.string(), "--folder", where};
  if (!options.diameters.empty()) planArguments.insert(planArguments.end(), {"--od", options.diameters});
  if (!options.lengths.empty()) planArguments.insert(planArguments.end(), {"--length", options.lengths});
  if (const int code = runCompanion(kRenderProgram, planArguments); code != 0) return code;

  // If the plan file is missing, nothing is read and the text is empty, which parseSweepPlan
  // rejects.
  std::ifstream planFile(folder.path() / kPlanFileName, std::ios::binary);
  std::ostringstream planText;
  planText << planFile.rdbuf();
  const std::optional<std::vector<PlannedVariant>> plan = parseSweepPlan(planText.str());
  if (!plan || plan->empty()) {
    std::fputs("kestro sweep: kestro-render wrote no readable plan of the variants\n", stderr);
    return kExitSomeFailed;
  }

  // names[i] and labels[i] follow plan[i], which lets the results be matched to plan numbers by
  // index below.
  std::vector<std::string> names, labels;
  for (const PlannedVariant& v : *plan) {
    names.push_back((folder.path() / v.fileName).string());
    labels.push_back(v.label);
  }
  std::vector<ProjectResult> results;
  BatchOptions batch;
  batch.workers = options.workers;
  batch.quiet = options.quiet;
  batch.labels = labels;
  batch.results = &results;
  const int batchCode = runBatch(names, batch);
  // Any code besides these two (a signal, for instance) ends the sweep with no status file and no
  // chart.
  if (batchCode != kExitAllWentThrough && batchCode != kExitSomeFailed) return batchCode;

  {
    // The block closes the status file, flushing it, before kestro-render is started to read it;
    // variants whose run did not finish get no line.
    std::ofstream statuses(folder.path() / kStatusFileName, std::ios::binary);
    for (size_t i = 0; i < plan->size() && i < results.size(); ++i)
      if (results[i].finished)
        statuses << (*plan)[i].number << '\t' << results[i].status << '\t' << oneLine(results[i].message) << '\n';
    if (!statuses) {
      std::fputs("kestro sweep: the statuses of the variants could not be written\n", stderr);
      return kExitSomeFailed;
    }
  }
  std::vector<std::string> chartArguments = {"sweep", "chart", where, "--chart", chart};
  if (options.quiet) chartArguments.push_back("--quiet");
  const int chartCode = runCompanion(kRenderProgram, chartArguments);
  // A failing chart step wins; otherwise the batch code is kept, so failed variants still give 1
  // after a good chart.
  return chartCode != 0 ? chartCode : batchCode;
}

}  // namespace kestro::cli
