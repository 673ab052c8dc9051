#pragma once
// How an input window writes one of its values into the project: the project
// counts as changed only when the value differs from the one it holds.

#include "Project.h"

namespace kestro {

template <class T, class U> void StoreField(TProject& project, T& target, const U& value)
{
    const T converted = static_cast<T>(value);
    if (target == converted)
        return;
    target = converted;
    project.SetChanged(true);
}

} // namespace kestro
