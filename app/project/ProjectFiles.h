#pragma once
// The files of a project lie beside its data file and share its name:
// ".ks6d" the data, ".cpt" the CPT data, ".ks6o" the report, ".ks6p" the
// plot data, ".ks6r" the processor-run notes, ".gwi" the GRLWEAP input.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <vector>

namespace kestro {

// The path with its extension (from the last "." of the file name on)
// replaced; a name without one gets the extension appended.
QString ChangeFileExt(const QString& path, const QString& extension);

// The text with CR, LF and TAB made blanks, for a file record that is read
// as one line: a line break pasted into a title would shift every later line.
QString OneLine(QString text);

// A file of the project that would take the name of the project data file
// itself (a project named "pile.cpt" or "pile.gwi"): %1 the file, %2 the
// project data file.
inline constexpr const char* kSharedNameMessage =
    "The file \"%1\" was not written: it is the project data file \"%2\". Please save the project under a "
    "name ending in \".ks6d\".";

// One file of a save: where it goes and its whole content.
struct FileImage {
    QString Path;
    QByteArray Bytes;
};

// Puts the bytes of one file of a save into the file, which is open under a
// temporary name beside `path`; returns how many were written, or -1, as
// QIODevice::write does. Tests inject one that fails part way, as a full
// disk would, or that raises EInOutError.
using FileWriter = std::function<qint64(const QString& path, QIODevice& file, const QByteArray& bytes)>;

// The program's writer: QIODevice::write.
qint64 WriteBytes(const QString& path, QIODevice& file, const QByteArray& bytes);

// Writes files so that each is either complete or unchanged, and none is
// replaced unless every one was written whole: each goes to a temporary
// file beside it first, and only when all of them were written do they take
// their files' names (a failure while renaming, after every byte reached the
// disk, is the one fault that can leave a part of them replaced). Raises
// EInOutError naming the first file that could not be written; the
// temporaries are removed then. Precondition: the paths are distinct.
void WriteFilesTogether(const std::vector<FileImage>& files, const FileWriter& writer = WriteBytes);

// One file, complete or unchanged.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

} // namespace kestro
