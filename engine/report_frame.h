#pragma once
// The opening of every report: the banner (also shown on the console), the
// files of the run and the time and date of the analysis.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

std::vector<std::string> bannerLines(std::string_view versionText);
std::vector<std::string> fileBlockLines(const std::string& projectPath, const std::string& reportPath,
                                        const std::string& plotPath);
std::vector<std::string> timeDateLines(const std::tm& localTime);

// A path split into its folder (with the trailing separator; empty when the
// path names no folder) and its file name.
struct SplitPath {
  std::string folder;
  std::string name;
};
SplitPath splitPath(const std::string& path);

}  // namespace kestro
