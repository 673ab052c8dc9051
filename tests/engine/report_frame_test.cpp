// The banner, the files of the run and the date line.
#include "report_frame.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

// The version text is cut to its first twelve characters, so "2014.6.8-preview-build" shows as
// "2014.6.8-pre" in the title line at index 2; index 0 is five spaces then 73 equals signs.
TEST(ReportFrame, BannerShowsTwelveCharactersOfTheVersion) {
  const auto lines = bannerLines("2014.6.8-preview-build");
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "     " + std::string(73, '='));
  EXPECT_EQ(lines[2], "                      KESTRO for Windows, Version 2014.6.8-pre");
  EXPECT_EQ(lines[6], "                                 under Axial Loading. ");
}

TEST(ReportFrame, FileBlockSplitsFolderAndNames) {
  // The plot path lies in another folder, yet the folder line shows only that of the project path;
  // each name line keeps what follows the last slash, spaces included.
  const auto lines = fileBlockLines("/home/eng/jobs/pier 3.ks6d", "/home/eng/jobs/pier 3.ks6o", "/x/pier 3.ks6p");
  EXPECT_EQ(lines[0], "     Path to file locations      : /home/eng/jobs/");
  EXPECT_EQ(lines[1], "     Name of input data file     : pier 3.ks6d");
  EXPECT_EQ(lines[2], "     Name of output file         : pier 3.ks6o");
  EXPECT_EQ(lines[3], "     Name of plot output file    : pier 3.ks6p");
  EXPECT_EQ(lines[4], "");
  // A path with no slash has an empty folder.
  EXPECT_EQ(splitPath("bare.ks6d").folder, "");
}

TEST(ReportFrame, DateAndTimeHaveTwoDigitFields) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  // tm_mon counts from zero, so 2 prints as March; day 7, hour 9 and minute 5 print zero-padded as
  // 07, 09 and 05.
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 30;
  const auto lines = timeDateLines(t);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "                          Time and Date of Analysis");
  EXPECT_EQ(lines[4], "               Date:  March 07, 2026     Time:  09:05:30");
}

}  // namespace
}  // namespace kestro
