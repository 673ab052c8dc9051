#pragma once
// Runs the kestro program as a user would, with its output captured, and
// looks at folders before and after.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kestro::testing {

struct KestroRun {
  int exitCode = -1;  // the exit code, or 128 + the signal that ended the program
  std::string out, err;
};

struct KestroSetting {
  std::filesystem::path workingFolder;  // empty: the test's own
  std::filesystem::path tmpdir;         // TMPDIR of the program; empty: unchanged
  std::filesystem::path program;        // empty: the kestro program of this build
};

KestroRun runKestro(const std::vector<std::string>& arguments, const KestroSetting& setting = {});

// Starts kestro with its standard output and error written into the files.
pid_t startKestro(const std::vector<std::string>& arguments, const KestroSetting& setting,
                  const std::filesystem::path& outFile, const std::filesystem::path& errFile);
// Waits for the program: its exit code, or 128 + the signal that ended it.
int waitForExit(pid_t pid);

// Every file and folder under `folder`, hidden ones too: relative path ->
// content ("<folder>" for a folder).
std::map<std::string, std::string> folderSnapshot(const std::filesystem::path& folder);

// The report without the time of its analysis.
std::string withoutDateLine(std::string report);

}  // namespace kestro::testing
