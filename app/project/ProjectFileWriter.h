#pragma once
// Formats the project data file, the input of the engine: fifteen records
// of values separated by single blanks, CR LF line ends, "." as decimal
// separator whatever the locale, in the program's code page. Scalars are
// written with 10 significant digits, table cells with 8 (the cell text),
// integers as integers.
//
// The file is made whole in memory; TProject writes it in one piece.

#include "ProgramData.h"
#include "ProjectTables.h"

#include <QByteArray>

namespace kestro {

// The file of a project as it stands. Precondition: data.PrepareForSave()
// ran, D has at least one row and its layers carry a data table each.
QByteArray FormatProjectFile(const TProgramData& data, const ProjectTables& tables);

} // namespace kestro
