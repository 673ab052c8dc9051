#pragma once
// Reading of the project data file and the CPT data file into the run input.
#include <string>
#include <string_view>

#include "engine_input.h"

namespace kestro {

// Reads the project data file text. Applies the conversions and defaults the
// engine works with (equivalent circle of a noncircular section, end-section
// defaults, the per-point adjustments of adjustProfilePoint) and refuses input
// the engine cannot work with. Throws InputError.
EngineInput readProjectData(std::string content, const std::string& fileLabel);

// Reads the CPT data file text: unit flag and point count, then (depth, qc)
// pairs. Throws InputError.
CptProfile readCptData(std::string content, const std::string& fileLabel);

// The adjustments made to a soil point as it is read: blow count moved to its
// own field for sand and silt, English strengths from psf to ksf, "no limit"
// for a zero maximum unit friction or bearing.
void adjustProfilePoint(ProfilePoint& point, UnitSystem units, int offshoreMethods);

}  // namespace kestro
