#pragma once
// The load-transfer analysis at the end of the second pass: t-z and Q-w
// curves from the chosen method, load against settlement for nine tip
// movements, load distributions, and the t-z curves asked for at chosen depths.
#include <vector>

#include "discrete_model.h"
#include "run_context.h"

namespace kestro {

struct LoadTransferInputs {
  std::vector<double> skinFriction;  // load-transfer side friction at L(k), k = 0..n (kips or kN)
  std::vector<double> tip;           // tip resistance at L(k) before the LRFD bearing factor
};

// Writes its report sections and plot data sections. `elementCount`: the
// number of rows of the capacity tables. Returns the run status.
int runLoadTransferAnalysis(RunContext& run, const DiscreteModel& model, const std::vector<ProfilePoint>& profile,
                            const LoadTransferInputs& inputs, int elementCount);

}  // namespace kestro
