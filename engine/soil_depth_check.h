#pragma once
// Is the soil profile deep enough for the pile? It must reach the embedded
// length plus two pile diameters.
#include <string>
#include <vector>

#include "engine_input.h"
#include "unit_labels.h"

namespace kestro {

// Why the run stops, when it must: the deepest soil point lies above the
// required depth (the message goes to the console and the report), or else
// the profile depth of the file does (the report). Empty when the soil
// reaches deep enough.
struct SoilDepthCheck {
  std::vector<std::string> message;
  bool onConsole = false;
};

SoilDepthCheck checkSoilDepth(const EngineInput& input, const UnitLabels& labels);

}  // namespace kestro
