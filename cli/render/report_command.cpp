// kestro report PROJECT [--pdf FILE]: the calculation package of an analysed
// project (CalculationPackage.h): a title page, the report on numbered pages
// and the result graphs, one per page, in one PDF file.
#include "render_command.h"

#include "CalculationPackage.h"
#include "ProjectNames.h"
#include "ResultsLoader.h"
#include "project_files.h"

#include <QDate>
#include <QString>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace kestro::render {

namespace {

namespace fs = std::filesystem;

// Filled by CLI11 during parsing and read by RunReport once the report command runs.
struct ReportOptions {
    std::string project;
    std::string pdf; // empty: the project's path with ".pdf"
    bool quiet = false;
};

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

int RunReport(const ReportOptions& options, const RenderContext& context)
{
    const std::string where = context.program + " report";
    const cli::ProjectFiles files = cli::projectFiles(options.project, {});
    // By default the PDF takes the project's path with its extension replaced: /jobs/pile.ks6d
    // gives /jobs/pile.pdf.
    fs::path pdf = options.pdf.empty() ? fs::path(files.project).replace_extension(".pdf") : fs::path(options.pdf);
    pdf = fs::absolute(pdf).lexically_normal();
    // The extension is lowercased before the check, so "Pile.PDF" passes. "pile.txt", or a name
    // with no extension, ends with kExitUsage before the project is read.
    std::string ext = pdf.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".pdf") {
        std::cerr << where << ": --pdf: " << pdf.string() << " is not a .pdf file\n";
        return kExitUsage;
    }
    auto fail = [&](const QString& why) {
        std::cerr << where << ": " << files.name << ": " << why.toStdString() << '\n';
        return kExitSomeFailed;
    };
    // Any non-empty text from StaleResultsProblem is reported as it stands, and nothing is read.
    const QString stale = StaleResultsProblem(Q(files.project));
    if (!stale.isEmpty())
        return fail(stale);
    TProject project;
    // A project that reads but reports MustSaveAs is refused in the same way as one that could not
    // be read.
    if (!project.LoadFromFile(Q(files.project), LayoutOfFile(Q(files.project))) || project.MustSaveAs())
        return fail(QStringLiteral("the project data file could not be read whole"));
    // The plot file always comes from beside the project; this command has no --results option.
    if (!LoadResults(project, Q(files.plot), false))
        return fail(QStringLiteral("the plot data file could not be read whole: run the project again"));
    QString error;
    // A page count of 0 means the package was not written, and error then holds the reason.
    const int pages = WriteProjectPackage(project, Q(pdf), QDate::currentDate(), error);
    if (pages == 0)
        return fail(error);
    if (!options.quiet)
        std::cout << files.name << ": calculation package " << pdf.string() << " (" << pages << " pages)\n";
    return kExitDone;
}

RenderAction AddReportCommand(CLI::App& command, const RenderContext& context)
{
    auto options = std::make_shared<ReportOptions>();
    command
        .add_option("PROJECT", options->project,
                    "Project data file, already analysed; \".ks6d\" is appended to a name without an extension")
        ->required();
    command.add_option("--pdf", options->pdf, "The package's file (default: the project's name with .pdf)")
        ->type_name("FILE");
    command.add_flag("-q,--quiet", options->quiet, "Print nothing but the problems");
    command.footer(
        "The package: a title page (project, designer, job number, date, program version), the report\n"
        "(.ks6o) in a fixed-width font with a header and the page number on every page, then each result\n"
        "graph of the run on a page of its own, in the order of the Graphics menu. It is made from the\n"
        "report and plot data file beside the project, and refused when they are missing, older than the\n"
        "project data file or belong to another project. The file is replaced only once it is complete.\n"
        "Exit codes: 0 written; 1 the project has no usable results or the file could not be written;\n"
        "2 the command line is wrong.");
    return [options, context] { return RunReport(*options, context); };
}

const RenderCommandRegistration kReport {
    {"report", "Write the calculation package of an analysed project as one PDF file", &AddReportCommand}};

} // namespace

} // namespace kestro::render
