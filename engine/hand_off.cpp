#include "hand_off.h"

#include <filesystem>

#include "free_format_reader.h"
#include "input_error.h"
#include "printable_text.h"

namespace kestro {

HandOff parseHandOff(std::string_view content) {
  FreeFormatReader in("names.dat", content);
  HandOff h;
  h.version = in.textLine(12, "the version line");
  in.textLine(256, "reserved line 2");
  in.textLine(256, "reserved line 3");
  in.integerGroup("the reserved integer of line 4");

  std::string* paths[] = {&h.projectPath, &h.reportPath, &h.plotPath, &h.cptPath};
  for (std::string* path : paths) {
    std::string text;
    if (!in.rawLine(text)) break;
    const size_t end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    if (text.size() > kMaxPathLength) {
      throw InputError({"ERROR IN HAND-OFF FILE names.dat",
                        "AT LINE " + std::to_string(in.currentLineNumber() - 1) + ": THE PATH IS LONGER THAN " +
                            std::to_string(kMaxPathLength) + " CHARACTERS; NOTHING WAS WRITTEN"});
    }
    *path = text;
    ++h.pathsRead;
  }
  return h;
}

namespace {

bool sameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;  // both exist: one file, whatever its names
  std::error_code ecA, ecB;
  const fs::path resolvedA = fs::weakly_canonical(a, ecA);
  const fs::path resolvedB = fs::weakly_canonical(b, ecB);
  return !ecA && !ecB && resolvedA == resolvedB;
}

}  // namespace

std::vector<std::string> sharedFileProblem(const HandOff& h) {
  struct Role {
    const char* name;
    const std::string& path;
  };
  const Role report{"REPORT FILE", h.reportPath};
  const Role plot{"PLOT DATA FILE", h.plotPath};
  const Role project{"PROJECT DATA FILE", h.projectPath};
  const Role cpt{"CPT DATA FILE", h.cptPath};
  const std::pair<Role, Role> pairs[] = {
      {report, project}, {report, cpt}, {plot, project}, {plot, cpt}, {plot, report}};
  for (const auto& [output, other] : pairs) {
    if (!sameFile(output.path, other.path)) continue;
    return {" ERROR - THE " + std::string(output.name) + " " + printable(output.path) + " IS ALSO THE " + other.name +
                " " + printable(other.path) + ";",
            " EACH FILE OF THE RUN MUST BE A FILE OF ITS OWN. NOTHING WAS WRITTEN."};
  }
  return {};
}

}  // namespace kestro
