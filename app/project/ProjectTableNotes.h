#pragma once
// What the editing windows of the project's tables tell the user: the
// comments under the soil tables and which columns of the layer data tables
// are shown. The rules apply to the three layer data templates and to the
// data table of every layer of D (each a copy of its template).

#include "ProjectTables.h"

namespace kestro {

// The comments of D, tblDataSand and tblDataClay ("\r" between lines),
// given to the templates and to every layer's data table of their type.
void SetProjectTableComments(ProjectTables& tables);

// Sand shows qc (column 5), clay PI, YSR and qc (columns 3 to 5): the
// offshore methods are always available. The user-specified unit skin
// friction and end bearing (columns 6 and 7) of sand and clay are shown only
// when the load-transfer method is the user-specified one (5). Silt shows
// neither its spare column 5 nor columns 6 and 7: silt points carry no
// user-specified values into the project file, so a value typed there would
// silently be lost. An open editing window whose columns change is laid out
// afresh.
void ApplyColumnVisibility(ProjectTables& tables, int loadTransferMethod);

} // namespace kestro
