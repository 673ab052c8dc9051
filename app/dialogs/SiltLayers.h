#pragma once
// Silt layers of the soil table D. Silt is analysed only when USACE is the
// one method computing capacity; with any other selection a silt layer is
// turned into a sand layer that keeps what sand and silt share.

#include "Table.h"

namespace kestro {

bool HasSiltLayers(const TGridTable& layers);

// Turns every silt layer of D into a sand layer. Its data table starts again
// from the sand template, then takes back, at the top and at the bottom of
// the layer, the effective unit weight (column 0), the friction angle (1),
// the blow count (2) and Ko (3), the columns silt and sand have in common;
// the other silt values are lost. An open editing window of D is laid out
// afresh. Returns the number of layers turned.
int ConvertSiltLayersToSand(TGridTable& layers);

} // namespace kestro
