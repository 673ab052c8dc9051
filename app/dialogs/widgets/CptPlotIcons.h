#pragma once
// The pictures of the three graphics buttons of the CPT data window: a small
// depth plot (x axis on top, depth growing downwards) with a profile in the
// plot's colour. Drawn here, so that the program ships no image files; call
// only once the application object exists.

#include "CptConversion.h"

#include <QIcon>

namespace kestro {

QIcon CptPlotIcon(CptPlot plot);

} // namespace kestro
