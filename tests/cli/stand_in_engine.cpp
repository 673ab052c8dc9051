// A stand-in for the engine library, placed beside a copy of kestro by the
// tests of worker failures and interruptions. It reads the hand-off file like
// the engine and acts on the project's file name: "crash" ends the process by
// SIGABRT, "hang" never returns; any other project gets a one-line report and
// plot data file and status 0.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> handOffLines() {
  std::ifstream in("names.dat", std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::int32_t run(std::int32_t request) {
  if (request != 8) return 1;
  const std::vector<std::string> lines = handOffLines();
  if (lines.size() < 8) return 2;
  const std::string project = lines[4].substr(lines[4].find_last_of('/') + 1);
  if (project.find("crash") != std::string::npos) std::abort();
  if (project.find("hang") != std::string::npos)
    while (true) ::pause();
  std::ofstream(lines[5], std::ios::binary) << "stand-in report\r\n";
  std::ofstream(lines[6], std::ios::binary) << "stand-in plot\r\n";
  return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t _IKESTRO(std::int32_t request) { return run(request); }
