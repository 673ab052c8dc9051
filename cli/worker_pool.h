#pragma once
// Runs jobs in worker processes (worker.h), at most one job per worker at a
// time. A worker that dies in a run (the engine crashed its process) costs
// that run only: the job is answered as failed and a fresh worker takes the
// next one. A signal ends the batch: the workers are killed at once (they
// write only into the runner's private folder) and run() returns.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestro::cli {

class SignalGuard;

struct WorkerReply {
  bool called = false;  // the engine was called and returned `status`
  int status = 0;
  bool workerDied = false;  // the worker process ended during the run
  std::string problem;      // why the engine was not called, or how the worker ended
};

struct Job {
  std::size_t index = 0;
  std::filesystem::path folder;  // holds the hand-off file
};

class WorkerPool {
 public:
  // `executable` is started with kWorkerArgument; workers are started as jobs
  // need them, at most `size`.
  WorkerPool(std::size_t size, std::filesystem::path executable, const SignalGuard& signals);
  // Kills and reaps any worker still running.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  using NextJob = std::function<std::optional<Job>()>;
  using JobDone = std::function<void(std::size_t index, const WorkerReply&)>;
  // Hands out the jobs `next` gives until it gives none and every job is
  // answered through `done`; `tick` is called at least twice a second.
  // Returns 0, or the signal that ended the batch early (jobs then unanswered
  // were not completed).
  int run(const NextJob& next, const JobDone& done, const std::function<void()>& tick);

 private:
  struct Worker {
    pid_t pid = 0;
    int input = -1;    // the worker's standard input
    int replies = -1;  // the worker's standard output
    std::string buffer;
    std::optional<std::size_t> job;
  };

  std::string start(Worker& worker);
  void stop(Worker& worker, bool kill);
  WorkerReply diedReply(Worker& worker);
  bool dispatch(Worker& worker, const NextJob& next, const JobDone& done);
  void readReplies(Worker& worker, const JobDone& done);

  std::vector<Worker> workers_;
  std::filesystem::path executable_;
  const SignalGuard& signals_;
};

}  // namespace kestro::cli
