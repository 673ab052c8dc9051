#pragma once
// The program's own settings, kept between sessions: the user's text editor
// ("Word Processor") and the recently opened project files ("File1" to
// "File10", empty strings for empty entries), in the group named after the
// program's version of the settings store of organisation "Oxbrin",
// application "KESTRO".

#include "RecentFiles.h"

#include <QString>
#include <memory>

class QSettings;

namespace kestro {

struct TProgramSettings {
    QString TextEditor; // full path; empty: the desktop opens text files
    TRecentFiles RecentFiles;
};

// The settings group: the version text, "2014.6.8".
QString SettingsGroup();

// The user's settings store (in test mode, QStandardPaths' test folder).
std::unique_ptr<QSettings> OpenProgramSettings();

// Reads the group when it exists: the text editor is kept only when the
// stored one is not empty; the ten recent files replace the list. A store
// that cannot be read clears the text editor and the recent files.
void ReadProgramSettings(QSettings& store, TProgramSettings& settings);

// Writes the group; a store that cannot be written is left as it is.
void WriteProgramSettings(QSettings& store, const TProgramSettings& settings);

} // namespace kestro
