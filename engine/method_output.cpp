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
  bool marked;                   // the tip is controlled by the friction of the soil plug
  const char* penetrationField;  // its F7.2, formatted for every table, or null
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
  if (v.penetrationField == nullptr) return false;
  char* const p = plotRow.clear().reserve(kPlotRowLength);
  std::memset(p, ' ', kPlotRowLength);
  std::memcpy(p + kPenetration, v.penetrationField, 7);
  if (!(fast::fixedField(p + kSkin, v.skin, 8, 1) && fast::fixedField(p + kTip, v.tip, 8, 1) &&
        fast::fixedField(p + kCapacity, v.capacity, 9, 1) && fast::fixedField(p + kUnitFriction, v.unitFriction, 9, 3)))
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

MethodTables::MethodTables(TextFileWriter& report, TextFileWriter& plot, const EngineInput& input,
                           const UnitLabels& labels, const PrintGrid& grid)
    : report_(report), plot_(plot), input_(input), labels_(labels), nodes_(grid.printedNodes()) {
  penetrations_.reserve(nodes_.size());
  penetrationText_.resize(7 * nodes_.size() + 8);  // and the eight the fast route may write beyond
  penetrationFields_.reserve(nodes_.size());
  for (size_t r = 0; r < nodes_.size(); ++r) {
    const double penetration = static_cast<double>(nodes_[r] - 1) * input.incrementLength;
    char* const field = &penetrationText_[7 * r];
    penetrations_.push_back(penetration);
    penetrationFields_.push_back(fast::fixedField(field, penetration, 7, 2) ? field : nullptr);
  }
}

void MethodTables::write(Method method, const MethodResult& result) {
  TextFileWriter& report = report_;
  const MethodInfo& info = methodInfo(method);
  const bool general = method == Method::UserSpecified;
  // The general method keeps the compression headings and never marks its rows.
  const bool selfWeight = input_.isTension() && !general;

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
  report.line(X(10) + X(4) + labels_.length + X(10) + labels_.force + X(11) + labels_.force + X(10) + labels_.force);

  FixedLine reportRow(report);
  FixedLine plotRow(plot_);
  for (size_t r = 0; r < nodes_.size(); ++r) {
    const size_t k = static_cast<size_t>(nodes_[r]) - 1;
    const RowValues v = {penetrations_[r],
                         result.skinFriction[k],
                         result.endBearing[k],
                         result.capacity(static_cast<int>(k)),
                         result.reportedUnitFriction[k],
                         !general && result.tipResult.mark[k] == kMarkPlugFriction,
                         penetrationFields_[r]};
    if (!writeRowsAtColumns(reportRow, plotRow, v)) writeRowsByField(reportRow, plotRow, v);
    report.line(reportRow);
    plot_.line(plotRow);
  }
}

void writeMethodOutput(TextFileWriter& report, TextFileWriter& plot, const EngineInput& input, const UnitLabels& labels,
                       Method method, const MethodResult& result, const PrintGrid& grid) {
  MethodTables(report, plot, input, labels, grid).write(method, result);
}

}  // namespace kestro
