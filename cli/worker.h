#pragma once
// A worker process: the kestro program started again by the runner with a
// hidden argument. Each worker binds its own engine, because the engine keeps
// one run state per process; the runner hands it one job folder at a time.
//
// Protocol, one line each way per job: the runner writes the job folder (which
// holds the hand-off file) on the worker's standard input; the worker runs the
// engine there, with the engine's console written to the folder's console
// file, and answers on standard output with the run status, or with "x " and
// the reason the engine could not be called. The worker ends at the end of its
// input, and with the runner.
#include <string_view>

namespace kestro::cli {

inline constexpr std::string_view kWorkerArgument = "--engine-worker";
inline constexpr std::string_view kConsoleFileName = "console.txt";

int runWorker();

}  // namespace kestro::cli
