/*
 * Builds the opening blocks of the report as lists of lines that the caller writes: the banner
 * between two rules, the file block with the project folder and three file names, and the time and
 * date block.
 */
#include "report_frame.h"

#include "fixed_format.h"

namespace kestro {

std::vector<std::string> bannerLines(std::string_view versionText) {
  using namespace fmt;
  // Five blanks and 73 equals signs; the same rule opens and closes the banner.
  const std::string rule = X(5) + repeat('=', 73);
  return {rule,
          "",
          X(20) + "  KESTRO for Windows, Version " + A(versionText, 12),
          "",
          X(20) + "   A Program for Analyzing the Axial Capacity ",
          X(20) + "   and Short-term Settlement of Driven Piles ",
          X(20) + "             under Axial Loading. ",
          "",
          rule,
          "",
          ""};
}

SplitPath splitPath(const std::string& path) {
  // Splits at the last '/' only: "a/b/c.dat" gives folder "a/b/" and name "c.dat"; a path with no
  // slash gives an empty folder.
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::vector<std::string> fileBlockLines(const std::string& projectPath, const std::string& reportPath,
                                        const std::string& plotPath) {
  using namespace fmt;
  const SplitPath project = splitPath(projectPath);
  // Only the project path gives its folder; the report and plot paths give just their names.
  return {X(5) + "Path to file locations      : " + project.folder,
          X(5) + "Name of input data file     : " + project.name,
          X(5) + "Name of output file         : " + splitPath(reportPath).name,
          X(5) + "Name of plot output file    : " + splitPath(plotPath).name, ""};
}

std::vector<std::string> timeDateLines(const std::tm& t) {
  using namespace fmt;
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // A month outside 0 to 11 falls back to January, so the name table is never read out of range.
  const int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
  const std::string rule = X(5) + repeat('-', 73);
  return {rule, X(26) + "Time and Date of Analysis", rule, "",
          X(15) + "Date:  " + kMonths[month] + " " + I(t.tm_mday, 2, 2) + ", " + I(t.tm_year + 1900, 4) + X(5) +
              "Time:  " + I(t.tm_hour, 2, 2) + ":" + I(t.tm_min, 2, 2) + ":" + I(t.tm_sec, 2, 2)};
}

}  // namespace kestro
