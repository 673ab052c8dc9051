#pragma once
// The messages of a run from the program, as the user sees them (the
// misspellings are the program's own).

namespace kestro::run_messages {

inline constexpr const char* kSaveFailed = "An error occured during saving";
inline constexpr const char* kHandOffFailed = "An error occured while writing file names";
inline constexpr const char* kReinitialize = "Attempt to reinitialize DLL";
inline constexpr const char* kInitFailed = "Attempt to initialize DLL failed";
inline constexpr const char* kCompleted =
    "Computations are completed. Please, check output file for results or error messages.";
// The plot data file could not be read whole.
inline constexpr const char* kResultsUnreadable = "An error occured in running the main program.";

// A path the hand-off file cannot carry (%1: why, naming the path).
inline constexpr const char* kPathRefused =
    "The files of this project cannot be handed to the analysis engine: %1.\rPlease save the project under "
    "another name or in another folder.";
// An output of an earlier run that could not be removed before the run (%1: the file).
inline constexpr const char* kOldOutputKept =
    "The file \"%1\" of an earlier run could not be removed. The analysis was not run.";
// The engine could not be entered (%1: why).
inline constexpr const char* kNotCalled = "The analysis engine could not be called: %1.";
// A run that ended before its report was written (%1: the run status).
inline constexpr const char* kNoOutput =
    "No output file was written: the analysis stopped before it could write its report (run status %1).";

} // namespace kestro::run_messages
