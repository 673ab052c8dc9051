// The hand-off file as the runner writes it, and as the engine reads it back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hand_off.h"  // the engine's own reader
#include "runner/hand_off_file.h"
#include "runner/version.h"

namespace kestro::runner {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that each CRLF comes back exactly as it was written.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// mkdtemp fills in the XXXXXX in place, which is why the pattern's writable buffer is passed. If
// it fails, path_ stays empty.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "kestro-runner-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Layout: the version, two empty lines, "0", then the project, report, plot and CPT paths. That
// makes eight lines, each ended by CRLF, with blanks in paths left unquoted.
TEST(HandOffFile, EightLinesEndedByCrLf) {
  const HandOffPaths paths{"/data/pile 1.ks6d", "/data/pile 1.ks6o", "/data/pile 1.ks6p", "/data/pile 1.cpt"};
  const std::string expected = std::string(kVersionText) +
                               "\r\n\r\n\r\n0\r\n/data/pile 1.ks6d\r\n/data/pile 1.ks6o\r\n/data/pile 1.ks6p\r\n"
                               "/data/pile 1.cpt\r\n";
  EXPECT_EQ(handOffText(paths), expected);
}

TEST(HandOffFile, TheEngineReadsBackWhatTheRunnerWrites) {
  // Paths of exactly the longest length the engine takes, with blanks inside.
  const std::string longPath = "/" + std::string(kMaxHandOffPathBytes - 6, 'x') + " .ks6";
  ASSERT_EQ(longPath.size(), kMaxHandOffPathBytes);
  const HandOffPaths paths{longPath, "report name.ks6o", "/p/plot.ks6p", "/p/with, comma.cpt"};
  const HandOff read = parseHandOff(handOffText(paths));
  EXPECT_EQ(read.pathsRead, 4);
  EXPECT_EQ(read.projectPath, paths.project);
  EXPECT_EQ(read.reportPath, paths.report);
  EXPECT_EQ(read.plotPath, paths.plot);
  EXPECT_EQ(read.cptPath, paths.cpt);
  // The engine pads the version to the 12 characters of its banner field.
  EXPECT_EQ(read.version.substr(0, kVersionText.size()), kVersionText);
}

struct PathCase {
  const char* name;
  std::string path;
  const char* problem;  // a part of the message; empty when the path is fine
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class HandOffPathTest : public ::testing::TestWithParam<PathCase> {};

// A refused path's message must contain the expected fragment and name the path quoted through
// printablePath. It must also hold no CR, LF or NUL. The three-byte string is needed because a
// plain literal would end at its NUL.
TEST_P(HandOffPathTest, RefusesWhatTheFileCannotCarryAndWritesNothing) {
  const PathCase& c = GetParam();
  const std::string problem = handOffPathProblem(c.path);
  if (*c.problem == '\0') {
    EXPECT_EQ(problem, "");
    return;
  }
  EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  // The message names the path, on one line.
  EXPECT_NE(problem.find("\"" + printablePath(c.path) + "\""), std::string::npos) << problem;
  EXPECT_EQ(problem.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << problem;

  ScratchFolder dir;
  const fs::path file = dir.path() / kHandOffFileName;
  std::ofstream(file, std::ios::binary) << "earlier hand-off";
  for (int line = 0; line < 4; ++line) {
    HandOffPaths paths{"/p/a.ks6d", "/p/a.ks6o", "/p/a.ks6p", "/p/a.cpt"};
    std::string* slots[] = {&paths.project, &paths.report, &paths.plot, &paths.cpt};
    *slots[line] = c.path;
    EXPECT_EQ(writeHandOffFile(file, paths), problem) << "path on line " << 5 + line;
    EXPECT_EQ(readAll(file), "earlier hand-off") << "path on line " << 5 + line;
  }
}

// "/" plus 254 bytes (255 in all) is accepted and one more byte is refused. The NUL case passes
// its length, 14, so the string keeps the bytes after the NUL.
INSTANTIATE_TEST_SUITE_P(
    Paths, HandOffPathTest,
    ::testing::Values(PathCase{"ordinary", "/home/engineer/pile.ks6d", ""},
                      PathCase{"longest", "/" + std::string(254, 'a'), ""},
                      PathCase{"one byte too long", "/" + std::string(255, 'a'), "256 bytes long"},
                      PathCase{"line feed", "/home/a\nb.ks6d", "line break"},
                      PathCase{"carriage return", "/home/a\rb.ks6d", "line break"},
                      PathCase{"NUL", std::string("/home/a\0b.ks6d", 14), "NUL"},
                      PathCase{"trailing blank", "/home/pile.ks6d ", "ends with a blank"},
                      PathCase{"blanks inside", "/home/my piles/pile 1.ks6d", ""}),
    [](const auto& info) {
      // Test names may not contain blanks, so "one byte too long" becomes one_byte_too_long.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(HandOffFile, PrintablePathEscapesControlCharacters) {
  EXPECT_EQ(printablePath("/a b/c.ks6d"), "/a b/c.ks6d");
  // Blanks are kept. LF and CR become \n and \r, and other control bytes become \x with two
  // lowercase hex digits, so NUL gives \x00 and 0x1b gives \x1b.
  EXPECT_EQ(printablePath(std::string("a\nb\rc\0d\x1b", 8)), "a\\nb\\rc\\x00d\\x1b");
}

// A successful write returns an empty message and writes exactly handOffText. A folder that does
// not exist yields a message rather than a thrown error.
TEST(HandOffFile, WritesTheFileAndReportsAFolderThatIsNotThere) {
  ScratchFolder dir;
  const HandOffPaths paths{"/p/a.ks6d", "/p/a.ks6o", "/p/a.ks6p", "/p/a.cpt"};
  EXPECT_EQ(writeHandOffFile(dir.path() / kHandOffFileName, paths), "");
  EXPECT_EQ(readAll(dir.path() / kHandOffFileName), handOffText(paths));
  const std::string problem = writeHandOffFile(dir.path() / "missing" / kHandOffFileName, paths);
  EXPECT_NE(problem.find("cannot create the hand-off file"), std::string::npos) << problem;
}

}  // namespace
}  // namespace kestro::runner
