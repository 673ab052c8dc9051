/*
 * Drives one analysis run: it takes the run's paths from the hand-off file, asking on the console
 * when they are missing, writes the report opening, reads and checks the project and CPT files,
 * and hands a RunContext to computeAndReport. EngineRun holds the console, both output writers and
 * the parsed input for the whole run, and each early stop returns a status code. Problems found
 * before the report opens reach only the console; later ones go to both through fail. runAnalysis
 * turns any exception that escapes into kStatusInternalError.
 */
#include "run.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "capacity_run.h"
#include "console.h"
#include "cpt_lookup.h"
#include "fixed_format.h"
#include "hand_off.h"
#include "input_error.h"
#include "printable_text.h"
#include "project_reader.h"
#include "report_frame.h"
#include "run_status.h"
#include "soil_depth_check.h"
#include "text_file.h"
#include "unit_labels.h"

namespace kestro {
namespace {

// Reads in binary so the parsers get the bytes as stored; a file that cannot be opened or a stream
// error returns false and leaves content untouched.
bool readWholeFile(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return false;
  content = buffer.str();
  return true;
}

std::tm systemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return t;
}

// An input problem: a blank-led block in the report and on the console.
void writeProblem(TextFileWriter& report, Console& console, const std::vector<std::string>& lines) {
  report.blankLines(2);
  console.blankLines(2);
  for (const auto& l : lines) {
    report.line(" " + l);
    console.line(" " + l);
  }
}

class EngineRun {
 public:
  explicit EngineRun(const RunEnvironment& env) : env_(env), console_(env.consoleOut) {}

  int execute() {
    // The report is not open yet, so readHandOffFile reports its own problems only on the console.
    if (!readHandOffFile()) return kStatusInputError;
    if (const auto problem = sharedFileProblem(handOff_); !problem.empty()) {
      console_.lines(problem);
      return kStatusInputError;
    }
    console_.lines(bannerLines(handOff_.version));

    // Opened before any input file is read, so every later problem can be written into the report.
    if (!report_.open(handOff_.reportPath)) {
      console_.line(" ERROR - THE REPORT FILE " + printable(handOff_.reportPath) + " CANNOT BE OPENED FOR WRITING");
      return kStatusInputError;
    }
    for (const auto& l : bannerLines(handOff_.version)) report_.line(l);
    for (const auto& l : fileBlockLines(handOff_.projectPath, handOff_.reportPath, handOff_.plotPath)) report_.line(l);
    // When env_.localTime is set, it gives the time in place of the system clock.
    for (const auto& l : timeDateLines(env_.localTime ? env_.localTime() : systemLocalTime())) report_.line(l);

    std::string projectText;
    const bool projectRead = readWholeFile(handOff_.projectPath, projectText);
    // The plot data file is emptied even when the run stops here, so that no
    // earlier results are taken for this run's.
    const bool plotOpen = plot_.open(handOff_.plotPath);
    if (!projectRead)
      return fail({"ERROR - THE PROJECT DATA FILE " + printable(handOff_.projectPath) + " CANNOT BE READ"});
    if (!plotOpen)
      return fail({"ERROR - THE PLOT DATA FILE " + printable(handOff_.plotPath) + " CANNOT BE OPENED FOR WRITING"});
    std::string cptText = " 1 0\n";  // no CPT path given: no CPT points
    if (!handOff_.cptPath.empty() && !readWholeFile(handOff_.cptPath, cptText))
      return fail({"ERROR - THE CPT DATA FILE " + printable(handOff_.cptPath) + " CANNOT BE READ"});

    try {
      input_ = readProjectData(std::move(projectText), handOff_.projectPath);
      // The labels follow the unit system just read; the CPT file is read after the project file.
      labels_ = UnitLabels::forSystem(input_.unitSystem);
      cpt_ = readCptData(std::move(cptText), handOff_.cptPath.empty() ? "(no CPT data file)" : handOff_.cptPath);
    } catch (const InputError& e) {
      return fail(e.lines());
    }

    // A soil-depth problem stops the run with kStatusInputStop rather than an error code, and it
    // reaches the console only when the check asks for that.
    const SoilDepthCheck depth = checkSoilDepth(input_, labels_);
    if (!depth.message.empty()) {
      if (depth.onConsole) console_.lines(depth.message);
      for (const auto& l : depth.message) report_.line(l);
      return kStatusInputStop;
    }

    console_.blankLines(2);
    console_.line(fmt::X(9) + "COMPUTATION IS PROCEEDING........");

    CptLookup cptLookup(cpt_);
    RunContext context{input_, labels_, cptLookup, report_, plot_, console_};
    return computeAndReport(context);
  }

 private:
  int fail(const std::vector<std::string>& lines) {
    writeProblem(report_, console_, lines);
    return kStatusInputError;
  }

  bool readHandOffFile() {
    std::string text;
    if (!readWholeFile(env_.handOffPath, text)) {
      console_.line(" ERROR - THE HAND-OFF FILE " + printable(env_.handOffPath) + " CANNOT BE READ");
      return false;
    }
    try {
      handOff_ = parseHandOff(text);
    } catch (const InputError& e) {
      for (const auto& l : e.lines()) console_.line(" " + l);
      return false;
    }
    if (handOff_.pathsRead < 4) return askForFileNames();
    return true;
  }

  // A hand-off file without its paths: ask on the console, when somebody is
  // there to answer. The CPT data file is not asked for; the run goes on
  // without CPT points unless the hand-off file named one.
  bool askForFileNames() {
    if (!env_.consoleIsInteractive || env_.consoleIn == nullptr) {
      console_.line(" ERROR - THE HAND-OFF FILE " + printable(env_.handOffPath) +
                    " DOES NOT NAME THE FOUR FILES OF THE RUN AND NO ONE CAN BE ASKED FOR THEM");
      return false;
    }
    const char* prompts[] = {"ENTER A FILE NAME FOR YOUR INPUT FILE.", "ENTER A FILE NAME FOR YOUR OUTPUT FILE.",
                             "ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE."};
    // The answers are written straight into handOff_, in prompt order: project, report, plot.
    std::string* answers[] = {&handOff_.projectPath, &handOff_.reportPath, &handOff_.plotPath};
    for (int i = 0; i < 3; ++i) {
      console_.blankLines(2);
      console_.line(fmt::X(7) + prompts[i]);
      console_.line(" ENTER >");
      std::string answer;
      if (!readConsoleLine(answer)) {
        console_.line(" ERROR - NO FILE NAME WAS GIVEN");
        return false;
      }
      *answers[i] = answer;
    }
    return true;
  }

  bool readConsoleLine(std::string& answer) {
    answer.clear();
    int c = 0;
    bool any = false;
    // Reads up to a newline or the end of input; carriage returns are dropped, so CRLF answers
    // read the same.
    while ((c = std::fgetc(env_.consoleIn)) != EOF) {
      any = true;
      if (c == '\n') break;
      if (c != '\r') answer.push_back(static_cast<char>(c));
    }
    // Only trailing blanks are trimmed; leading blanks stay in the path.
    const size_t end = answer.find_last_not_of(' ');
    answer.resize(end == std::string::npos ? 0 : end + 1);
    // Fails at end of input with nothing read, on an empty or all-blank answer, and on one longer
    // than kMaxPathLength.
    return any && !answer.empty() && answer.size() <= kMaxPathLength;
  }

  const RunEnvironment& env_;
  Console console_;
  HandOff handOff_;
  TextFileWriter report_;
  TextFileWriter plot_;
  EngineInput input_;
  UnitLabels labels_;
  CptProfile cpt_;
};

}  // namespace

int runAnalysis(int requestCode, const RunEnvironment& env) {
  // Any request other than kRequestRun stops at once, and nothing is read.
  if (requestCode != kRequestRun) return kStatusInputStop;
  try {
    EngineRun run(env);
    return run.execute();
  } catch (...) {
    if (env.consoleOut != nullptr) std::fputs(" ERROR - THE ANALYSIS ENDED UNEXPECTEDLY\n", env.consoleOut);
    return kStatusInternalError;
  }
}

}  // namespace kestro
