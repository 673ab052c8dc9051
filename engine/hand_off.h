#pragma once
// The hand-off file "names.dat": the version text, three reserved lines and
// the paths of the four files of the run.
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

inline constexpr size_t kMaxPathLength = 255;

struct HandOff {
  std::string version;  // first 12 characters of line 1, blank-padded
  std::string projectPath, reportPath, plotPath, cptPath;
  int pathsRead = 0;  // how many of the four path lines were present
};

// Parses the hand-off text. Throws InputError when a line before the paths is
// missing or malformed, or when a path line is longer than kMaxPathLength (a
// cut path could name somebody else's file).
HandOff parseHandOff(std::string_view content);

// Refuses a run whose report or plot data file would be one of its input
// files (the project or CPT data file) or the other output: writing it would
// destroy that file. Two paths name one file when they are spelled alike, when
// both exist as the same file (a link), or when they resolve to the same path.
// Returns the console lines of the refusal, none when the files are distinct.
std::vector<std::string> sharedFileProblem(const HandOff& handOff);

}  // namespace kestro
