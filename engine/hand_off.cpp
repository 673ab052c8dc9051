#include "hand_off.h"

#include "free_format_reader.h"
#include "input_error.h"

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

}  // namespace kestro
