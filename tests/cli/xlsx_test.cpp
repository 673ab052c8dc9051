// kestro xlsx, run as a user runs it: kestro starts kestro-render, which
// writes the result graphs of an analysed project to a workbook, read back
// here from the .xlsx file as the workbook's own tests read it.
#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine_test_support.h"
#include "kestro_process.h"
#include "xlsx_readback.h"

namespace {

using namespace kestro::testing;

const std::string kSi = "pipe-sand-over-clay-si";
const std::string kEnglish = "pipe-sand-over-clay-english";

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Both example projects, analysed once for all the tests of the suite.
class KestroXlsx : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<TempDir>();
    std::vector<std::string> arguments{"run", "--quiet"};
    for (const std::string& name : {kSi, kEnglish}) {
      copyProject(folder_->path(), fs::path(KESTRO_EXAMPLES) / (name + ".ks6d"));
      arguments.push_back(project(name).string());
    }
    const KestroRun run = runKestro(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  static void TearDownTestSuite() { folder_.reset(); }

  static fs::path project(const std::string& name) { return folder_->path() / (name + ".ks6d"); }

  // The analysed project `name` copied with its plot data file into `dir`.
  static fs::path copyAnalysed(const fs::path& dir, const std::string& name) {
    for (const char* extension : {".ks6d", ".cpt", ".ks6p"})
      fs::copy_file(folder_->path() / (name + extension), dir / (name + extension));
    return dir / (name + ".ks6d");
  }

  static std::unique_ptr<TempDir> folder_;
};
std::unique_ptr<TempDir> KestroXlsx::folder_;

// ------------------------------------------------------------- written --

// Per example, two points of the axial load against settlement graph (data
// sheet Page_7), checked by hand against the load-settlement block of the
// example's plot data file: its first line (row 7, after the origin the graph
// starts with) and its ninth and last (row 15), columns 1 and 2 (load in kN or
// kips, settlement in m or in).
struct ExampleCase {
  std::string name;
  double firstLoad, firstSettlement, lastLoad, lastSettlement;
  std::string loadTitle;
};
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class KestroXlsxExample : public KestroXlsx, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(KestroXlsxExample, WritesEveryGraphTheGraphicsMenuOffers) {
  const ExampleCase& c = GetParam();
  TempDir out;
  const fs::path workbook = out.path() / "graphs.xlsx";
  const KestroRun run = runKestro({"xlsx", project(c.name).string(), workbook.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, project(c.name).string() + ": 10 graphs written to " + workbook.string() + "\n");
  EXPECT_EQ(run.err, "");
  // The workbook alone: no temporary file left beside it.
  EXPECT_EQ(folderSnapshot(out.path()).size(), 1U);

  // A compression pile whose project prints t-z curves at extra depths: all
  // ten graphs, in the export dialog's order.
  const XlsxReadback book(Q(workbook));
  QStringList sheets{"Legend"};
  for (int k = 1; k <= 10; ++k) sheets << QString("Page_%1").arg(k) << QString("Plot_%1").arg(k);
  EXPECT_EQ(book.SheetNames(), sheets);
  const QStringList captions{"Unit Skin Friction vs Depth",
                             "Accumulated Skin Friction vs Depth",
                             "Tip Resistance vs Depth",
                             "Total Capacity vs Depth",
                             "Load Distribution",
                             "Combine Plot",
                             "Axial Load vs Settlement",
                             "Internally-Generated t-z Curves",
                             "Extra t-z curves at User Specified Depths",
                             "Internally-Generated Q-w Curve"};
  const auto legend = book.Cells("Legend");
  const auto links = book.Hyperlinks("Legend");
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE("graph " + std::to_string(k));
    const QString row = QString::number(k + 2);
    EXPECT_EQ(legend.at("B" + row).text, QString::number(k));
    EXPECT_EQ(legend.at("C" + row).text, captions[k - 1]);
    EXPECT_EQ(legend.at("F" + row).text, "Complete");
    EXPECT_EQ(links.at("D" + row).location, QString("Page_%1!A1").arg(k));
  }

  const auto page = book.Cells("Page_7");
  EXPECT_EQ(page.at("B2").text, QString::fromStdString(c.loadTitle));
  for (int row = 6; row <= 15; ++row)
    for (const char* column : {"A", "B"}) {
      const QString cell = column + QString::number(row);
      ASSERT_TRUE(page.count(cell)) << cell.toStdString();
      EXPECT_TRUE(page.at(cell).number) << cell.toStdString();
    }
  EXPECT_EQ(page.count("A16"), 0U);
  const auto value = [&](const char* cell) { return page.at(cell).text.toDouble(); };
  // The file holds the values read from the plot data file's four digits.
  EXPECT_NEAR(value("A7"), c.firstLoad, 1e-12 * c.firstLoad);
  EXPECT_NEAR(value("B7"), c.firstSettlement, 1e-12 * c.firstSettlement);
  EXPECT_NEAR(value("A15"), c.lastLoad, 1e-12 * c.lastLoad);
  EXPECT_NEAR(value("B15"), c.lastSettlement, 1e-12 * c.lastSettlement);

  const auto chart = book.ChartOf("Plot_7");
  ASSERT_TRUE(chart.has_value());
  ASSERT_EQ(chart->series.size(), 1U);
  EXPECT_EQ(chart->series[0].x, "Page_7!$A$6:$A$15");
  EXPECT_EQ(chart->series[0].y, "Page_7!$B$6:$B$15");
}

INSTANTIATE_TEST_SUITE_P(Examples, KestroXlsxExample,
                         ::testing::Values(ExampleCase{kSi, 1.114, 0.6232e-5, 890.7, 0.5350e-1, "Axial Load (kN)"},
                                           ExampleCase{kEnglish, 0.2645, 0.2523e-3, 202.9, 2.128,
                                                       "Axial Load (kips)"}),
                         [](const auto& info) { return info.param.name == kSi ? "si" : "english"; });

// The name's extension is added when it has none; the plot data file can be
// read from where kestro run --out wrote it.
TEST_F(KestroXlsx, AppendsTheExtensionAndReadsResultsFromAnotherFolder) {
  TempDir dir;
  fs::copy_file(project(kSi), dir.path() / (kSi + ".ks6d"));
  fs::copy_file(folder_->path() / (kSi + ".cpt"), dir.path() / (kSi + ".cpt"));
  const KestroRun run = runKestro({"xlsx", "--quiet", "--results", folder_->path().string(),
                                   (dir.path() / kSi).string(), (dir.path() / "graphs").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(XlsxReadback(Q(dir.path() / "graphs.xlsx")).SheetNames().size(), 21);
}

// ------------------------------------------------------------- refused --

// Each way the command can end without a workbook: a message naming what is
// wrong and where, the exit code, and the project's folder exactly as it was
// (a former workbook of the name included).
struct RefusalCase {
  const char* name;
  // Prepares the folder holding the analysed SI example and returns the
  // workbook to name.
  std::function<fs::path(const fs::path& dir)> prepare;
  int exitCode;
  std::string message;  // "<dir>" and "<out>" stand for the folder and the workbook
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

void WriteFormer(const fs::path& workbook) { writeFile(workbook, "former workbook"); }

std::string Expanded(std::string text, const fs::path& dir, const fs::path& out) {
  const std::vector<std::pair<std::string, std::string>> keys{{"<dir>", dir.string()}, {"<out>", out.string()}};
  for (const auto& [key, value] : keys)
    for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  return text;
}

class KestroXlsxRefusal : public KestroXlsx, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(KestroXlsxRefusal, SaysWhyAndLeavesTheFolderAsItWas) {
  const RefusalCase& c = GetParam();
  TempDir dir;
  const fs::path projectFile = copyAnalysed(dir.path(), kSi);
  const fs::path workbook = c.prepare(dir.path());
  const auto before = folderSnapshot(dir.path());
  const KestroRun run = runKestro({"xlsx", projectFile.string(), workbook.string()});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  EXPECT_NE(run.err.find(Expanded(c.message, dir.path(), workbook)), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(folderSnapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KestroXlsxRefusal,
    ::testing::Values(
        RefusalCase{"NoPlotDataFile",
                    [](const fs::path& dir) {
                      fs::remove(dir / (kSi + ".ks6p"));
                      WriteFormer(dir / "book.xlsx");
                      return dir / "book.xlsx";
                    },
                    1,
                    "kestro xlsx: <dir>/" + kSi + ".ks6d: there is no plot data file \"<dir>/" + kSi +
                        ".ks6p\": run the analysis first (kestro run)\n"},
        RefusalCase{"DamagedPlotDataFile",
                    [](const fs::path& dir) {
                      writeFile(dir / (kSi + ".ks6p"), "           4          10\r\n");
                      WriteFormer(dir / "book.xlsx");
                      return dir / "book.xlsx";
                    },
                    1, "kestro xlsx: <dir>/" + kSi + ".ks6d: the plot data file \"<dir>/" + kSi +
                           ".ks6p\" could not be read whole"},
        RefusalCase{"MissingFolder", [](const fs::path& dir) { return dir / "no such folder" / "book.xlsx"; }, 1,
                    "kestro xlsx: <out>: Error creating output xlsx file. Usually a permissions error.\n"},
        RefusalCase{"NameOfAFolder",
                    [](const fs::path& dir) {
                      fs::create_directory(dir / "book.xlsx");
                      WriteFormer(dir / "book.xlsx" / "inside");
                      return dir / "book.xlsx";
                    },
                    1, "kestro xlsx: <out>: The workbook could not be saved as <out>: "},
        RefusalCase{"ReadOnlyFormerWorkbook",
                    [](const fs::path& dir) {
                      WriteFormer(dir / "book.xlsx");
                      fs::permissions(dir / "book.xlsx", fs::perms::owner_read | fs::perms::group_read);
                      return dir / "book.xlsx";
                    },
                    1, "kestro xlsx: <out>: The workbook could not be saved as <out>: the file is read-only.\n"},
        RefusalCase{"NotAnXlsxName",
                    [](const fs::path& dir) { return dir / (kSi + ".ks6p"); }, 2,
                    "kestro xlsx: the workbook \"<dir>/" + kSi + ".ks6p\" must be an .xlsx file\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KestroXlsxUsage, AMissingWorkbookNameIsAUsageError) {
  const KestroRun run = runKestro({"xlsx", "project.ks6d"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("kestro xlsx: OUT is required"), std::string::npos) << run.err;
}

}  // namespace
