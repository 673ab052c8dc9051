/*
 * Runs the load-transfer analysis in a fixed order: geometry, stiffness check, peak transfer, t-z
 * curves, Q-w curve, nine load steps, then optional verification curves. Each stage needs the one
 * before it. A zero or negative AE ends the run early, leaving only the geometry and the gap set.
 */
#include "load_transfer_analysis.h"

#include "axial_stiffness.h"
#include "curve_shapes.h"
#include "engineering_constants.h"
#include "peak_load_transfer.h"

namespace kestro {

LoadTransferResult analyseLoadTransfer(const EngineInput& in, const DiscreteModel& model,
                                       const std::vector<ProfilePoint>& profile, const LoadTransferInputs& inputs,
                                       int elementCount) {
  LoadTransferResult r;
  const LoadTransferGeometry& g = r.geometry = LoadTransferGeometry::of(in);
  const AxialStiffness stiffness = AxialStiffness::of(in, g);
  if (const auto* bad = stiffness.firstNonPositive()) {
    r.noStiffness = StiffnessGap{bad->first, bad->second};
    return r;
  }

  const PeakLoadTransfer peak(inputs.skinFriction, model.grid(), model.dz(), g.diameter, g.english);
  r.curves = buildTzCurves(profile, g, peak);
  // The tip capacity is the last tip-resistance entry, converted from kips to pounds in English
  // units.
  r.tip.qmax = inputs.tip.back() * (g.english ? kPoundsPerKip : 1.0);
  r.tip.tipSoilType = tipSoilType(profile, in.embeddedLength());
  r.tip.points =
      qwShape(r.tip.qmax, r.tip.tipSoilType, r.curves.empty() ? 0.0 : r.curves.back().phi, g.family, g.shapeUnits());

  const LoadSettlementSolver solver(r.curves, r.tip, stiffness, g, elementCount);
  for (double w : assumedTipMovements(g.english)) r.steps.push_back(solver.solve(w));

  r.verificationAsked = in.printTzCurves == 1;
  if (r.verificationAsked) r.verification = verificationCurves(in.tzPrintDepths, profile, g, peak, in.embeddedLength());
  return r;
}

}  // namespace kestro
