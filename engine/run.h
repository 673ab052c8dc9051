#pragma once
// One analysis run: hand-off file, report frame, input, checks, computation.
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

namespace kestro {

struct RunEnvironment {
  std::string handOffPath = "names.dat";
  std::FILE* consoleOut = stderr;
  std::FILE* consoleIn = stdin;
  // Whether somebody can answer the console prompts (standard input is a
  // terminal). Without one, a hand-off file that lacks paths ends the run.
  bool consoleIsInteractive = false;
  std::function<std::tm()> localTime;  // the clock of the date line; the system clock when empty
};

// Runs the request and returns the run status (run_status.h). Never throws.
int runAnalysis(int requestCode, const RunEnvironment& env);

}  // namespace kestro
