#pragma once
// What the phases of one run share: the input (read once, then fixed), the
// CPT lookup, the two output files and the console.
#include "console.h"
#include "cpt_lookup.h"
#include "engine_input.h"
#include "text_file.h"
#include "unit_labels.h"

namespace kestro {

struct RunContext {
  const EngineInput& input;
  const UnitLabels& labels;
  CptLookup& cpt;
  TextFileWriter& report;
  TextFileWriter& plot;
  Console& console;
};

}  // namespace kestro
