// Projects and batches the runner refuses before anything is written: every
// file that was there before is there afterwards, byte for byte, and nothing
// is added.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "kestro_process.h"

namespace kestro::testing {
namespace {

// Every case starts from this example, renamed to q.
const fs::path kExample = fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d";

// A folder holding the project q (with its CPT data file) and the report and
// plot data file of an earlier run, which a wrong run would overwrite.
fs::path prepareFolder(const fs::path& dir) {
  // Leaves q.ks6d and q.cpt, removes the hand-off file, and adds a report and a plot data file
  // with known text, so that any overwrite shows up as a changed snapshot.
  copyProject(dir, kExample);
  fs::rename(dir / "pipe-sand-over-clay-english.ks6d", dir / "q.ks6d");
  fs::rename(dir / "pipe-sand-over-clay-english.cpt", dir / "q.cpt");
  fs::remove(dir / "names.dat");
  writeFile(dir / "q.ks6o", "the report of an earlier run\r\n");
  writeFile(dir / "q.ks6p", "the plot data of an earlier run\r\n");
  return dir;
}

// A project file whose absolute path is exactly `length` bytes long.
std::string projectPathOfLength(const fs::path& dir, size_t length) {
  // Appends 40-byte folder names while another one still leaves room for a name of at least 10
  // bytes; the "+ 1" counts the separator. For example, with a 20-byte `dir` and length 256, the
  // folder grows 20→61→102→143→184→225, and the name is 256 − 225 − 1 = 30 bytes.
  fs::path folder = dir;
  while (folder.string().size() + 1 + 40 + 10 < length) folder /= std::string(40, 'd');
  fs::create_directories(folder);
  const size_t nameLength = length - folder.string().size() - 1;
  // The name is `nameLength - 5` letters followed by ".ks6d", which is 5 bytes, so the full path
  // is exactly `length` bytes. `dir` must already hold q.ks6d, so `prepareFolder` has to run
  // first.
  const fs::path project = folder / (std::string(nameLength - 5, 'p') + ".ks6d");
  fs::copy_file(dir / "q.ks6d", project);
  return project.string();
}

// One refused command line; the cases expect exit 1 when a single project is refused and 2 when
// the runner refuses the whole batch.
struct RefusalCase {
  const char* name;
  // The command line, run in the test folder.
  std::vector<std::string> arguments;
  int exitCode;
  const char* message;  // a part of the message; "@" stands for the test folder
  // What else the case needs in the folder, and changes to the command line.
  std::function<void(const fs::path&, std::vector<std::string>&)> setUp = nullptr;
};

// Makes gtest show only the case name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Snapshots the folder after `setUp`, so the files a case adds count as "before". The run happens
// in that folder with a private TMPDIR.
TEST_P(RefusalTest, LeavesEveryFileAsItWas) {
  const RefusalCase& c = GetParam();
  TempDir dir;
  TempDir tmp;
  prepareFolder(dir.path());
  std::vector<std::string> arguments = c.arguments;
  if (c.setUp) c.setUp(dir.path(), arguments);
  const auto before = folderSnapshot(dir.path());

  const KestroRun run = runKestro(arguments, {dir.path(), tmp.path(), {}});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
  std::string message = c.message;  // "@" stands for the folder
  // Each "@" becomes the absolute test folder, for example "@/q.ks6o" becomes "<dir>/q.ks6o".
  for (size_t at = message.find('@'); at != std::string::npos; at = message.find('@', at))
    message.replace(at, 1, dir.path().string());
  // The message may appear on either stream, so both are searched together.
  EXPECT_NE((run.out + run.err).find(message), std::string::npos) << run.out << run.err;
  EXPECT_EQ(folderSnapshot(dir.path()), before) << "a file was changed, added or removed";
  EXPECT_TRUE(fs::is_empty(tmp.path())) << "the private folder was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Projects, RefusalTest,
    ::testing::Values(
        RefusalCase{"ProjectGivenAsItsOwnReport",
                    {"run", "q.ks6o"},
                    1,
                    "q.ks6o: status 10: not run, the report \"@/q.ks6o\" would overwrite the project data file itself"},
        RefusalCase{
            "ProjectGivenAsItsOwnPlotFile", {"run", "q.ks6p"}, 1, "would overwrite the project data file itself"},
        RefusalCase{"ReportWouldBeTheCptFile",
                    {"run", "--cpt", "q.ks6o", "q.ks6d"},
                    1,
                    "the report \"@/q.ks6o\" would overwrite the CPT data file \"@/q.ks6o\""},
        RefusalCase{"PlotFileWouldBeTheCptFile",
                    {"run", "--cpt", "q.ks6p", "q"},
                    1,
                    "the plot data file \"@/q.ks6p\" would overwrite the CPT data file"},
        RefusalCase{
            "ReportWouldBeTheCptFileThroughALink",
            {"run", "--cpt", "link.cpt", "q"},
            1,
            "would overwrite the CPT data file \"@/link.cpt\"",
            [](const fs::path& d, std::vector<std::string>&) { fs::create_symlink(d / "q.ks6o", d / "link.cpt"); }},
        RefusalCase{"OutFolderMakesTheReportTheProject",
                    {"run", "--out", "out", "out/q.ks6o"},
                    1,
                    "would overwrite the project data file itself",
                    [](const fs::path& d, std::vector<std::string>&) {
                      // With --out out, the report of out/q.ks6o would be out/q.ks6o itself, and
                      // that file holds the project data.
                      fs::create_directory(d / "out");
                      fs::copy_file(d / "q.ks6d", d / "out" / "q.ks6o");
                    }},
        RefusalCase{"ReportPathIsAFolder",
                    {"run", "q.ks6d"},
                    1,
                    "the report \"@/q.ks6o\" is a folder",
                    [](const fs::path& d, std::vector<std::string>&) {
                      // The earlier report is replaced by a folder of the same name, which blocks
                      // where the report would go.
                      fs::remove(d / "q.ks6o");
                      fs::create_directory(d / "q.ks6o");
                    }},
        RefusalCase{"TwoProjectsWritingTheSameFiles",
                    {"run", "q.ks6d", "q.txt"},
                    2,
                    "kestro: \"q.ks6d\" and \"q.txt\" would both write \"@/q.ks6o\"; nothing was run",
                    [](const fs::path& d, std::vector<std::string>&) { fs::copy_file(d / "q.ks6d", d / "q.txt"); }},
        RefusalCase{"TheSameProjectTwice", {"run", "q", "./q.ks6d"}, 2, "would both write \"@/q.ks6o\""},
        RefusalCase{"TwoProjectsWritingIntoOneOutFolder",
                    {"run", "--out", ".", "a/q.ks6d", "b/q.ks6d"},
                    2,
                    "\"a/q.ks6d\" and \"b/q.ks6d\" would both write \"@/q.ks6o\"",
                    [](const fs::path& d, std::vector<std::string>&) {
                      // Two projects with the same stem in different folders; with --out ., both
                      // would write ./q.ks6o.
                      for (const char* sub : {"a", "b"}) {
                        fs::create_directory(d / sub);
                        fs::copy_file(d / "q.ks6d", d / sub / "q.ks6d");
                      }
                    }},
        RefusalCase{"ARunWouldOverwriteAnotherProjectNamed",
                    {"run", "q.ks6d", "q.ks6o"},
                    2,
                    "the run of \"q.ks6d\" would overwrite \"@/q.ks6o\", the project data file of \"q.ks6o\""},
        RefusalCase{"LineFeedInTheName",
                    {"run", "a\nb.ks6d"},
                    1,
                    "a\\nb.ks6d: status 10: not run, the path \"a\\nb.ks6d\" holds a line break (CR or LF)",
                    [](const fs::path& d, std::vector<std::string>&) { fs::copy_file(d / "q.ks6d", d / "a\nb.ks6d"); }},
        RefusalCase{"CarriageReturnInTheName",
                    {"check", "a\rb.ks6d"},
                    1,
                    "holds a line break (CR or LF)",
                    [](const fs::path& d, std::vector<std::string>&) { fs::copy_file(d / "q.ks6d", d / "a\rb.ks6d"); }},
        RefusalCase{"LineFeedInTheCptPath",
                    {"run", "--cpt", "c\nd.cpt", "q"},
                    2,
                    "c\\nd.cpt",
                    [](const fs::path& d, std::vector<std::string>&) { fs::copy_file(d / "q.cpt", d / "c\nd.cpt"); }},
        RefusalCase{"TrailingBlankInTheName",
                    {"run", "q.ks6d "},
                    1,
                    "the path \"q.ks6d \" ends with a blank, which the engine drops",
                    [](const fs::path& d, std::vector<std::string>&) { fs::copy_file(d / "q.ks6d", d / "q.ks6d "); }},
        RefusalCase{"AFolderGivenAsProject",
                    {"run", "sub.ks6d"},
                    1,
                    "\"@/sub.ks6d\" is a folder, not a project data file",
                    [](const fs::path& d, std::vector<std::string>&) { fs::create_directory(d / "sub.ks6d"); }},
        RefusalCase{
            "APathOf256Bytes",
            {"run", "(set up)"},
            1,
            "bytes long; the engine takes at most 255",
            [](const fs::path& d, std::vector<std::string>& args) { args.back() = projectPathOfLength(d, 256); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Run without a working folder, so the path given is absolute. The message must name the whole
// path and its length, and the output must never mention names.dat.
TEST(RefusalTest, APathOf256BytesIsNamedInTheMessage) {
  TempDir dir;
  prepareFolder(dir.path());
  const std::string project = projectPathOfLength(dir.path(), 256);
  const KestroRun run = runKestro({"run", project});
  EXPECT_NE(run.out.find("the path \"" + project + "\" is 256 bytes long"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("names.dat"), std::string::npos) << run.out;
}

// 255 bytes is the longest path accepted: the run must succeed and write the report beside the
// project.
TEST(RefusalTest, APathOf255BytesRuns) {
  TempDir dir;
  prepareFolder(dir.path());
  const std::string project = projectPathOfLength(dir.path(), 255);
  const KestroRun run = runKestro({"run", project});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(fs::path(project).replace_extension(".ks6o")));
}

}  // namespace
}  // namespace kestro::testing
