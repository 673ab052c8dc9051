#include "method_output.h"

#include <cstring>
#include <string>
#include <string_view>

#include "fixed_fast_route.h"
#include "fixed_format.h"
#include "fixed_line.h"

namespace kestro {

using namespace fmt;

namespace {

// The numbers of one row of a method's table.
struct RowValues {
  double penetration, skin, tip, capacity, unitFriction;
  bool marked;  // the tip is controlled by the friction of the soil plug
};

// The plot line:  2X F7.2 2X F8.1 2X F8.1 2X F9.1 2X F9.3 (fields widened
// after one blank when too wide). The report row: 11X F7.2 6X F8.1 6X F8.1
// then "*" and 3X or 4X, F9.1 (asterisks when too wide). While no field of
// the plot line is widened, the report row takes its four numbers from it.
constexpr int kPenetration = 2, kSkin = 11, kTip = 21, kCapacity = 31, kUnitFriction = 42, kPlotRowLength = 51;
constexpr int kReportPenetration = 11, kReportSkin = 24, kReportTip = 38, kReportMark = 46, kReportCapacity = 50,
              kReportRowLength = 59;

// Both rows field by field: every layout and every value.
void writeRowsByField(FixedLine& reportRow, FixedLine& plotRow, const RowValues& v) {
  plotRow.clear()
      .X(2)
      .wideF(v.penetration, 7, 2)
      .X(2)
      .wideF(v.skin, 8, 1)
      .X(2)
      .wideF(v.tip, 8, 1)
      .X(2)
      .wideF(v.capacity, 9, 1)
      .X(2)
      .wideF(v.unitFriction, 9, 3);
  const std::string_view p = plotRow;
  reportRow.clear().X(11);
  if (p.size() == kPlotRowLength)
    reportRow.text(p.substr(kPenetration, 7)).X(6).text(p.substr(kSkin, 8)).X(6).text(p.substr(kTip, 8));
  else
    reportRow.F(v.penetration, 7, 2).X(6).F(v.skin, 8, 1).X(6).F(v.tip, 8, 1);
  if (v.marked)
    reportRow.text("*").X(3);
  else
    reportRow.X(4);
  if (p.size() == kPlotRowLength)
    reportRow.text(p.substr(kCapacity, 9));
  else
    reportRow.F(v.capacity, 9, 1);
}

// The same rows in one go at their columns, for the common row whose fields
// all take the fast route (the tables run to thousands of rows); false, and
// nothing written, when one of them does not.
bool writeRowsAtColumns(FixedLine& reportRow, FixedLine& plotRow, const RowValues& v) {
  // Each field blanks its own columns (and may blank up to seven beyond, the
  // gap before the next field, which is written after it).
  char* const p = plotRow.clear().reserve(kPlotRowLength);
  std::memset(p, ' ', kPlotRowLength);
  if (!(fast::fixedField(p + kPenetration, v.penetration, 7, 2) && fast::fixedField(p + kSkin, v.skin, 8, 1) &&
        fast::fixedField(p + kTip, v.tip, 8, 1) && fast::fixedField(p + kCapacity, v.capacity, 9, 1) &&
        fast::fixedField(p + kUnitFriction, v.unitFriction, 9, 3)))
    return false;
  plotRow.advance(kPlotRowLength);
  char* const r = reportRow.clear().reserve(kReportRowLength);
  std::memset(r, ' ', kReportRowLength);
  std::memcpy(r + kReportPenetration, p + kPenetration, 7);
  std::memcpy(r + kReportSkin, p + kSkin, 8);
  std::memcpy(r + kReportTip, p + kTip, 8);
  if (v.marked) r[kReportMark] = '*';
  std::memcpy(r + kReportCapacity, p + kCapacity, 9);
  reportRow.advance(kReportRowLength);
  return true;
}

}  // namespace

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

  FixedLine reportRow(report);
  FixedLine plotRow(plot);
  for (int node : grid.printedNodes()) {
    const size_t k = static_cast<size_t>(node) - 1;
    const RowValues v = {static_cast<double>(node - 1) * input.incrementLength,
                         result.skinFriction[k],
                         result.endBearing[k],
                         result.capacity(static_cast<int>(k)),
                         result.reportedUnitFriction[k],
                         !general && result.tipResult.mark[k] == kMarkPlugFriction};
    if (!writeRowsAtColumns(reportRow, plotRow, v)) writeRowsByField(reportRow, plotRow, v);
    report.line(reportRow);
    plot.line(plotRow);
  }
}

}  // namespace kestro
