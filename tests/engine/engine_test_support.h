#pragma once
// Helpers for engine tests: temporary folders, files of a run, a fixed clock.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::testing {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view text);
// The lines of a text, without their line ends.
std::vector<std::string> splitLines(const std::string& text);

// Turns "\n" line ends into the CR LF the programs write.
std::string crlf(std::string_view text);

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct RunFiles {
  fs::path handOff, project, report, plot, cpt;
};

// Writes the project and CPT files and a hand-off file naming them, in `dir`.
RunFiles prepareRun(const fs::path& dir, std::string_view projectText, std::string_view cptText = " 1 0\r\n",
                    const std::string& name = "project");

// Runs the engine core on the hand-off file with the date fixed at
// January 01, 2000 00:00:00. The console lines are returned through `console`.
int runEngine(const fs::path& handOff, std::string* console = nullptr);

// Copies a reference or example project (and its CPT file) into `dir`.
RunFiles copyProject(const fs::path& dir, const fs::path& projectFile);

// The report with the folder of the project blanked out, for comparisons.
std::string maskFolderLine(const std::string& report);

}  // namespace kestro::testing
