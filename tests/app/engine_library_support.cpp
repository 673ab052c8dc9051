/*
 * Runs the built engine library on a project data file and masks the lines of its report that
 * change from run to run. RunThroughLibrary writes the hand-off file into a temporary folder,
 * binds the library with the runner's binder and calls the engine from that folder, folding every
 * failure into -1. The data file's report, plot data and CPT data paths are derived from it by
 * changing the extension. MaskVolatileLines works line by line on the report bytes and leaves
 * every other line as it was.
 */
#include "engine_library_support.h"

#include "ProjectFiles.h"
#include "runner/engine_binder.h"
#include "runner/engine_call.h"
#include "runner/hand_off_file.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace kestro::project_testing {

namespace {

// QFile::encodeName gives the path in the local file-system encoding, so names outside ASCII reach
// the runner's std::string and std::filesystem paths as the operating system expects them.
std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

// KESTRO_ENGINE_LIBRARY is a string macro that the build supplies.
QString EngineLibraryPath() { return QStringLiteral(KESTRO_ENGINE_LIBRARY); }

int RunThroughLibrary(const QString& dataFile)
{
    // The folder and the hand-off file in it are removed when the function returns, so they exist
    // only for this one run.
    QTemporaryDir folder;
    if (!folder.isValid())
        return -1;
    // For a data file pile.ks6d this hands over pile.ks6d, pile.ks6o, pile.ks6p and pile.cpt, in
    // that order.
    const runner::HandOffPaths paths = {FileSystemPath(dataFile),
                                        FileSystemPath(ChangeFileExt(dataFile, QStringLiteral(".ks6o"))),
                                        FileSystemPath(ChangeFileExt(dataFile, QStringLiteral(".ks6p"))),
                                        FileSystemPath(ChangeFileExt(dataFile, QStringLiteral(".cpt")))};
    const std::filesystem::path where = FileSystemPath(folder.path());
    // A non-empty result from writeHandOffFile counts as failure.
    if (!runner::writeHandOffFile(where / runner::kHandOffFileName, paths).empty())
        return -1;
    runner::EngineBinder engine;
    // Any bind error other than None ends the run before the engine is called.
    if (engine.open(FileSystemPath(EngineLibraryPath())) != runner::BindError::None)
        return -1;
    const runner::EngineCall call = runner::callEngineFrom(engine, where);
    // When the engine could not be called, -1 is returned in place of a status.
    return call.called ? call.status : -1;
}

// Example: "Path to file locations      : /tmp/x\r" becomes "Path to file locations      :
// (folder)\r", and any text before the key is kept.
QByteArray MaskVolatileLines(QByteArray report)
{
    static const QByteArray folderKey = "Path to file locations      : ";
    static const QByteArray dateKey = "Date:  ";
    QList<QByteArray> lines = report.split('\n');
    // Splitting on '\n' leaves each line's '\r', so each replacement appends "\r" and the line
    // keeps its CRLF ending.
    for (QByteArray& line : lines) {
        // The folder key is tested first. A line counts as the date line only when it holds both
        // "Date:  " and "Time:  ".
        if (const qsizetype at = line.indexOf(folderKey); at >= 0)
            line = line.left(at + folderKey.size()) + "(folder)\r";
        else if (const qsizetype at = line.indexOf(dateKey); at >= 0 && line.contains("Time:  "))
            line = line.left(at + dateKey.size()) + "(date and time)\r";
    }
    // Joining with '\n' restores the line breaks that were split off.
    return lines.join('\n');
}

} // namespace kestro::project_testing
