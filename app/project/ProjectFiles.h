#pragma once
// The files of a project lie beside its data file and share its name:
// ".ks6d" the data, ".cpt" the CPT data, ".ks6o" the report, ".ks6p" the
// plot data, ".ks6r" the processor-run notes, ".gwi" the GRLWEAP input.

#include <QByteArray>
#include <QString>
#include <functional>

namespace kestro {

// The path with its extension (from the last "." of the file name on)
// replaced; a name without one gets the extension appended.
QString ChangeFileExt(const QString& path, const QString& extension);

// The text with CR, LF and TAB made blanks, for a file record that is read
// as one line: a line break pasted into a title would shift every later line.
QString OneLine(QString text);

// Writes a whole file so that it is either complete or unchanged: the bytes
// go to a temporary file beside it, which then replaces it. Raises
// EInOutError naming the file when it cannot be written.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// How a project writes its files (tests inject failures).
using FileWriter = std::function<void(const QString& path, const QByteArray& bytes)>;

} // namespace kestro
