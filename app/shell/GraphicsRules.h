#pragma once
// Which result graphs the Graphics menu offers. The menu, the export
// dialog's list and the command line's workbook all follow these rules,
// evaluated from the project when they are needed, never read back from a
// menu that may not have opened yet.

#include "ProgramData.h"

#include <array>

namespace kestro {

// The Graphics items in menu order (also the export dialog's list order).
enum class GraphicsItem { USkin, Skin, Tip, Total, Load, Combine, Axial, TZcurves, ExtraTZ, Qw };
inline constexpr int GraphicsItemCount = 10;

// Every item needs the results shown (`graphsAvailable`: loaded, and the
// project's ".ks6p" exists); the extra t-z curves need PrintTZCurves; under
// tension (LoadDirection > 0) the pile has no tip resistance and no Q-w curve.
bool GraphicsItemEnabled(GraphicsItem item, bool graphsAvailable, const TProgramData& data);

// All ten, in menu order.
std::array<bool, GraphicsItemCount> GraphicsItemsEnabled(bool graphsAvailable, const TProgramData& data);

} // namespace kestro
