#pragma once
// Writing a dialog's value into a table cell only when it differs. A cell
// written even with its own value marks its table changed, and a dialog
// that merely shows the project must not make it count as changed.

#include "Table.h"

namespace kestro {

// True when the cell took a new value.
inline bool AssignFloat(TData cell, long double value)
{
    if (cell.AsFloat() == value)
        return false;
    cell.SetAsFloat(value);
    return true;
}

inline bool AssignInteger(TData cell, int value)
{
    if (cell.AsInteger() == value)
        return false;
    cell.SetAsInteger(value);
    return true;
}

} // namespace kestro
