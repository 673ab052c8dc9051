#pragma once
// The computation part of a run, after the input has been read and checked:
// input echo, capacity passes, load-transfer analysis.
#include "run_context.h"

namespace kestro {

// Returns the run status (run_status.h).
int computeAndReport(RunContext& run);

}  // namespace kestro
