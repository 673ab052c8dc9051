#pragma once
// A method's capacity table in the report and its block in the plot data file.
#include "engine_input.h"
#include "method_catalogue.h"
#include "methods/method_result.h"
#include "print_grid.h"
#include "text_file.h"
#include "unit_labels.h"

namespace kestro {

void writePlotHeader(TextFileWriter& plot, int methodCount, int rows, const EngineInput& input);

// Every table, like every plot block, ends with the row of the full embedded
// length.
void writeMethodOutput(TextFileWriter& report, TextFileWriter& plot, const EngineInput& input, const UnitLabels& labels,
                       Method method, const MethodResult& result, const PrintGrid& grid);

}  // namespace kestro
