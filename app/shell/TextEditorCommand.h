#pragma once
// Opening a text file of the project (the data file, the report, the
// processor-run notes, the GRLWEAP file) in the user's text editor.

#include <QString>

namespace kestro {

inline const QString kTextEditorErrorMessage =
    QStringLiteral("An error occurred in running the Word Processor");

// A configured editor is started as a program of its own with the file as
// its one argument (no shell, so no name in the path is ever interpreted);
// with none configured the desktop's default application opens the file.
// When nothing could be started the message above is shown. Returns whether
// the editor started.
bool EditTextFile(const QString& editor, const QString& file);

} // namespace kestro
