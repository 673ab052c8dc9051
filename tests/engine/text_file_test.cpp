// The text files the engine writes: CR LF line ends, lines copied or built in
// place (FixedLine bound to the writer), lines longer than a block.
#include "text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fixed_line.h"

namespace kestro {
namespace {

namespace fs = std::filesystem;

class TextFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kestro-text-file-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

TEST_F(TextFile, LinesCopiedAndBuiltInPlaceKeepTheirOrder) {
  TextFileWriter report;
  TextFileWriter plot;
  ASSERT_TRUE(report.open(path("r.txt")));
  ASSERT_TRUE(plot.open(path("p.txt")));
  FixedLine row(report);
  std::string expectedReport, expectedPlot;
  for (int i = 0; i < 20000; ++i) {  // several blocks
    report.line("head");
    row.clear().X(2).F(i * 0.5, 8, 1).text(" end");
    plot.line(row);  // a copy from the report's block
    report.line(row);
    report.blankLines(i % 3 == 0 ? 1 : 0);
    const std::string field = "  " + fmt::F(i * 0.5, 8, 1) + " end";
    expectedReport += "head\r\n" + field + "\r\n" + (i % 3 == 0 ? "\r\n" : "");
    expectedPlot += field + "\r\n";
  }
  report.close();
  plot.close();
  EXPECT_EQ(contents(path("r.txt")), expectedReport);
  EXPECT_EQ(contents(path("p.txt")), expectedPlot);
}

// A line built in place that outgrows the block moves to its start after the
// lines before it are written out, and the block grows when the line alone
// does not fit.
TEST_F(TextFile, ABoundLineLongerThanTheBlockIsKept) {
  TextFileWriter out;
  ASSERT_TRUE(out.open(path("long.txt")));
  FixedLine row(out);
  std::string expected;
  for (int round = 0; round < 3; ++round) {
    out.line("before");
    row.clear();
    std::string line;
    for (int i = 0; i < 30000; ++i) {
      row.E(i * 1.5, 10, 3).text(";");
      line += fmt::E(i * 1.5, 10, 3) + ";";
    }
    out.line(row);
    expected += "before\r\n" + line + "\r\n";
  }
  out.close();
  EXPECT_EQ(contents(path("long.txt")), expected);
}

TEST_F(TextFile, AWriterWithoutAFileDropsItsLines) {
  TextFileWriter out;
  FixedLine row(out);
  for (int i = 0; i < 100000; ++i) {
    out.line(row.clear().F(i, 10, 2));
    out.line("text");
  }
  ASSERT_TRUE(out.open(path("late.txt")));
  out.line("only");
  out.close();
  EXPECT_EQ(contents(path("late.txt")), "only\r\n");
}

}  // namespace
}  // namespace kestro
