#pragma once
// The ultimate capacity of each reported method at the deepest penetration
// (the full embedded length), read from the plot data file of a run. The plot
// data file does not name its method blocks: they follow a fixed method order,
// one for each method the project data file selects.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::cli {

struct MethodCapacity {
  std::string method;  // "FHWA", "USACE", "Revised Lambda", "API RP 2A", "User-specified", "NGI", ...
  std::string text;    // the value as the plot data file writes it
  double value = 0.0;
};

struct TipCapacities {
  bool english = true;      // the unit system of the run: ft and kip, else m and kN
  std::string penetration;  // the deepest penetration as written
  double penetrationValue = 0.0;
  std::vector<MethodCapacity> methods;  // in the order of the plot data file
  const char* lengthUnit() const { return english ? "ft" : "m"; }
  const char* forceUnit() const { return english ? "kip" : "kN"; }
};

// The capacity method flags of the project data file (its eighth record),
// numbered as the project numbers them (index 0 is method 1, FHWA); nothing
// when the file does not get that far.
std::optional<std::vector<bool>> capacityMethodFlags(std::string_view projectText);

// Reads the header and the last line of every method block. Nothing when the
// file is not a complete plot data file.
std::optional<TipCapacities> readTipCapacities(std::string_view plotText, const std::vector<bool>& methodFlags);

}  // namespace kestro::cli
