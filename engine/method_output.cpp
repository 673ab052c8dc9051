#include "method_output.h"

#include <string>

#include "fixed_format.h"
#include "fixed_line.h"

namespace kestro {

using namespace fmt;

void writePlotHeader(TextFileWriter& plot, int methodCount, int rows, const EngineInput& input) {
  plot.line(countField(methodCount) + countField(rows) + countField(input.unitSystemCode) +
            countField(input.loadTransferMethod));
}

void writeMethodOutput(TextFileWriter& report, TextFileWriter& plot, const EngineInput& input, const UnitLabels& labels,
                       Method method, const MethodResult& result, const PrintGrid& grid) {
  const MethodInfo& info = methodInfo(method);
  const bool general = method == Method::UserSpecified;
  // The general method keeps the compression headings and never marks its rows.
  const bool selfWeight = input.isTension() && !general;

  if (info.frictionDependsOnTheTip) {
    // The friction of these methods depends on the distance to this pile's
    // tip: a row above it is not the capacity of a pile that ends there.
    report.line(" NOTE - ROWS ABOVE THE TIP GIVE THE FRICTION OF THIS PILE DOWN TO THAT DEPTH,");
    report.line(" NOT THE CAPACITY OF A SHORTER PILE: RUN A SHORTER PILE WITH ITS OWN LENGTH.");
  }
  report.blankLines(3);
  report.line(X(info.titleIndent) + repeat('*', info.titleWidth));
  report.line(X(info.titleIndent) + std::string(info.title));
  report.line(X(info.titleIndent) + repeat('*', info.titleWidth));
  report.line("");
  if (selfWeight) {
    report.line(X(10) + "   PILE       TOTAL SKIN       SELF      ULTIMATE");
    report.line(X(10) + "PENETRATION   FRICTION        WEIGHT     CAPACITY");
  } else {
    report.line(X(10) + "   PILE       TOTAL SKIN       END       ULTIMATE");
    report.line(X(10) + "PENETRATION   FRICTION       BEARING     CAPACITY");
  }
  report.line(X(10) + X(4) + labels.length + X(10) + labels.force + X(11) + labels.force + X(10) + labels.force);

  // The plot line holds the report row's four numbers in fields of the same
  // layout; while none of them is widened, the report row takes them from it.
  constexpr int kPenetration = 2, kSkin = 11, kTip = 21, kCapacity = 31, kPlotRowLength = 51;
  FixedLine reportRow(report);
  FixedLine plotRow(plot);
  for (int node : grid.printedNodes()) {
    const size_t k = static_cast<size_t>(node) - 1;
    const double penetration = static_cast<double>(node - 1) * input.incrementLength;
    const double skin = result.skinFriction[k];
    const double tip = result.endBearing[k];
    const double capacity = result.capacity(static_cast<int>(k));
    const bool marked = !general && result.tipResult.mark[k] == kMarkPlugFriction;
    plotRow.clear()
        .X(2)
        .wideF(penetration, 7, 2)
        .X(2)
        .wideF(skin, 8, 1)
        .X(2)
        .wideF(tip, 8, 1)
        .X(2)
        .wideF(capacity, 9, 1)
        .X(2)
        .wideF(result.reportedUnitFriction[k], 9, 3);
    const std::string_view p = plotRow;
    reportRow.clear().X(11);
    if (p.size() == kPlotRowLength)
      reportRow.text(p.substr(kPenetration, 7)).X(6).text(p.substr(kSkin, 8)).X(6).text(p.substr(kTip, 8));
    else
      reportRow.F(penetration, 7, 2).X(6).F(skin, 8, 1).X(6).F(tip, 8, 1);
    if (marked)
      reportRow.text("*").X(3);
    else
      reportRow.X(4);
    if (p.size() == kPlotRowLength)
      reportRow.text(p.substr(kCapacity, 9));
    else
      reportRow.F(capacity, 9, 1);
    report.line(reportRow);
    plot.line(plotRow);
  }
}

}  // namespace kestro
