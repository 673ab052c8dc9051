/*
 * Decides which Graphics items are enabled from whether results are shown and from the project,
 * either one item at a time or all ten as an array in menu order.
 */
#include "GraphicsRules.h"

namespace kestro {

bool GraphicsItemEnabled(GraphicsItem item, bool graphsAvailable, const TProgramData& data)
{
    if (!graphsAvailable)
        return false;
    switch (item) {
    case GraphicsItem::ExtraTZ:
        return data.PrintTZCurves != 0;
    case GraphicsItem::Tip:
    case GraphicsItem::Qw:
        // A direction of zero, as well as a negative one, keeps both items.
        return data.LoadDirection <= 0;
    default:
        return true;
    }
}

std::array<bool, GraphicsItemCount> GraphicsItemsEnabled(bool graphsAvailable, const TProgramData& data)
{
    std::array<bool, GraphicsItemCount> enabled {};
    for (int i = 0; i < GraphicsItemCount; ++i)
        enabled[static_cast<std::size_t>(i)] =
            GraphicsItemEnabled(static_cast<GraphicsItem>(i), graphsAvailable, data);
    return enabled;
}

} // namespace kestro
