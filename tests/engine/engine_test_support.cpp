/*
 * Helpers that set up an engine run on disk and drive the analysis core in process. prepareRun
 * writes the project and CPT files under a common stem, plus a hand-off file that lists their
 * paths, into a folder usually made by TempDir. copyProject feeds prepareRun from an example
 * project. runEngine then runs the analysis on that hand-off file with a fixed clock and can
 * capture the console text. Files are read and written in binary mode, so CR LF line ends pass
 * through unchanged, and crlf, splitLines and maskFolderLine adapt text for comparisons.
 */
#include "engine_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "run.h"
#include "runner/hand_off_file.h"
#include "runner/run_codes.h"

namespace kestro::testing {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  // A trailing CR is dropped, so LF and CR LF text split into the same lines. Text ending in a
  // line end gives no empty last line.
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

std::string crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Each LF gains a CR, even one already preceded by CR: "a\nb" becomes "a\r\nb".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "kestro-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a mutable, null-terminated copy of the
  // pattern.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = buf.data();
}

TempDir::~TempDir() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

RunFiles prepareRun(const fs::path& dir, std::string_view projectText, std::string_view cptText,
                    const std::string& name) {
  RunFiles f;
  f.project = dir / (name + ".ks6d");
  f.report = dir / (name + ".ks6o");
  f.plot = dir / (name + ".ks6p");
  f.cpt = dir / (name + ".cpt");
  f.handOff = dir / runner::kHandOffFileName;
  writeFile(f.project, projectText);
  writeFile(f.cpt, cptText);
  const std::string problem =
      runner::writeHandOffFile(f.handOff, {f.project.string(), f.report.string(), f.plot.string(), f.cpt.string()});
  if (!problem.empty()) throw std::runtime_error(problem);
  return f;
}

RunFiles copyProject(const fs::path& dir, const fs::path& projectFile) {
  fs::path cpt = projectFile;
  cpt.replace_extension(".cpt");
  // A project with no CPT file beside it gets the same " 1 0" CPT text that prepareRun defaults
  // to.
  const std::string cptText = fs::exists(cpt) ? readFile(cpt) : std::string(" 1 0\r\n");
  return prepareRun(dir, readFile(projectFile), cptText, projectFile.stem().string());
}

int runEngine(const fs::path& handOff, std::string* console) {
  std::FILE* out = std::tmpfile();
  RunEnvironment env;
  env.handOffPath = handOff.string();
  env.consoleOut = out;
  env.consoleIn = nullptr;
  env.consoleIsInteractive = false;
  env.localTime = [] {
    std::tm t{};
    // tm_year counts from 1900, so 100 with month 0 and day 1 gives January 1, 2000 at midnight.
    t.tm_year = 100;
    t.tm_mon = 0;
    t.tm_mday = 1;
    return t;
  };
  const int status = runAnalysis(runner::kRequestRun, env);
  if (console != nullptr && out != nullptr) {
    std::fflush(out);
    // The engine has written to the file, so the position is moved back to its start before
    // reading.
    std::rewind(out);
    console->clear();
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, out)) > 0) console->append(buf, n);
  }
  if (out != nullptr) std::fclose(out);
  return status;
}

std::string maskFolderLine(const std::string& report) {
  const std::string key = "Path to file locations      : ";
  const size_t at = report.find(key);
  if (at == std::string::npos) return report;
  const size_t end = report.find("\r\n", at);
  std::string out = report;
  // Only the path after the key is replaced: "...: /tmp/kestro-test-ab12/\r\n" becomes "...:
  // ./\r\n".
  out.replace(at + key.size(), end - at - key.size(), "./");
  return out;
}

}  // namespace kestro::testing
