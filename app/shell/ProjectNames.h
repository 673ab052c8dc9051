#pragma once
// How the program names a project: the title bar, the name given on the
// command line, and which layout a file is read in.

#include "ProjectFileLayout.h"

#include <QString>

namespace kestro {

// The program's name and version: "KESTRO 2014.6.8".
QString ProgramTitle();

// The name the title bar shows for a project file: the file name without
// its folder; for a ".ks6d" file (any case) without everything from its first
// "." on, so pile.old.ks6d shows as Pile; a name of more than one character
// starts with a capital.
QString ProjectDisplayName(const QString& dataFileName);

// "KESTRO 2014.6.8 - " and the display name.
QString MainWindowTitle(const QString& dataFileName);

// The project file a command-line argument names: ".ks6d" is appended only
// when the file name has no "." (so "./Pile1" is Pile1.ks6d too); the result
// is absolute, taken from the current folder.
QString CommandLineProjectPath(const QString& argument, const QString& currentFolder);

// A ".ksd" file (any case) is read in the older layout wherever it comes
// from (command line, recent list, a dropped file); every other file in the
// current one.
ProjectLayout LayoutOfFile(const QString& path);

} // namespace kestro
