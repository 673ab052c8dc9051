#pragma once
// Is the soil profile deep enough for the pile? It must reach the embedded
// length plus two pile diameters.
#include <string>
#include <vector>

#include "engine_input.h"
#include "unit_labels.h"

namespace kestro {

struct SoilDepthCheck {
  std::vector<std::string> consoleMessage;  // the deepest point is too shallow (the run goes on)
  std::vector<std::string> reportMessage;   // the profile depth is too shallow: the run stops
};

SoilDepthCheck checkSoilDepth(const EngineInput& input, const UnitLabels& labels);

}  // namespace kestro
