// An installation keeps the programs and the engine library together in a
// private folder (<prefix>/lib/kestro) and puts links to the programs in
// <prefix>/bin. A program started through any such link must look for the
// engine in the private folder, not in the folder of the link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct LinkCase {
  const char* name;
  const char* command;  // run by /bin/sh in the prefix; the probe prints its engine path
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ProgramLinkTest : public ::testing::TestWithParam<LinkCase> {
 protected:
  void SetUp() override {
    prefix_ = fs::temp_directory_path() / ("kestro-link-test-" + std::to_string(getpid()));
    fs::remove_all(prefix_);
    fs::create_directories(prefix_ / "lib/kestro");
    fs::create_directories(prefix_ / "bin");
    fs::copy_file(KESTRO_ENGINE_PATH_PROBE, prefix_ / "lib/kestro/probe");
    fs::create_directory_symlink("lib", prefix_ / "libs");
    fs::create_symlink("../lib/kestro/probe", prefix_ / "bin/probe");
    fs::create_symlink(prefix_ / "lib/kestro/probe", prefix_ / "bin/probe-absolute");
    fs::create_symlink("probe", prefix_ / "bin/probe-of-probe");
    fs::create_symlink("../libs/kestro/probe", prefix_ / "bin/probe-through-folder-link");
  }
  void TearDown() override { fs::remove_all(prefix_); }

  // What the command prints, without its line end.
  std::string run(const std::string& command) const {
    const std::string line = "cd '" + prefix_.string() + "' && " + command;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return "popen failed";
    std::string out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) out += buffer.data();
    const int status = pclose(pipe);
    if (status != 0) return "exit status " + std::to_string(status);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }

  fs::path prefix_;
};

TEST_P(ProgramLinkTest, FindsTheEngineInThePrivateFolder) {
  const fs::path expected = fs::canonical(prefix_ / "lib/kestro") / "KESTRO2014_DLL.so";
  EXPECT_EQ(run(GetParam().command), expected.string());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StartedAs, ProgramLinkTest,
    ::testing::Values(
        LinkCase{"itself",                 "lib/kestro/probe"},
        LinkCase{"relative_link",          "bin/probe"},
        LinkCase{"absolute_link",          "bin/probe-absolute"},
        LinkCase{"link_to_a_link",         "bin/probe-of-probe"},
        LinkCase{"link_through_a_folder_link", "bin/probe-through-folder-link"},
        LinkCase{"name_found_on_the_path", "PATH=\"$PWD/bin\" probe"},
        LinkCase{"from_another_folder",    "cd / && \"$OLDPWD/bin/probe\""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
