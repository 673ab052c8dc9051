// kestro xlsx PROJECT OUT [--results DIR]: the result graphs of an analysed
// project written to a spreadsheet workbook, the one the export dialog writes
// with its list as it opens: every graph the Graphics menu offers for the
// project, in the dialog's order ("Legend", then "Page_k" and "Plot_k").
#include <QString>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ExportSelection.h"
#include "GraphWorkbook.h"
#include "GraphicsRules.h"
#include "analysed_project.h"
#include "render_command.h"

namespace kestro::render {

namespace {

namespace fs = std::filesystem;

struct XlsxOptions {
  std::string project;
  std::string workbook;
  std::string resultsFolder;  // empty: the plot data file beside the project
  bool quiet = false;
};

// A workbook is an ".xlsx" file: a name without an extension gets it, and
// another extension is refused, so a slip (naming the project, its report or
// its plot data file) never replaces one of the project's own files.
bool TakeWorkbookName(fs::path& workbook) {
  if (!workbook.has_extension()) {
    workbook += ".xlsx";
    return true;
  }
  std::string extension = workbook.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".xlsx";
}

int RunXlsx(const XlsxOptions& options, const RenderContext& context) {
  const std::string where = context.program + " xlsx";
  fs::path workbook = options.workbook;
  if (!TakeWorkbookName(workbook)) {
    std::cerr << where << ": the workbook \"" << workbook.string() << "\" must be an .xlsx file\n";
    return kExitUsage;
  }
  workbook = fs::absolute(workbook).lexically_normal();

  const AnalysedProject loaded = LoadAnalysedProject(options.project, options.resultsFolder);
  if (!loaded.project) {
    std::cerr << where << ": " << loaded.files.name << ": " << loaded.problem << '\n';
    return kExitSomeFailed;
  }

  ExportSelection selection;
  selection.Activate(ExportableGraphs(loaded.project->Graphs()), GraphicsItemsEnabled(true, loaded.project->Data()));
  const std::vector<const TGraphPlot*> graphs = selection.TickedGraphs();
  const WorkbookOutcome outcome = WriteGraphWorkbook(QString::fromStdString(workbook.string()), graphs);
  if (!outcome.Written) {
    std::cerr << where << ": " << workbook.string() << ": " << outcome.Error.toStdString() << '\n';
    return kExitSomeFailed;
  }
  if (!options.quiet)
    std::cout << loaded.files.name << ": " << graphs.size() << " graphs written to " << workbook.string() << '\n';
  return kExitDone;
}

RenderAction AddXlsxCommand(CLI::App& command, const RenderContext& context) {
  auto options = std::make_shared<XlsxOptions>();
  command.add_option("PROJECT", options->project, kAnalysedProjectHelp)->required();
  command
      .add_option("OUT", options->workbook,
                  "The workbook to write; \".xlsx\" is appended to a name without an extension")
      ->required();
  AddResultsOption(command, options->resultsFolder);
  command.add_flag("-q,--quiet", options->quiet, "Print nothing but the problems");
  command.footer(
      "Writes a \"Legend\" sheet and, for each graph the Graphics menu offers for the project, a data sheet\n"
      "\"Page_k\" and a chart sheet \"Plot_k\". The workbook replaces a former file only once it is complete;\n"
      "a former file marked read-only is kept. Exit codes: 0 written; 1 the project has no readable plot\n"
      "data file, or the workbook could not be written (OUT is left as it was); 2 the command line is wrong.");
  return [options, context] { return RunXlsx(*options, context); };
}

const RenderCommandRegistration kXlsx{
    {"xlsx", "Write the result graphs of an analysed project to an .xlsx workbook", &AddXlsxCommand}};

}  // namespace

}  // namespace kestro::render
