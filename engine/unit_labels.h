#pragma once
// Unit texts of the report, by unit system.
#include <string>

#include "engine_input.h"

namespace kestro {

struct UnitLabels {
  std::string length, diameter, force, stress, unitWeight, area, modulus;

  static UnitLabels forSystem(UnitSystem system) {
    if (system == UnitSystem::English) return {"FT.", "IN.", "KIP", "KSF", "LB/CF", "IN2", "PSI"};
    return {"M. ", "MM.", "KN.", "KPA", "KN/CM", "M2 ", "KPA"};
  }
};

}  // namespace kestro
