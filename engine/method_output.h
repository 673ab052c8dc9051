#pragma once
// A method's capacity table in the report and its block in the plot data file.
#include <vector>

#include "engine_input.h"
#include "method_catalogue.h"
#include "methods/method_result.h"
#include "print_grid.h"
#include "text_file.h"
#include "unit_labels.h"

namespace kestro {

void writePlotHeader(TextFileWriter& plot, int methodCount, int rows, const EngineInput& input);

// The tables of the methods of one run, which share their rows' penetrations:
// the penetration column is formatted once for them all. The writers, the
// input, the labels and the grid must outlive it.
class MethodTables {
 public:
  MethodTables(TextFileWriter& report, TextFileWriter& plot, const EngineInput& input, const UnitLabels& labels,
               const PrintGrid& grid);

  // Every table, like every plot block, ends with the row of the full embedded
  // length.
  void write(Method method, const MethodResult& result);

 private:
  TextFileWriter& report_;
  TextFileWriter& plot_;
  const EngineInput& input_;
  const UnitLabels& labels_;
  std::vector<int> nodes_;                      // the printed nodes
  std::vector<double> penetrations_;            // of each printed node
  std::vector<char> penetrationText_;           // F7.2 of each, 7 characters a node
  std::vector<const char*> penetrationFields_;  // into it, or null where the fast route declines
};

// One method's table alone.
void writeMethodOutput(TextFileWriter& report, TextFileWriter& plot, const EngineInput& input, const UnitLabels& labels,
                       Method method, const MethodResult& result, const PrintGrid& grid);

}  // namespace kestro
