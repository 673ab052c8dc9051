#pragma once
// File > Calculation Package...: the report and the result graphs of the
// last run in one PDF file (CalculationPackage.h). Offered while the
// results can be shown, like the Graphics items; refused for a project
// changed after its run, whose files no longer match what the window shows.

class QAction;

namespace kestro {

class TMainForm;

// Puts the item (object name "FilePackage") in the File menu after Save As
// and connects it. Called once, when the main window is built.
QAction* AddCalculationPackageCommand(TMainForm& form);

// The command: the save dialog (a ".pdf" file beside the project to begin
// with), then the package; every outcome is told through the message layer.
void CalculationPackageClick(TMainForm& form);

} // namespace kestro
