/*
 * Starts the kestro program in a child process with a chosen working folder, TMPDIR and output
 * files, waits for it, and reduces its wait status to a single number. `startKestro` forks and
 * execs, `waitForExit` reaps the child, and `runKestro` chains the two through a capture folder of
 * its own and reads both output files back. `folderSnapshot` and `withoutDateLine` turn folders
 * and reports into values that tests can compare with `EXPECT_EQ`.
 */
#include "kestro_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine_test_support.h"

namespace fs = std::filesystem;

namespace kestro::testing {

pid_t startKestro(const std::vector<std::string>& arguments, const KestroSetting& setting, const fs::path& outFile,
                  const fs::path& errFile) {
  // An empty `program` means the kestro binary of this build.
  const std::string program = setting.program.empty() ? std::string(KESTRO_CLI) : setting.program.string();
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // `argv` points into the strings of `words`; the child gets the same memory image from fork, so
  // the pointers are still valid at `execv`, which needs the trailing null.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  // The parent returns at once, and a failed fork returns -1 here as well.
  if (pid != 0) return pid;
  // The child, until exec.
  if (!setting.workingFolder.empty() && ::chdir(setting.workingFolder.c_str()) != 0) ::_exit(126);
  if (!setting.tmpdir.empty()) ::setenv("TMPDIR", setting.tmpdir.c_str(), 1);
  // Opened after `chdir`, so relative `outFile` and `errFile` paths resolve inside the working
  // folder. Both files are truncated and get mode 0600.
  const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // With standard input on /dev/null, the program never waits on a terminal.
  const int none = ::open("/dev/null", O_RDONLY);
  if (out < 0 || err < 0 || none < 0) ::_exit(126);
  ::dup2(none, STDIN_FILENO);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

// Returns -1 if `waitpid` fails or the child is neither exited nor signalled. Otherwise it returns
// 128 + the signal number, for example SIGTERM (15) gives 143, the shell's convention, which the
// tests expect.
int waitForExit(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// The capture folder is deleted on return, after both files have been read into the result.
KestroRun runKestro(const std::vector<std::string>& arguments, const KestroSetting& setting) {
  TempDir capture;
  const fs::path out = capture.path() / "out", err = capture.path() / "err";
  KestroRun run;
  run.exitCode = waitForExit(startKestro(arguments, setting, out, err));
  run.out = readFile(out);
  run.err = readFile(err);
  return run;
}

// Keys are paths relative to `folder`, and directories map to "<folder>". Because `std::map` is
// ordered, two snapshots compare equal regardless of the order in which entries were listed.
std::map<std::string, std::string> folderSnapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    files[name] = entry.is_directory() ? "<folder>" : readFile(entry.path());
  }
  return files;
}

// Erases only the first "Date:  " line, from its start up to but not including the '\n'. For
// example, "A\r\nDate:  x\r\nB" becomes "A\r\n\nB". With no '\n' after it, the erase runs to the
// end of the report.
std::string withoutDateLine(std::string report) {
  const size_t at = report.find("Date:  ");
  if (at == std::string::npos) return report;
  return report.erase(at, report.find('\n', at) - at);
}

}  // namespace kestro::testing
