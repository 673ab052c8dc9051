#include "load_transfer_report.h"

#include <cstring>
#include <string>
#include <vector>

#include "fixed_fast_route.h"
#include "fixed_format.h"
#include "fixed_line.h"
#include "methods/engineering_constants.h"

namespace kestro {
namespace {

using namespace fmt;

struct OutputUnits {
  bool english = true;
  double stickup = 0;  // in or m
  double perDepthUnit = 1;
};

// Heading and unit line of a t-z curve listing.
void writeTzHeading(TextFileWriter& report, bool english) {
  report.line(X(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
  report.line(X(11) + "NO." + X(6) + "POINTS" + X(8) + (english ? "FT." : "M. ") + X(14) + (english ? "PSI" : "KPA") +
              X(13) + (english ? "IN." : "M. "));
  report.line("");
}

// The curve line and the ten point lines of one curve, the same in both files.
void writeTzCurve(TextFileWriter& report, TextFileWriter& plot, int number, double depthBelowGround,
                  const CurvePoints& points) {
  FixedLine line(report);
  auto both = [&](const FixedLine& l) {
    plot.line(l);
    report.line(l);  // built in the report's block: written there last
  };
  both(line.X(8).I(number, 5).I(kCurvePoints, 11).wideE(depthBelowGround, 16, 4));
  // A point line: 40X E17.4 E16.4, laid out at its columns in one go while
  // both fields take the fast route.
  constexpr int kLoad = 40, kMovement = 57, kPointLineLength = 73;
  for (size_t j = 0; j < kCurvePoints; ++j) {
    char* const p = line.clear().reserve(kPointLineLength);
    std::memset(p, ' ', kPointLineLength);
    if (fast::exponentField(p + kLoad, points.load[j], 17, 4) &&
        fast::exponentField(p + kMovement, points.movement[j], 16, 4))
      line.advance(kPointLineLength);
    else
      line.clear().X(40).wideE(points.load[j], 17, 4).wideE(points.movement[j], 16, 4);
    both(line);
  }
}

void writeLoadTransferBanner(TextFileWriter& report) {
  report.blankLines(2);
  report.line(X(12) + "AN ASTERISK WILL BE PLACED IN THE END-BEARING COLUMN");
  report.line(X(12) + "IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION");
  report.line(X(12) + "OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.");
  report.line(X(16) + repeat('*', 49));
  report.line(X(16) + "* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *");
  report.line(X(16) + "* CURVES FOR AXIAL LOADING                      *");
  report.line(X(16) + repeat('*', 49));
}

// The curves below the ground, numbered from 1 (those on the stick-up are in
// air and neither written nor counted).
void writeTzCurves(TextFileWriter& report, TextFileWriter& plot, const std::vector<TzCurve>& curves,
                   const OutputUnits& units) {
  writeTzHeading(report, units.english);
  auto belowGround = [&](const TzCurve& c) { return (c.depth - units.stickup) / units.perDepthUnit; };
  int count = 0;
  for (const TzCurve& c : curves) count += belowGround(c) < -1e-6 ? 0 : 1;  // curves on the stick-up are in air
  plot.line(countField(count));
  int number = 0;
  for (const TzCurve& c : curves)
    if (belowGround(c) >= -1e-6) writeTzCurve(report, plot, ++number, belowGround(c), c.points);
}

void writeQwTable(TextFileWriter& report, const QwCurve& tip, bool english) {
  report.blankLines(3);
  report.line(X(8) + "TIP   LOAD" + X(8) + "TIP MOVEMENT");
  report.line(X(12) + (english ? "KIP" : "KN.") + X(15) + (english ? "IN." : "M. "));
  report.line("");
  const double perForce = english ? kPoundsPerKip : 1.0;
  for (size_t j = 0; j < kCurvePoints; ++j)
    report.line(E(tip.points.load[j] / perForce, 18, 4) + E(tip.points.movement[j], 19, 4));
}

// Plot data file only: per tip movement, each element from the tip up.
void writeLoadDistribution(TextFileWriter& plot, const std::vector<LoadStepResult>& steps, bool english) {
  const double perDepth = english ? kInchesPerFoot : 1.0;
  const double perForce = english ? kPoundsPerKip : 1.0;
  // Every tip movement has the same elements: their depths are formatted once
  // (where the fast route declines one, its lines are written field by field).
  std::vector<char> depthText;
  std::vector<const char*> depthFields;
  if (!steps.empty()) {
    const std::vector<ElementResult>& first = steps.front().elements;
    depthText.resize(10 * first.size() + 8);  // and the eight the fast route may write beyond
    depthFields.reserve(first.size());
    for (size_t i = 0; i < first.size(); ++i) {
      char* const field = &depthText[10 * i];
      depthFields.push_back(fast::exponentField(field, first[i].midDepth / perDepth, 10, 3) ? field : nullptr);
    }
  }
  // A line: 3X E10.3 3X E10.3 3X E10.3, laid out at its columns in one go
  // while the depth is the one formatted before and both other fields take
  // the fast route.
  constexpr int kDepth = 3, kLoad = 16, kMovement = 29, kLineLength = 39;
  FixedLine line(plot);
  for (const LoadStepResult& step : steps) {
    for (size_t i = 0; i < step.elements.size(); ++i) {
      const ElementResult& e = step.elements[i];
      const double load = e.averageLoad / perForce;
      const char* const depthField =
          i < depthFields.size() && e.midDepth == steps.front().elements[i].midDepth ? depthFields[i] : nullptr;
      char* const p = line.clear().reserve(kLineLength);
      std::memset(p, ' ', kLineLength);
      if (depthField != nullptr && fast::exponentField(p + kLoad, load, 10, 3) &&
          fast::exponentField(p + kMovement, e.midMovement, 10, 3)) {
        std::memcpy(p + kDepth, depthField, 10);
        plot.line(line.advance(kLineLength));
        continue;
      }
      plot.line(line.clear()
                    .X(3)
                    .wideE(e.midDepth / perDepth, 10, 3)
                    .X(3)
                    .wideE(load, 10, 3)
                    .X(3)
                    .wideE(e.midMovement, 10, 3));
    }
  }
}

void writeLoadSettlement(TextFileWriter& report, TextFileWriter& plot, const std::vector<LoadStepResult>& steps,
                         bool english) {
  report.blankLines(3);
  report.line(X(22) + "LOAD VERSUS SETTLEMENT CURVE");
  report.line(X(22) + repeat('*', 28));
  report.line(X(8) + "TOP  LOAD     TOP MOVEMENT       TIP  LOAD " + X(5) + "TIP MOVEMENT");
  const std::string force = english ? "KIP" : "KN.";
  const std::string length = english ? "IN." : "M. ";
  report.line(X(11) + force + X(13) + length + X(14) + force + X(12) + length);
  const double perForce = english ? kPoundsPerKip : 1.0;
  FixedLine line(report);
  for (const LoadStepResult& s : steps) {
    line.clear()
        .wideE(s.topLoad / perForce, 17, 4)
        .wideE(s.topMovement, 16, 4)
        .wideE(s.tipLoad / perForce, 16, 4)
        .wideE(s.tipMovement, 16, 4);
    plot.line(line);
    report.line(line);  // built in the report's block: written there last
  }
}

// The count of the curves formed goes to the plot data file even when no
// depth is listed, so that its reader finds the section it expects.
void writeVerificationCurves(TextFileWriter& report, TextFileWriter& plot, const std::vector<VerificationCurve>& curves,
                             bool english) {
  int withinProfile = 0;
  for (const VerificationCurve& c : curves) withinProfile += c.withinProfile ? 1 : 0;
  plot.line(countField(withinProfile));
  if (curves.empty()) return;

  report.blankLines(2);
  report.line(X(16) + repeat('*', 49));
  report.line(X(16) + "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *");
  report.line(X(16) + "* (t-z) CURVES FOR VERIFICATION                 *");
  report.line(X(16) + repeat('*', 49));
  writeTzHeading(report, english);

  int number = 0;
  for (const VerificationCurve& c : curves) {
    ++number;
    if (!c.withinProfile) {
      report.line(X(8) + I(number, 5) + I(kCurvePoints, 11) + wideE(c.depth, 16, 4));
      report.line(X(15) + "CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
      continue;
    }
    writeTzCurve(report, plot, number, c.depth, c.points);
    if (c.belowTip) report.line(X(15) + "DEPTH BELOW THE PILE TIP: THE LOAD TRANSFER AT THE TIP IS SHOWN");
  }
}

void writeUnsettledWarnings(TextFileWriter& report, const std::vector<LoadStepResult>& steps) {
  for (const LoadStepResult& s : steps) {
    if (s.unsettledElements == 0) continue;
    report.line(" WARNING - AT A TIP MOVEMENT OF " + E(s.tipMovement, 10, 3) + ", THE MOVEMENT OF " +
                std::to_string(s.unsettledElements) + " ELEMENT(S) DID NOT SETTLE WITHIN " +
                std::to_string(LoadSettlementSolver::kIterationCap) + " ITERATIONS; THE LAST VALUES ARE USED.");
  }
}

}  // namespace

void writeLoadTransfer(TextFileWriter& report, TextFileWriter& plot, Console& console, const UnitLabels& labels,
                       const LoadTransferResult& result) {
  const LoadTransferGeometry& g = result.geometry;
  if (result.noStiffness) {
    const std::vector<std::string> message = {
        "", "",
        " ERROR - THE AXIAL STIFFNESS AE IS " + E(result.noStiffness->stiffness, 10, 3) + " AT " +
            F(result.noStiffness->depthFromHead / g.perDepthUnit(), 8, 2) + " " + labels.length +
            " FROM THE PILE HEAD;",
        " THE LOAD-SETTLEMENT ANALYSIS NEEDS A POSITIVE MODULUS OF ELASTICITY AND CROSS-SECTION AREA."};
    for (const auto& l : message) report.line(l);
    console.lines(message);
    return;
  }
  writeLoadTransferBanner(report);
  writeTzCurves(report, plot, result.curves, {g.english, g.stickup, g.perDepthUnit()});
  writeQwTable(report, result.tip, g.english);
  writeLoadDistribution(plot, result.steps, g.english);
  writeLoadSettlement(report, plot, result.steps, g.english);
  writeUnsettledWarnings(report, result.steps);
  if (result.verificationAsked) writeVerificationCurves(report, plot, result.verification, g.english);
}

}  // namespace kestro
