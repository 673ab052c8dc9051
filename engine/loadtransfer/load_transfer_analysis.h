#pragma once
// The load-transfer analysis at the end of the second pass: t-z and Q-w
// curves from the chosen method, load against settlement for nine tip
// movements, load distributions, and the t-z curves asked for at chosen
// depths. It returns its results; load_transfer_report writes them.
#include <optional>
#include <vector>

#include "curve_placement.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "load_settlement.h"
#include "tz_curve.h"
#include "verification_curves.h"

namespace kestro {

struct LoadTransferInputs {
  std::vector<double> skinFriction;  // load-transfer side friction at L(k), k = 0..n (kips or kN)
  std::vector<double> tip;           // tip resistance at L(k) before the LRFD bearing factor
};

// A point of the axial stiffness table where AE is zero or negative.
struct StiffnessGap {
  double depthFromHead = 0;  // in the units of the analysis (in or m)
  double stiffness = 0;      // AE, lb or kN
};

struct LoadTransferResult {
  LoadTransferGeometry geometry;
  // Set when the pile has no positive stiffness somewhere: nothing else is computed.
  std::optional<StiffnessGap> noStiffness;
  std::vector<TzCurve> curves;  // in depth order from the pile head, the stick-up's included
  QwCurve tip;
  std::vector<LoadStepResult> steps;  // one per assumed tip movement
  bool verificationAsked = false;     // PrintTZCurves is 1
  std::vector<VerificationCurve> verification;
};

// `elementCount`: the number of rows of the capacity tables.
LoadTransferResult analyseLoadTransfer(const EngineInput& input, const DiscreteModel& model,
                                       const std::vector<ProfilePoint>& profile, const LoadTransferInputs& inputs,
                                       int elementCount);

}  // namespace kestro
