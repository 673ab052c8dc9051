/*
 * Runs a batch of projects in worker processes and reports each result as soon as it finishes.
 * Batch first refuses the projects that cannot run. For a run, it then refuses the whole batch if
 * the outputs conflict. The runnable projects are queued, and runQueue feeds them to a WorkerPool
 * inside a PrivateFolder, with one job folder per project named by its index. engineResult turns
 * each reply into a ProjectResult and puts its outputs in place. finishProject stores that result
 * at the project's index and prints its line. The summary, JSON document and exit code all come
 * from results_.
 */
#include "batch_run.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "closing_message.h"
#include "json_summary.h"
#include "output_placement.h"
#include "private_folder.h"
#include "progress_display.h"
#include "project_result.h"
#include "runner/hand_off_file.h"
#include "runner/run_codes.h"
#include "signal_guard.h"
#include "tip_capacities.h"
#include "worker.h"
#include "worker_pool.h"

namespace fs = std::filesystem;

namespace kestro::cli {
namespace {

// The CPT data file of a project that has none: no points.
constexpr const char* kNoCptFileName = "no-cpt-points.cpt";

// Reads the whole file as bytes. It returns nullopt only when the file cannot be opened, so an
// empty file gives an empty string.
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void printLine(std::FILE* stream, const std::string& line) {
  std::fputs((line + "\n").c_str(), stream);
  // Flushed at once: the lines of finished projects must survive an
  // interruption, also when standard output is a file or a pipe.
  std::fflush(stream);
}

class Batch {
 public:
  // Progress is drawn only when standard error is a terminal and neither quiet nor verbose is set.
  // Labels beyond the number of projects are ignored.
  Batch(const std::vector<std::string>& names, const BatchOptions& options)
      : options_(options), progress_(isatty(STDERR_FILENO) == 1 && !options.quiet && !options.verbose, names.size()) {
    for (const std::string& name : names) files_.push_back(projectFiles(name, options.files));
    for (size_t i = 0; i < files_.size() && i < options.labels.size(); ++i) shownNames_.push_back(options.labels[i]);
    results_.resize(files_.size());
  }

  // Results are handed back on every path, including a refused or interrupted batch.
  int execute() {
    const int code = executeBatch();
    if (options_.results != nullptr) *options_.results = results_;
    return code;
  }

 private:
  int executeBatch() {
    const bool writes = options_.command == Command::Run;
    std::vector<bool> runnable(files_.size());
    for (size_t i = 0; i < files_.size(); ++i) {
      // Refusals wait in pending_, so a batch refused as a whole for a conflict prints only the
      // conflict line.
      const std::string refusal = projectRefusal(files_[i], writes);
      runnable[i] = refusal.empty();
      if (!runnable[i]) pending_.push_back({i, failure(kStatusNotRun, "not run, " + refusal)});
    }
    if (writes) {
      const std::string conflict = batchConflict(files_, runnable);
      if (!conflict.empty()) {
        printLine(stderr, "kestro: " + conflict + "; nothing was run");
        return kExitUsage;
      }
    }
    for (auto& [index, result] : pending_) finishProject(index, std::move(result));
    pending_.clear();
    for (size_t i = 0; i < files_.size(); ++i)
      if (runnable[i]) queue_.push_back(i);

    // An empty queue, where every project was refused, skips the worker pool entirely.
    const int signal = queue_.empty() ? 0 : runQueue();
    progress_.clear();
    if (signal != 0) return interrupted(signal);
    if (!options_.quiet && !options_.json) printLine(stdout, summaryText(options_.command, shownFiles(), shownResults()));
    if (options_.json) std::fputs(jsonSummary(options_.command, files_, results_, false).c_str(), stdout);
    std::fflush(stdout);
    // Any nonzero status, whether from a refusal or a failure, makes the exit code 1.
    for (const ProjectResult& r : results_)
      if (r.status != 0) return kExitSomeFailed;
    return kExitAllWentThrough;
  }

  static ProjectResult failure(int status, std::string message) {
    ProjectResult r;
    r.finished = true;
    r.status = status;
    r.message = std::move(message);
    return r;
  }

  int runQueue() {
    PrivateFolder folder;
    // Without a private folder no job can run, so every queued project fails with the folder's
    // problem and the batch still counts as not interrupted.
    if (!folder.ok()) {
      for (size_t i : queue_) finishProject(i, failure(kStatusRunnerFailure, folder.problem()));
      return 0;
    }
    // folder_ points at this local folder only while the pool runs, and jobFolder relies on it.
    folder_ = &folder;
    SignalGuard signals;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // The pool starts no more workers than there are queued projects, so -j 8 with 3 projects
    // starts 3.
    WorkerPool pool(std::min(options_.workers, queue_.size()), self, signals);
    const int signal =
        pool.run([this] { return nextJob(); }, [this](size_t i, const WorkerReply& reply) { jobDone(i, reply); },
                 [this] { progress_.tick(); });
    folder.remove();
    folder_ = nullptr;
    return signal;
  }

  fs::path jobFolder(size_t i) const { return folder_->path() / std::to_string(i); }

  // Skips any project whose job folder cannot be prepared and finishes it at once as a runner
  // failure. Returning nullopt tells the pool the queue is drained.
  std::optional<Job> nextJob() {
    while (nextInQueue_ < queue_.size()) {
      const size_t i = queue_[nextInQueue_++];
      const std::string problem = prepareJob(i);
      if (problem.empty()) return Job{i, jobFolder(i)};
      finishProject(i, failure(kStatusRunnerFailure, problem));
    }
    return std::nullopt;
  }

  std::string prepareJob(size_t i) {
    const ProjectFiles& f = files_[i];
    const fs::path folder = jobFolder(i);
    std::error_code ec;
    // create_directory also returns false when the folder already exists, so a leftover folder for
    // this index fails the job.
    if (!fs::create_directory(folder, ec))
      return "cannot create the job folder " + folder.string() + ": " + ec.message();
    std::string cpt = f.cpt.string();
    // The bare file name resolves inside the job folder because that folder is the engine's
    // working directory.
    if (cpt.empty()) {
      cpt = kNoCptFileName;
      std::ofstream(folder / kNoCptFileName, std::ios::binary) << " 1 0\r\n";
    }
    // The outputs by their final names, relative to the job folder.
    return runner::writeHandOffFile(
        folder / runner::kHandOffFileName,
        {f.project.string(), f.report.filename().string(), f.plot.filename().string(), cpt});
  }

  void jobDone(size_t i, const WorkerReply& reply) {
    const fs::path folder = jobFolder(i);
    // No output placement is tried without an engine call. A worker that died gets the
    // internal-error status.
    ProjectResult r = reply.called ? engineResult(i, reply.status, folder)
                                   : failure(reply.workerDied ? runner::kStatusInternalError : kStatusRunnerFailure,
                                             reply.problem + (reply.workerDied ? "; nothing of the run was kept" : ""));
    // The console file is read before the job folder is removed.
    r.console = readFile(folder / kConsoleFileName).value_or("");
    std::error_code ec;
    fs::remove_all(folder, ec);
    finishProject(i, std::move(r));
  }

  ProjectResult engineResult(size_t i, int status, const fs::path& folder) {
    const ProjectFiles& f = files_[i];
    ProjectResult r;
    r.finished = true;
    r.status = status;
    const fs::path report = folder / f.report.filename();
    const fs::path plot = folder / f.plot.filename();
    if (status != runner::kStatusOk) {
      r.message = closingMessage(readFile(report).value_or(""));
      if (r.message.empty()) r.message = closingMessage(readFile(folder / kConsoleFileName).value_or(""));
      if (r.message.empty()) r.message = "the engine gave no reason";
    } else {
      // Capacities need both the project's method selection and the plot data. If either file is
      // unreadable, capacities stays unset.
      const std::optional<std::vector<bool>> flags = capacityMethodFlags(readFile(f.project).value_or(""));
      const std::optional<std::string> plotText = readFile(plot);
      if (flags && plotText) r.capacities = readTipCapacities(*plotText, *flags);
    }
    // For a check, the outputs stay in the job folder, which jobDone removes.
    if (options_.command != Command::Run) return r;
    // A run that ended unexpectedly leaves incomplete outputs: the former
    // files stay.
    if (status == runner::kStatusInternalError) {
      r.message += "; the incomplete outputs were not kept";
      return r;
    }
    OutputPlacement placement;
    std::string problem;
    std::error_code ec;
    // Only outputs the engine wrote are staged. Both are staged before the single commit, and the
    // first problem skips the rest.
    const bool hasReport = fs::exists(report, ec), hasPlot = fs::exists(plot, ec);
    if (hasReport) problem = placement.stage(report, f.report);
    if (problem.empty() && hasPlot) problem = placement.stage(plot, f.plot);
    if (problem.empty()) problem = placement.commit();
    if (!problem.empty()) {
      // This failure replaces the engine's result, so its status and capacities are dropped.
      return failure(kStatusRunnerFailure, "the outputs could not be put in place, " + problem +
                                               "; the former report and plot data file are unchanged");
    }
    r.reportWritten = hasReport;
    r.plotWritten = hasPlot;
    return r;
  }

  // Storing by index keeps results_ in command-line order, whatever order the workers finish in.
  // The progress line is cleared before printing and redrawn after. In quiet or JSON mode, only
  // failures are printed, and on standard error.
  void finishProject(size_t i, ProjectResult result) {
    results_[i] = std::move(result);
    const ProjectResult& r = results_[i];
    progress_.projectDone(r.status != 0);
    progress_.clear();
    if (options_.verbose && !r.console.empty()) {
      printLine(stderr, "--- engine console of " + runner::printablePath(files_[i].name) + " ---");
      std::fputs(r.console.c_str(), stderr);
    }
    const std::string line = statusLine(options_.command, shownFile(i), shownResult(i));
    if (!options_.quiet && !options_.json)
      printLine(stdout, line);
    else if (r.status != 0)
      printLine(stderr, line);
    progress_.draw();
  }

  // Returns 128 + the signal, as a shell reports a killed command; SIGINT, for example, gives 130.
  int interrupted(int signal) {
    size_t finished = 0;
    for (const ProjectResult& r : results_) finished += r.finished ? 1 : 0;
    const char* name = signal == SIGINT    ? "SIGINT"
                       : signal == SIGTERM ? "SIGTERM"
                       : signal == SIGHUP  ? "SIGHUP"
                                           : "a signal";
    printLine(stderr, "kestro: interrupted by " + std::string(name) + " after " + std::to_string(finished) + " of " +
                          std::to_string(results_.size()) +
                          " projects; the runs in progress were ended and nothing of them was kept");
    if (options_.json) std::fputs(jsonSummary(options_.command, files_, results_, true).c_str(), stdout);
    std::fflush(stdout);
    return 128 + signal;
  }

  // The files and results as the lines show them: under their labels, when
  // given, and without naming a report in the private folder.
  ProjectFiles shownFile(size_t i) const {
    ProjectFiles f = files_[i];
    if (i < shownNames_.size()) f.name = shownNames_[i];
    return f;
  }
  ProjectResult shownResult(size_t i) const {
    ProjectResult r = results_[i];
    // If any label is given, reportWritten is cleared for every project.
    if (!shownNames_.empty()) r.reportWritten = false;
    return r;
  }
  std::vector<ProjectFiles> shownFiles() const {
    std::vector<ProjectFiles> files;
    for (size_t i = 0; i < files_.size(); ++i) files.push_back(shownFile(i));
    return files;
  }
  std::vector<ProjectResult> shownResults() const {
    std::vector<ProjectResult> results;
    for (size_t i = 0; i < results_.size(); ++i) results.push_back(shownResult(i));
    return results;
  }

  BatchOptions options_;
  std::vector<std::string> shownNames_;
  ProgressDisplay progress_;
  std::vector<ProjectFiles> files_;
  std::vector<ProjectResult> results_;
  // Refusals wait here until the conflict check has passed.
  std::vector<std::pair<size_t, ProjectResult>> pending_;
  std::vector<size_t> queue_;
  // The position in queue_ of the next project to hand out.
  size_t nextInQueue_ = 0;
  PrivateFolder* folder_ = nullptr;
};

}  // namespace

int runBatch(const std::vector<std::string>& names, const BatchOptions& options) {
  Batch batch(names, options);
  return batch.execute();
}

}  // namespace kestro::cli
