#pragma once
// The one place where the main window learns which window each of its
// commands opens. Each input dialog registers its factory here with one
// line; the graph window, the results loader and the export dialog are
// installed here too.

namespace kestro {

class TMainForm;

// Called once by the main window's constructor.
void RegisterChildWindows(TMainForm& form);

} // namespace kestro
