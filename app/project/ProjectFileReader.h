#pragma once
// Reads a project data file, value by value, into a ProjectFileRecord.
//
// Counts are checked before anything is sized by them: a soil point count
// that is odd, not positive or above 80, more than 100 t-z depths or area
// rows, a soil type outside 1..3 or a layer whose bottom has another soil
// type than its top make the file invalid.

#include "ProjectFileLayout.h"
#include "ProjectFileRecord.h"
#include "WordReader.h"

namespace kestro {

// Reads the values in file order. Raises EInOutError with the word reader's
// message when the file ends early, a value is malformed or a count is out
// of range; the record then holds what was read before.
void ReadProjectFile(TWordReader& in, ProjectLayout layout, ProjectFileRecord& record);

} // namespace kestro
