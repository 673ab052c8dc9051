#pragma once
// TRunController: the Run Analysis command without a screen. It saves the
// project, checks the taper, hands the project's files to the engine library
// (bound afresh for the run), calls it, shows the completion message, loads
// the results into the project's graphs and writes the GRLWEAP file. What
// belongs to the window comes in as hooks, so tests drive a whole run.
//
//   TRunController run(project, {.Save = [&] { return SaveCommand(); },
//                                .SetWaitCursor = ..., .CloseChildWindows = ...});
//   const RunOutcome outcome = run.RunAnalysis();
//   if (outcome.ResultsLoaded) resultsLoaded = *outcome.ResultsLoaded;
//
// A run:
// 1. File Save (Save As for a project without a name of its own); cancelled:
//    nothing runs; failed: "An error occured during saving" and nothing runs.
// 2. The taper check (TaperCheck.h).
// 3. The project's paths are checked against what the hand-off file can
//    carry (at most 255 bytes, no line breaks, no trailing blank).
// 4. "names.dat" is written in a folder made for this run; the engine runs
//    there, and the working directory is the former one afterwards.
// 5. The engine library is bound ("Attempt to initialize DLL failed").
// 6. The report, plot data file and GRLWEAP file of an earlier run are
//    removed, so that nothing old is ever taken for this run's results.
// 7. The engine is called under the wait cursor, with the C numeric locale.
// 8. "Computations are completed. ..."; a run that wrote no report says so.
// 9. Every child window is closed (graph windows show the data of their
//    time); with status 0 the results are loaded and the GRLWEAP file
//    written.
// Unbinding the library, removing the run's folder and the wait cursor
// happen on every path.

#include "Project.h"
#include "runner/hand_off_file.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kestro {

class TDynamicLibrary;

struct RunHooks {
    // File Save as the main window does it. Returns false when the user
    // cancelled Save As; raises (any std::exception) when the files could not
    // be written.
    std::function<bool()> Save;
    // true: show the wait cursor; false: put the previous one back.
    std::function<void(bool)> SetWaitCursor;
    // Closes every child window of the main window.
    std::function<void()> CloseChildWindows;
    // The engine library; empty: KESTRO2014_DLL.so beside the program.
    QString LibraryPath;
    // Where the run's folder is made; empty: the system's temporary folder.
    QString WorkFolder;
    // Writes the hand-off file (runner::writeHandOffFile unless replaced):
    // an empty text on success, else why not.
    std::function<std::string(const std::filesystem::path&, const runner::HandOffPaths&)> WriteHandOff;
};

struct RunOutcome {
    bool EngineCalled = false;
    int Status = -1; // the engine's run status when it was called
    // Set when the run decided about the results on show: true when new
    // ones were loaded, false when the old ones were removed and no new
    // ones loaded. Unset when the run stopped before touching them.
    std::optional<bool> ResultsLoaded;
};

class TRunController {
public:
    TRunController(TProject& project, RunHooks hooks);
    ~TRunController();
    TRunController(const TRunController&) = delete;
    TRunController& operator=(const TRunController&) = delete;

    // One Run Analysis. Every message goes through the message layer; no
    // exception leaves it.
    RunOutcome RunAnalysis();
    // A run is in progress (its library object exists).
    bool Running() const { return library_ != nullptr; }

private:
    bool SaveProject();
    bool RemoveOldOutputs();
    void LoadAndExport(RunOutcome& outcome);

    TProject& project_;
    RunHooks hooks_;
    std::unique_ptr<TDynamicLibrary> library_; // the library of the run in progress
};

// The paths of the run's files as the hand-off file names them: the
// project's data file, report, plot data file and CPT data file, in the file
// system's encoding.
runner::HandOffPaths HandOffPathsOf(const QString& dataFileName);

} // namespace kestro
