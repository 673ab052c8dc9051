#include "capacity_run.h"

#include "run_status.h"

namespace kestro {

int computeAndReport(RunContext&) { return kStatusOk; }

}  // namespace kestro
