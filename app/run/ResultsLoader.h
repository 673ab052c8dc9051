#pragma once
// Reads the plot data file of a run (".ks6p") into the result graphs of the
// project and keeps the capacity results of the load-transfer method in the
// project model for the GRLWEAP export.
//
// The file is read value by value, in the order the engine writes it: the
// header (blocks C, depths N, unit system U, load-transfer method M), C
// capacity blocks of N rows, the t-z curves, 9 load-distribution blocks of N
// rows, the 9 load-settlement steps and, when the project prints t-z curves
// at extra depths, those curves. The blocks are named by the project's
// selected methods (ResultCurves.h); the combined plot and the result lists
// take the block of method M. The depth graphs get a band per soil layer.

#include "EngineLimits.h"
#include "Project.h"

#include <QString>

namespace kestro {

// The most t-z curves a plot data file can hold: three on the stick-up and
// three in every interval of the soil profile (the engine places them by
// layer, without a fixed array). A forty-layer profile gives 123, more than
// the 90 the curve arrays once held. Extra t-z curves: kMaxTZPrintDepths.
inline constexpr int kMaxTZCurves = 3 + 3 * (kMaxProfilePoints - 1);

// Loads the results; true when the whole file was read. A missing, short or
// malformed file, a count out of its limits or a block count that does not
// fit the selected methods ends the reading: with `reportErrors` the user is
// told "An error occured in running the main program.", and the graphs keep
// what was read. ResultCount is N only when the whole file was read and M's
// method is among its blocks, else 0; without M's block the combined plot
// has no points. Errors other than these go to the caller.
bool LoadResults(TProject& project, const QString& plotFile, bool reportErrors);

} // namespace kestro
