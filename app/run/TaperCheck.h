#pragma once
// The taper check before a run. The FHWA method narrows a tapered pile
// towards its tip; a taper so steep that the tip diameter over the total
// length comes out negative gives no meaningful capacity, so the run is
// refused with the largest angle that still fits.

#include "ProgramData.h"

#include <QString>
#include <optional>

namespace kestro {

// The largest admissible taper angle in degrees when the project's taper is
// too steep for its length, else nothing. Only FHWA runs of the tapered pile
// types (timber, Raymond step-taper and uniform-taper, tapered monotube)
// with a positive taper are judged. Degrees become radians by 0.01745 (the
// rule's own factor, not pi/180).
std::optional<long double> LargestTaperAngle(const TProgramData& data);

// The warning of a refused taper; the angle with three decimals, "."
// whatever the locale.
QString TaperWarning(long double largestAngle);

// Whether the run may go on; shows the warning when it may not.
bool TaperCheck(const TProgramData& data);

} // namespace kestro
