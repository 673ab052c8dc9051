/*
 * Moves the USACE critical-depth option and depth between the project and the window; Load brings
 * an option outside 0..2 to the nearer end, e.g. 5 to 2.
 */
#include "CriticalDepthModel.h"

#include "Project.h"
#include "StoreField.h"

#include <algorithm>

namespace kestro {

void TCriticalDepthModel::Load(const TProgramData& data)
{
    Option = std::clamp(data.CriticalDepthOption, 0, 2);
    Depth = data.CriticalDepth;
}

void TCriticalDepthModel::Store(TProject& project) const
{
    StoreField(project, project.Data().CriticalDepthOption, Option);
    StoreField(project, project.Data().CriticalDepth, Depth);
}

} // namespace kestro
