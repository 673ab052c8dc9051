#pragma once
// The echo of the input in the report, and the heading of the results.
#include "engine_input.h"
#include "text_file.h"
#include "unit_labels.h"

namespace kestro {

void writeInputEcho(TextFileWriter& report, const EngineInput& input, const UnitLabels& labels);
void writeResultsHeading(TextFileWriter& report);

}  // namespace kestro
