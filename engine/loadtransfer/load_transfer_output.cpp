/*
 * Writes load-transfer results as fixed-column text. Everything goes to the report; the t-z
 * curves, load distribution and load–settlement lines also go to the plot data file. In English
 * units, loads are converted from pounds back to kips and depths from inches to feet. Movements
 * and unit load transfers are written as stored. Each writer only appends lines, so the caller
 * sets the order of the sections.
 */
#include "load_transfer_output.h"

#include "fixed_format.h"
#include "fixed_line.h"
#include "engineering_constants.h"

namespace kestro {

using namespace fmt;

void writeTzHeading(TextFileWriter& report, bool english) {
  report.line(X(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
  report.line(X(11) + "NO." + X(6) + "POINTS" + X(8) + (english ? "FT." : "M. ") + X(14) + (english ? "PSI" : "KPA") +
              X(13) + (english ? "IN." : "M. "));
  report.line("");
}

void writeTzCurve(TextFileWriter& report, TextFileWriter* plot, int number, double depthBelowGround,
                  const CurvePoints& points) {
  FixedLine line;
  auto both = [&](const FixedLine& l) {
    report.line(l);
    if (plot != nullptr) plot->line(l);
  };
  // The curve line carries the number, point count and depth below the ground. The same FixedLine
  // is then cleared and reused for each point line: 40 blank columns, then load, then movement.
  both(line.X(8).I(number, 5).I(kCurvePoints, 11).wideE(depthBelowGround, 16, 4));
  for (size_t j = 0; j < kCurvePoints; ++j)
    both(line.clear().X(40).wideE(points.load[j], 17, 4).wideE(points.movement[j], 16, 4));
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

void writeTzCurves(TextFileWriter& report, TextFileWriter& plot, const std::vector<TzCurve>& curves,
                   const OutputUnits& units) {
  writeTzHeading(report, units.english);
  // For example, with a stick-up of 24 in and a curve 60 in below the head, the curve is 3 ft
  // below the ground.
  auto belowGround = [&](const TzCurve& c) { return (c.depth - units.stickup) / units.perDepthUnit; };
  int count = 0;
  // The count line must precede the curves, so it is counted in a separate pass using the same
  // test as the writing loop. The small tolerance keeps curves at the ground despite rounding.
  for (const TzCurve& c : curves) count += belowGround(c) < -1e-6 ? 0 : 1;  // curves on the stick-up are in air
  plot.line(countField(count));
  int number = 0;
  for (const TzCurve& c : curves)
    if (belowGround(c) >= -1e-6) writeTzCurve(report, &plot, ++number, belowGround(c), c.points);
}

void writeQwTable(TextFileWriter& report, const QwCurve& tip, bool english) {
  report.blankLines(3);
  report.line(X(8) + "TIP   LOAD" + X(8) + "TIP MOVEMENT");
  report.line(X(12) + (english ? "KIP" : "KN.") + X(15) + (english ? "IN." : "M. "));
  report.line("");
  // Tip loads are stored in pounds in English units and printed in kips.
  const double perForce = english ? kPoundsPerKip : 1.0;
  for (size_t j = 0; j < kCurvePoints; ++j)
    report.line(E(tip.points.load[j] / perForce, 18, 4) + E(tip.points.movement[j], 19, 4));
}

void writeLoadDistribution(TextFileWriter& plot, const std::vector<LoadStepResult>& steps, bool english) {
  const double perDepth = english ? kInchesPerFoot : 1.0;
  const double perForce = english ? kPoundsPerKip : 1.0;
  // Every tip movement has the same elements: their depths are formatted once.
  std::vector<std::string> depthFields;
  if (!steps.empty()) {
    depthFields.reserve(steps.front().elements.size());
    // Depth fields are taken from the first step only.
    for (const ElementResult& e : steps.front().elements) depthFields.push_back(wideE(e.midDepth / perDepth, 10, 3));
  }
  FixedLine line;
  for (const LoadStepResult& step : steps) {
    for (size_t i = 0; i < step.elements.size(); ++i) {
      const ElementResult& e = step.elements[i];
      line.clear().X(3);
      // A cached field is used only when this element sits at the same depth as in the first step;
      // otherwise the depth is formatted anew.
      if (i < depthFields.size() && e.midDepth == steps.front().elements[i].midDepth)
        line.text(depthFields[i]);
      else
        line.wideE(e.midDepth / perDepth, 10, 3);
      // Steps follow the tip movements in order, and each step's elements run from the tip up.
      // Each line holds depth, average load and mid movement.
      plot.line(line.X(3).wideE(e.averageLoad / perForce, 10, 3).X(3).wideE(e.midMovement, 10, 3));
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
  FixedLine line;
  for (const LoadStepResult& s : steps) {
    // One line per step, head values before tip values, with the identical line going to both
    // report and plot.
    line.clear()
        .wideE(s.topLoad / perForce, 17, 4)
        .wideE(s.topMovement, 16, 4)
        .wideE(s.tipLoad / perForce, 16, 4)
        .wideE(s.tipMovement, 16, 4);
    report.line(line);
    plot.line(line);
  }
}

}  // namespace kestro
