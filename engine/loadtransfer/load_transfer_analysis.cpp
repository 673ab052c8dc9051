#include "load_transfer_analysis.h"

#include "axial_stiffness.h"
#include "curve_placement.h"
#include "fixed_format.h"
#include "load_settlement.h"
#include "load_transfer_output.h"
#include "peak_load_transfer.h"
#include "run_status.h"
#include "verification_curves.h"
#include "engineering_constants.h"

namespace kestro {

int runLoadTransferAnalysis(RunContext& run, const DiscreteModel& model, const std::vector<ProfilePoint>& profile,
                            const LoadTransferInputs& inputs, int elementCount) {
  const EngineInput& in = run.input;
  const LoadTransferGeometry g = LoadTransferGeometry::of(in);
  const AxialStiffness stiffness = AxialStiffness::of(in, g);
  if (const auto* bad = stiffness.firstNonPositive()) {
    const std::vector<std::string> message = {
        "", "",
        " ERROR - THE AXIAL STIFFNESS AE IS " + fmt::E(bad->second, 10, 3) + " AT " +
            fmt::F(bad->first / g.perDepthUnit(), 8, 2) + " " + run.labels.length + " FROM THE PILE HEAD;",
        " THE LOAD-SETTLEMENT ANALYSIS NEEDS A POSITIVE MODULUS OF ELASTICITY AND CROSS-SECTION AREA."};
    for (const auto& l : message) run.report.line(l);
    run.console.lines(message);
    return kStatusInputError;
  }

  const PeakLoadTransfer peak(inputs.skinFriction, model.grid(), model.dz(), g.diameter, g.english);
  const std::vector<TzCurve> curves = buildTzCurves(profile, g, peak);
  QwCurve tip;
  tip.qmax = inputs.tip.back() * (g.english ? kPoundsPerKip : 1.0);
  tip.tipSoilType = tipSoilType(profile, in.embeddedLength());
  tip.points = qwShape(tip.qmax, tip.tipSoilType, curves.empty() ? 0.0 : curves.back().phi, g.family, g.shapeUnits());

  writeLoadTransferBanner(run.report);
  writeTzCurves(run.report, run.plot, curves, {g.english, g.stickup, g.perDepthUnit()});
  writeQwTable(run.report, tip, g.english);

  const LoadSettlementSolver solver(curves, tip, stiffness, g, elementCount);
  std::vector<LoadStepResult> steps;
  for (double w : assumedTipMovements(g.english)) steps.push_back(solver.solve(w));
  writeLoadDistribution(run.plot, steps, g.english);
  writeLoadSettlement(run.report, run.plot, steps, g.english);
  for (const LoadStepResult& s : steps) {
    if (s.unsettledElements == 0) continue;
    run.report.line(" WARNING - AT A TIP MOVEMENT OF " + fmt::E(s.tipMovement, 10, 3) + ", THE MOVEMENT OF " +
                    std::to_string(s.unsettledElements) + " ELEMENT(S) DID NOT SETTLE WITHIN " +
                    std::to_string(LoadSettlementSolver::kIterationCap) + " ITERATIONS; THE LAST VALUES ARE USED.");
  }

  if (in.printTzCurves == 1)
    writeVerificationCurves(run.report, run.plot, in.tzPrintDepths, profile, g, peak, in.embeddedLength());
  return kStatusOk;
}

}  // namespace kestro
