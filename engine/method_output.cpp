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

void writeMethodOutput(TextFileWriter& report, TextFileWriter& plot, const EngineInput& input,
                       const UnitLabels& labels, Method method, const MethodResult& result, const PrintGrid& grid) {
  const MethodInfo& info = methodInfo(method);
  const bool general = method == Method::UserSpecified;
  // The general method keeps the compression headings and never marks its rows.
  const bool selfWeight = input.isTension() && !general;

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

  FixedLine reportRow;
  FixedLine plotRow;
  for (int node : grid.printedNodes()) {
    const size_t k = static_cast<size_t>(node) - 1;
    const double penetration = static_cast<double>(node - 1) * input.incrementLength;
    const double skin = result.skinFriction[k];
    const double tip = result.endBearing[k];
    const double capacity = result.capacity(static_cast<int>(k));
    const bool marked = !general && result.tipResult.mark[k] == kMarkPlugFriction;
    reportRow.clear().X(11).F(penetration, 7, 2).X(6).F(skin, 8, 1).X(6).F(tip, 8, 1);
    if (marked)
      reportRow.text("*").X(3);
    else
      reportRow.X(4);
    report.line(reportRow.F(capacity, 9, 1));
    plot.line(plotRow.clear()
                  .X(2)
                  .wideF(penetration, 7, 2)
                  .X(2)
                  .wideF(skin, 8, 1)
                  .X(2)
                  .wideF(tip, 8, 1)
                  .X(2)
                  .wideF(capacity, 9, 1)
                  .X(2)
                  .wideF(result.reportedUnitFriction[k], 9, 3));
  }
}

}  // namespace kestro
