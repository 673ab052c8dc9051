#pragma once
// What the soil-pile profile ("Elevation View") is drawn from, read from the
// project: the pile of the project model and, per row of the layer table D,
// the soil type and the bottom depth.

#include "SoilPileProfile.h"

namespace kestro {

class TProject;

TProfileInput ProfileInputOf(const TProject& project);

} // namespace kestro
