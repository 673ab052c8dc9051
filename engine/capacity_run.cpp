#include "capacity_run.h"

#include <array>
#include <cmath>
#include <optional>

#include "fixed_format.h"
#include "input_echo.h"
#include "load_transfer_report.h"
#include "loadtransfer/load_transfer_analysis.h"
#include "method_catalogue.h"
#include "method_output.h"
#include "methods/api.h"
#include "methods/cpt_methods.h"
#include "methods/discrete_model.h"
#include "methods/fhwa.h"
#include "methods/filled_later.h"
#include "methods/revised_lambda.h"
#include "methods/tip_pipeline.h"
#include "methods/usace.h"
#include "methods/user_method.h"
#include "print_grid.h"
#include "run_status.h"

namespace kestro {
namespace {

using namespace fmt;

// Results of the nine methods, by their project number.
using MethodResults = std::array<MethodResult, 10>;

MethodResult& resultOf(MethodResults& all, Method m) { return all[static_cast<size_t>(m)]; }

// The reported end bearing (or self weight) of step k carries the LRFD factor
// on bearing of the segment that begins at L(k).
void applyBearingFactor(const DiscreteModel& model, MethodResult& result) {
  const auto& tip = result.tipResult.tip;
  result.endBearing = filledLater(tip.size());
  for (size_t k = 0; k < tip.size(); ++k)
    result.endBearing[k] = tip[k] * model.segment(model.segmentBeginningAt(static_cast<int>(k)))[kLrfdBearing];
}

std::vector<std::string> segmentLimitMessage(double count) {
  const long long shown = count > 1e9 ? 1000000000LL : static_cast<long long>(count);
  return {"", "", " YOUR NUMBERS OF SEGMENT " + I(shown, 4) + " IS LARGER THAN",
          " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ",
          " SEGMENT OR CONSULT OXBRIN, INC. FOR CHANGING THE DEFAULT VALUE"};
}

class CapacityPasses {
 public:
  explicit CapacityPasses(RunContext& run) : run_(run), in_(run.input), profile_(run.input.points) {}

  // Each pass works on the model as built: the methods of a pass may change
  // it (a missing K, a stress below its floor). The second pass takes a copy
  // of the model built for the first, before the first changed it (building
  // it again from the snapped profile gives the same model, at more cost).
  int execute() {
    DiscreteModel model;
    model.build(in_, profile_);
    DiscreteModel secondPassModel = model;
    const TipZones zones(in_, model);  // the same for both models
    zones_ = &zones;
    const PrintGrid grid = makePrintGrid(model.lastStep() + 1, in_.printEvery);
    MethodTables tables(run_.report, run_.plot, in_, run_.labels, grid);
    fhwaPipelineMarks_ = tipMarksBeforeFhwa(model);
    writePlotHeader(run_.plot, plottedMethodCount(model), grid.rows(), in_);
    userMethod(model, tables);
    firstPassMethods(model, tables);

    secondPassMethods(secondPassModel, tables);
    return loadTransfer(secondPassModel, grid);
  }

 private:
  // FHWA chooses the displaced volume of a sand segment by the tip-control
  // marks of a pipeline run made before FHWA has friction of its own. The
  // other runs of the pipeline before the methods (USACE, Revised Lambda, and
  // all three in the second pass) leave nothing any result reads: their
  // results are replaced when the methods run, and they are not made.
  std::vector<int> tipMarksBeforeFhwa(const DiscreteModel& model) const {
    const MethodResult none;
    FhwaTipRules fhwa(in_, none);
    return runTipPipeline(in_, model, fhwa, *zones_).mark;
  }

  bool willBeReported(Method m, const DiscreteModel& model) const {
    if (!in_.selected(m)) return false;
    return m != Method::UserSpecified || hasUserUnitValues(model);
  }

  // The plot header counts exactly the blocks the file will carry: a selected
  // general method without any user unit value has none.
  int plottedMethodCount(const DiscreteModel& model) const {
    int count = 0;
    for (int m = 1; m <= kMethodCount; ++m) count += willBeReported(static_cast<Method>(m), model) ? 1 : 0;
    return count;
  }

  void report(Method m, MethodTables& tables) {
    const MethodResult& r = results_[static_cast<size_t>(m)];
    if (!in_.selected(m) || !r.computed) return;
    tables.write(m, r);
  }

  void finish(const DiscreteModel& model, MethodResult& r, TipRules& rules) {
    r.tipResult = runTipPipeline(in_, model, rules, *zones_);
    applyBearingFactor(model, r);
  }

  void userMethod(const DiscreteModel& model, MethodTables& tables) {
    if (userComputed_ || !hasUserUnitValues(model)) return;
    userComputed_ = true;
    MethodResult& r = resultOf(results_, Method::UserSpecified);
    computeUserMethod(in_, model, r);
    if (in_.isTension()) {
      UserTipRules rules;
      r.tipResult = runTipPipeline(in_, model, rules, *zones_);
    }
    applyBearingFactor(model, r);
    report(Method::UserSpecified, tables);
  }

  void firstPassMethods(DiscreteModel& model, MethodTables& tables) {
    MethodResult& fhwa = resultOf(results_, Method::Fhwa);
    computeFhwaShaftFriction(in_, model, fhwa, fhwaPipelineMarks_);
    FhwaTipRules fhwaRules(in_, fhwa);
    finish(model, fhwa, fhwaRules);

    MethodResult& usace = resultOf(results_, Method::Usace);
    computeUsaceShaftFriction(in_, model, usace, usaceDepth_);
    UsaceTipRules usaceRules(in_, usace, usaceDepth_);
    finish(model, usace, usaceRules);

    MethodResult& lambda = resultOf(results_, Method::Lambda);
    computeLambdaShaftFriction(in_, model, lambda);
    LambdaTipRules lambdaRules(in_);
    finish(model, lambda, lambdaRules);

    for (Method m : {Method::Fhwa, Method::Usace, Method::Lambda}) report(m, tables);
  }

  void secondPassMethods(DiscreteModel& model, MethodTables& tables) {
    MethodResult& api = resultOf(results_, Method::Api);
    computeApiShaftFriction(in_, model, api);
    ApiTipRules apiRules(in_, api);
    finish(model, api, apiRules);
    report(Method::Api, tables);

    if (in_.offshoreMethods != 1) return;
    ClayRuleFrictions clayRules;  // ICP/MTD, Fugro and UWA share the clay rule
    for (Method method : {Method::Ngi, Method::IcpMtd, Method::Fugro, Method::Uwa}) {
      MethodResult& r = resultOf(results_, method);
      ReportNotes notes;
      switch (method) {
        case Method::Ngi: computeNgiShaftFriction(in_, model, run_.cpt, r, notes); break;
        case Method::IcpMtd: computeIcpMtdShaftFriction(in_, model, run_.cpt, r, notes, clayRules); break;
        case Method::Fugro: computeFugroShaftFriction(in_, model, run_.cpt, r, notes, clayRules); break;
        default: computeUwaShaftFriction(in_, model, run_.cpt, r, notes, clayRules); break;
      }
      for (const auto& line : notes) run_.report.line(line);
      CptTipRules rules(methodInfo(method).pipelineIndex, in_, run_.cpt, r);
      finish(model, r, rules);
      report(method, tables);
    }
  }

  // The chosen method's skin friction and tip resistance, the tip before the
  // LRFD bearing factor (a factor of zero would make it unrecoverable).
  int loadTransfer(const DiscreteModel& model, const PrintGrid& grid) {
    const MethodResult& chosen = results_[static_cast<size_t>(in_.loadTransferMethod)];
    LoadTransferInputs inputs;
    if (chosen.computed) {
      inputs.skinFriction = chosen.loadTransferFriction;
      inputs.tip = chosen.tipResult.tip;
    } else {
      const size_t steps = static_cast<size_t>(model.lastStep()) + 1;
      inputs.skinFriction.assign(steps, 0.0);
      inputs.tip.assign(steps, 0.0);
      run_.report.blankLines(2);
      run_.report.line(" NOTE - THE METHOD CHOSEN FOR LOAD TRANSFER HAS NO RESULTS (NO USER UNIT VALUES ARE GIVEN);");
      run_.report.line(" THE LOAD-TRANSFER ANALYSIS BELOW USES NO SKIN FRICTION AND NO TIP RESISTANCE.");
    }
    const LoadTransferResult result = analyseLoadTransfer(in_, model, profile_, inputs, grid.rows());
    writeLoadTransfer(run_.report, run_.plot, run_.console, run_.labels, result);
    return result.noStiffness ? kStatusInputError : kStatusOk;
  }

  RunContext& run_;
  const EngineInput& in_;
  std::vector<ProfilePoint> profile_;  // snapped to the increment by the first pass
  MethodResults results_;
  bool userComputed_ = false;
  std::vector<int> fhwaPipelineMarks_;
  const TipZones* zones_ = nullptr;  // of the run's models, while execute() runs
  UsaceCriticalDepth usaceDepth_;
};

}  // namespace

int computeAndReport(RunContext& run) {
  writeInputEcho(run.report, run.input, run.labels);
  writeResultsHeading(run.report);

  const double segments = DiscreteModel::segmentCountFor(run.input);
  if (segments > kMaxSegments) {
    const auto message = segmentLimitMessage(segments);
    run.console.lines(message);
    for (const auto& l : message) run.report.line(l);
    return kStatusInputStop;
  }
  if (segments < 1) {
    const std::vector<std::string> message = {
        "", "", " ERROR - THE INCREMENT OF PILE LENGTH IS LONGER THAN THE SOIL PROFILE; NO SEGMENT CAN BE FORMED"};
    run.console.lines(message);
    for (const auto& l : message) run.report.line(l);
    return kStatusInputError;
  }

  CapacityPasses passes(run);
  return passes.execute();
}

}  // namespace kestro
