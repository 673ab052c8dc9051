#pragma once
// The hand-off file "names.dat" through which a program tells the engine the
// files of a run. Eight lines, each ended by CR LF: the version text, two
// reserved empty lines, the reserved integer 0, then the paths of the project
// data file, the report, the plot data file and the CPT data file. The engine
// reads it from its working directory.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestro::runner {

inline constexpr std::string_view kHandOffFileName = "names.dat";

// The engine reads at most this many bytes of a path line.
inline constexpr std::size_t kMaxHandOffPathBytes = 255;

struct HandOffPaths {
  std::string project, report, plot, cpt;
};

// Why `path` cannot stand on a path line of the hand-off file, or an empty
// text when it can. A CR, LF or NUL would split the line (the rest would be
// taken as the next path, naming somebody else's file); the engine drops
// trailing blanks and cuts a path after 255 bytes, so that a path ending in a
// blank or a longer one would name another file. The text names the path.
std::string handOffPathProblem(std::string_view path);

// `path` as it can be shown on one line of a message: control characters
// (CR, LF, NUL, ...) written as C escapes ("\n", "\x00").
std::string printablePath(std::string_view path);

// The file's text for `paths`. Precondition: every path passes
// handOffPathProblem.
std::string handOffText(const HandOffPaths& paths);

// Writes the hand-off file at `file` (normally a folder's kHandOffFileName).
// Returns an empty text on success, else the reason; a path that cannot
// stand in the file is refused before anything is written.
std::string writeHandOffFile(const std::filesystem::path& file, const HandOffPaths& paths);

}  // namespace kestro::runner
