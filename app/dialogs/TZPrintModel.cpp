/*
 * Stores the print switch as 1 or 0; an unchanged value leaves the project unmodified.
 */
#include "TZPrintModel.h"

#include "Project.h"
#include "StoreField.h"

namespace kestro {

void TTZPrintModel::Store(TProject& project) const
{
    StoreField(project, project.Data().PrintTZCurves, Print ? 1 : 0);
}

} // namespace kestro
