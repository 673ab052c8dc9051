#pragma once
// Commands that kestro hands to a companion program installed beside it, as
// git starts its subcommands: `kestro plot ...` runs `kestro-render plot ...`
// from kestro's own folder, so kestro itself links no graphics library and a
// user still knows one command.
#include <filesystem>
#include <string>
#include <vector>

namespace kestro::cli {

inline constexpr const char* kRenderProgram = "kestro-render";
// The commands kestro-render carries out.
inline const std::vector<std::string> kRenderCommands = {"plot"};

// The exit code when the companion is missing or cannot be started, as a
// shell's for a command it cannot find.
inline constexpr int kExitCompanionMissing = 127;

// The folder of the running program (from /proc/self/exe); empty when it
// cannot be read.
std::filesystem::path ownFolder();

// Runs `program` from kestro's folder with `arguments` (argv[0] is "kestro",
// so its messages name the command the user typed), waits for it and returns
// its exit code, or 128 + the signal that ended it. A missing or unstartable
// companion is named on standard error and gives kExitCompanionMissing.
int runCompanion(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace kestro::cli
