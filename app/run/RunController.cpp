/*
 * Runs one analysis through TRunController. RunAnalysis goes through saving, the taper check, the
 * path check, the hand-off file, binding, removal of old outputs, the engine call and result
 * loading, and returns at the first step that fails. The library object also marks a run in
 * progress, and a scope guard drops it on every return. LoadAndExport reads the plot data file and
 * writes the GRLWEAP file only after a full load. HandOffPathsOf builds the four paths the
 * hand-off file carries.
 */
#include "RunController.h"

#include "CNumericLocale.h"
#include "DynamicLibrary.h"
#include "EntryErrors.h"
#include "MessageLayer.h"
#include "ProjectFiles.h"
#include "ResultsLoader.h"
#include "RunMessages.h"
#include "TaperCheck.h"
#include "runner/engine_call.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace kestro {

namespace msg = run_messages;

namespace {

QString Text(const char* text) { return QString::fromLatin1(text); }

std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The first path of the hand-off that the file cannot carry, and why.
std::string PathProblem(const runner::HandOffPaths& paths)
{
    // The paths are checked in this order, and only the first refusal is reported.
    for (const std::string* path : {&paths.project, &paths.report, &paths.plot, &paths.cpt}) {
        std::string problem = runner::handOffPathProblem(*path);
        if (!problem.empty())
            return problem;
    }
    return {};
}

} // namespace

runner::HandOffPaths HandOffPathsOf(const QString& dataFileName)
{
    return {FileSystemPath(dataFileName),
            FileSystemPath(ChangeFileExt(dataFileName, QStringLiteral(".ks6o"))),
            FileSystemPath(ChangeFileExt(dataFileName, QStringLiteral(".ks6p"))),
            FileSystemPath(ChangeFileExt(dataFileName, QStringLiteral(".cpt")))};
}

TRunController::TRunController(TProject& project, RunHooks hooks) :
  project_(project), hooks_(std::move(hooks))
{
    // The defaults are filled here once, so RunAnalysis uses LibraryPath, WorkFolder and
    // WriteHandOff without checking them.
    if (hooks_.LibraryPath.isEmpty())
        hooks_.LibraryPath = QFile::decodeName(runner::engineLibraryPath().c_str());
    if (hooks_.WorkFolder.isEmpty())
        hooks_.WorkFolder = QDir::tempPath();
    if (!hooks_.WriteHandOff)
        hooks_.WriteHandOff = runner::writeHandOffFile;
}

TRunController::~TRunController() = default;

bool TRunController::SaveProject()
{
    try {
        // A missing Save hook counts like a cancelled Save As.
        if (!hooks_.Save || !hooks_.Save())
            return false;
    } catch (const std::exception&) {
        // A run on the files of an earlier save would not be the project shown.
        ShowPlainMessage(Text(msg::kSaveFailed));
        return false;
    }
    const TProgramData& d = project_.Data();
    // Even after a successful save, a project still under the new-project name, or one that must
    // be saved with Save As, does not run.
    return d.DataFileName != kNewProjectName && !project_.MustSaveAs();
}

bool TRunController::RemoveOldOutputs()
{
    TProgramData& d = project_.Data();
    for (const char* extension : {".ks6o", ".ks6p", ".gwi"}) {
        const QString path = ChangeFileExt(d.DataFileName, QString::fromLatin1(extension));
        const QFileInfo file(path);
        // The symlink test means a dangling link, which exists() does not see, is removed as well.
        if (!file.exists() && !file.isSymLink())
            continue;
        if (!QFile::remove(path)) {
            ShowInformation(Text(msg::kOldOutputKept).arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    // Cleared only once every old output is gone; a failed removal returns early and keeps the old
    // results.
    d.GwiFileName.clear();
    d.ResultCount = 0;
    return true;
}

RunOutcome TRunController::RunAnalysis()
{
    RunOutcome outcome;
    // A run started while another is in progress is refused.
    if (Running()) {
        ShowInformation(Text(msg::kReinitialize));
        return outcome;
    }
    // The library object marks the run in progress; it goes, unbound, on every path.
    library_ = std::make_unique<TDynamicLibrary>(hooks_.LibraryPath);
    const auto unbind = qScopeGuard([this] { library_.reset(); });

    if (!SaveProject() || !TaperCheck(project_.Data()))
        return outcome;
    const QString dataFile = project_.Data().DataFileName;
    const runner::HandOffPaths paths = HandOffPathsOf(dataFile);
    if (const std::string problem = PathProblem(paths); !problem.empty()) {
        ShowInformation(Text(msg::kPathRefused).arg(QFile::decodeName(problem.c_str())));
        return outcome;
    }

    // The hand-off file lies in a folder of this run only; the folder goes
    // with everything in it when the run ends.
    QTemporaryDir folder(QDir(hooks_.WorkFolder).filePath(QStringLiteral("kestro-run-XXXXXX")));
    const std::filesystem::path folderPath = FileSystemPath(folder.path());
    // The hand-off writer reports failure with a non-empty text; an invalid folder is treated the
    // same way.
    if (!folder.isValid() || !hooks_.WriteHandOff(folderPath / runner::kHandOffFileName, paths).empty()) {
        ShowPlainMessage(Text(msg::kHandOffFailed));
        return outcome;
    }

    try {
        library_->Open();
        // A library that loaded without the entry point also ends here, because GetProc then
        // raises or returns null; both cases give the init-failed message.
        if (library_->GetProc(QStringLiteral("_IKESTRO")) == nullptr)
            throw EDLLNotOpenError();
    } catch (const EDLLError&) {
        ShowInformation(Text(msg::kInitFailed));
        return outcome;
    }

    // Old outputs are removed only after the library is bound, so a failed bind leaves the earlier
    // results in place.
    if (!RemoveOldOutputs())
        return outcome;
    // From here on the old results are gone, so ResultsLoaded stays false until a load succeeds.
    outcome.ResultsLoaded = false;

    runner::EngineCall call;
    {
        if (hooks_.SetWaitCursor)
            hooks_.SetWaitCursor(true);
        const auto cursorBack = qScopeGuard([this] {
            if (hooks_.SetWaitCursor)
                hooks_.SetWaitCursor(false);
        });
        const CNumericLocale numbers;
        call = runner::callEngineFrom(library_->Binder(), folderPath);
    }
    if (!call.called) {
        ShowInformation(Text(msg::kNotCalled).arg(QString::fromStdString(call.problem)));
        return outcome;
    }
    outcome.EngineCalled = true;
    outcome.Status = call.status;
    ShowInformation(Text(msg::kCompleted));
    const bool stoppedEarly =
        call.status == runner::kStatusInputError || call.status == runner::kStatusInternalError;
    // Only the two early-stop statuses check for a missing report.
    if (stoppedEarly && !QFileInfo::exists(ChangeFileExt(dataFile, QStringLiteral(".ks6o"))))
        ShowInformation(Text(msg::kNoOutput).arg(call.status));

    // Windows showing results of before close before anything new is loaded.
    if (hooks_.CloseChildWindows)
        hooks_.CloseChildWindows();
    // Only status kStatusOk loads results; any other status leaves ResultsLoaded false.
    if (call.status == runner::kStatusOk)
        LoadAndExport(outcome);
    return outcome;
}

void TRunController::LoadAndExport(RunOutcome& outcome)
{
    const QString plot = ChangeFileExt(project_.Data().DataFileName, QStringLiteral(".ks6p"));
    // Without a plot data file, ResultsLoaded stays false.
    if (!QFileInfo::exists(plot))
        return;
    try {
        outcome.ResultsLoaded = LoadResults(project_, plot, true);
    } catch (const std::exception&) {
        ShowInformation(Text(msg::kResultsUnreadable));
        outcome.ResultsLoaded = false;
        return;
    }
    if (!*outcome.ResultsLoaded)
        return;
    try {
        project_.WriteGrlweapFile();
    } catch (const EInOutError& e) {
        ShowInformation(e.message());
    }
}

} // namespace kestro
