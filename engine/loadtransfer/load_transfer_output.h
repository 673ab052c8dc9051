#pragma once
// Report and plot data sections of the load-transfer analysis.
#include <vector>

#include "load_settlement.h"
#include "text_file.h"
#include "tz_curve.h"

namespace kestro {

struct OutputUnits {
  bool english = true;
  double stickup = 0;  // in or m
  double perDepthUnit = 1;
};

// Heading and unit line of a t-z curve listing.
void writeTzHeading(TextFileWriter& report, bool english);
// The curve line and the ten point lines of one curve, to the report and, when
// given, the plot data file.
void writeTzCurve(TextFileWriter& report, TextFileWriter* plot, int number, double depthBelowGround,
                  const CurvePoints& points);

void writeLoadTransferBanner(TextFileWriter& report);
// The curves below the ground, numbered from 1, to the report and the plot data file.
void writeTzCurves(TextFileWriter& report, TextFileWriter& plot, const std::vector<TzCurve>& curves,
                   const OutputUnits& units);
void writeQwTable(TextFileWriter& report, const QwCurve& tip, bool english);
void writeLoadDistribution(TextFileWriter& plot, const std::vector<LoadStepResult>& steps, bool english);
void writeLoadSettlement(TextFileWriter& report, TextFileWriter& plot, const std::vector<LoadStepResult>& steps,
                         bool english);

}  // namespace kestro
