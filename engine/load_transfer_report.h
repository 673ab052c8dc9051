#pragma once
// The load-transfer analysis in the report and the plot data file: the t-z
// curves, the Q-w table, the load distributions, the load-settlement curve
// and the t-z curves asked for at chosen depths.
#include "console.h"
#include "loadtransfer/load_transfer_analysis.h"
#include "text_file.h"
#include "unit_labels.h"

namespace kestro {

// Writes what the analysis found; when the pile had no positive stiffness,
// the message that says where (report and console) instead.
void writeLoadTransfer(TextFileWriter& report, TextFileWriter& plot, Console& console, const UnitLabels& labels,
                       const LoadTransferResult& result);

}  // namespace kestro
