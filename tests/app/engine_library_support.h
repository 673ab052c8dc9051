#pragma once
// Runs of the engine from the app tests, through the built engine library
// (KESTRO2014_DLL.so) bound at run time as the program binds it: the app and
// the engine share the kestro namespace, so no app test links the engine.
//
// The library uses the real clock; reports are compared with the date and
// time line and the folder line masked.

#include <QByteArray>
#include <QString>

namespace kestro::project_testing {

// The built engine library.
QString EngineLibraryPath();

// Writes the hand-off file for the project data file `dataFile` (report,
// plot data file and CPT data file beside it) in a folder of its own, runs
// the engine there and returns its run status; -1 when the library could not
// be bound or called.
int RunThroughLibrary(const QString& dataFile);

// The report with the date and time of the analysis and the folder of its
// files replaced by fixed texts.
QByteArray MaskVolatileLines(QByteArray report);

} // namespace kestro::project_testing
