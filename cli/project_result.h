#pragma once
// What the runner learned of one project of a batch.
#include <optional>
#include <string>

#include "tip_capacities.h"

namespace kestro::cli {

// The runner's own statuses, beside the engine's 0 to 3.
// Not run: the project cannot be run as named (the message says why).
inline constexpr int kStatusNotRun = 10;
// The run could not be carried through: the engine library cannot be bound, a
// worker process cannot be started, or the outputs cannot be put in place.
inline constexpr int kStatusRunnerFailure = 11;

struct ProjectResult {
  bool finished = false;  // false: the batch was interrupted before this project ended
  int status = 0;
  std::string message;         // why the run failed; empty for status 0
  bool reportWritten = false;  // the report (plot data file) beside the project is this run's
  bool plotWritten = false;
  std::optional<TipCapacities> capacities;  // status 0 only
  std::string console;                      // the engine's console lines
};

}  // namespace kestro::cli
