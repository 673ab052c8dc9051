// kestro plot PROJECT... [--out DIR] [--format png|svg|pdf]: the ten result
// graphs of each analysed project as picture files, drawn as the graph
// window saves them (the legend in a box at the bottom right of the plot).
#include "render_command.h"

#include "GraphPicture.h"
#include "ProjectGraphs.h"
#include "ResultsLoader.h"
#include "project_files.h"

#include <QString>

#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestro::render {

namespace {

namespace fs = std::filesystem;

// The file name of each result graph, in the order of ProjectGraphs::Results():
// PROJECT-NAME.EXT.
constexpr std::array<const char*, 10> kGraphFileNames = {
    "unit-skin-friction", "skin-friction",  "tip-resistance", "total-capacity", "load-distribution",
    "combined-capacity",  "load-settlement", "tip-q-w",       "t-z-curves",     "extra-t-z-curves",
};

// Filled by CLI11 while parsing and read by RunPlot afterwards; the width, height and ppi defaults
// come from the picture constants, so they match what the help texts state.
struct PlotOptions {
    std::vector<std::string> projects;
    std::string outFolder; // empty: beside each project
    std::string resultsFolder; // empty: the plot data file beside each project
    std::string format = "png";
    double widthIn = static_cast<double>(kDefaultPictureWidthIn);
    double heightIn = static_cast<double>(kDefaultPictureHeightIn);
    int ppi = kDefaultPicturePpi;
    bool noLayers = false;
    bool quiet = false;
};

// Hands a filesystem path to the Qt calls as a QString.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Draws the graphs of one project; false (after saying why on standard
// error) when it has no readable results or a picture could not be written.
bool PlotProject(const std::string& name, const PlotOptions& options, PictureFormat format,
                 const std::string& where)
{
    const cli::ProjectFiles files = cli::projectFiles(name, {});
    // As in LoadAnalysedProject, --results keeps only the plot file's name: /jobs/pile.ks6p with
    // --results out is read as out/pile.ks6p.
    const fs::path plotFile =
        options.resultsFolder.empty() ? files.plot : fs::path(options.resultsFolder) / files.plot.filename();
    auto fail = [&](const std::string& why) {
        std::cerr << where << ": " << files.name << ": " << why << '\n';
        return false;
    };
    std::error_code error;
    // Both existence checks come before anything is read, so a missing file gets its own message
    // rather than a read failure.
    if (!fs::is_regular_file(files.project, error))
        return fail("the project data file \"" + files.project.string() + "\" does not exist");
    if (!fs::is_regular_file(plotFile, error))
        return fail("there is no plot data file \"" + plotFile.string() +
                    "\": run the analysis first (kestro run)");

    TProject project;
    // Only ".ksd" selects the older layout; every other extension is read as current.
    const ProjectLayout layout =
        files.project.extension() == ".ksd" ? ProjectLayout::Older : ProjectLayout::Current;
    if (!project.LoadFromFile(Q(files.project), layout))
        return fail("the project data file \"" + files.project.string() + "\" could not be read whole");
    if (!LoadResults(project, Q(plotFile), false))
        return fail("the plot data file \"" + plotFile.string() +
                    "\" could not be read whole (damaged, or written for another version of the project)");

    // Without --out the pictures go into the project's own folder, which is absolute because
    // projectFiles makes its paths absolute.
    const fs::path folder = options.outFolder.empty() ? files.project.parent_path() : fs::path(options.outFolder);
    const TPictureSize size {options.widthIn, options.heightIn, options.ppi};
    const auto graphs = project.Graphs().Results();
    // Index i pairs each graph with kGraphFileNames, so Results() must list the graphs in that
    // array's order.
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        TGraphPlot& graph = *graphs[i];
        // The layer strip is drawn only when --no-layers is absent and the graph has at least one
        // band, so graphs without bands never show an empty strip.
        graph.ShowLayers = !options.noLayers && graph.BandCount() > 0;
        // With project stem "pile" and i = 3 the file is folder/pile-total-capacity., followed by
        // the format's extension.
        const fs::path picture = folder / (files.project.stem().string() + "-" + kGraphFileNames[i] + "." +
                                           PictureExtension(format).toStdString());
        const TPictureResult result = SaveGraphPicture(Q(picture), format, graph, TGraphView(graph), size);
        // The first picture that fails ends this project: pictures already saved stay, and the
        // remaining graphs are not drawn.
        if (result.Outcome == PictureOutcome::NotEnoughMemory)
            return fail(picture.string() + ": " + kNotEnoughMemory.toStdString());
        if (result.Outcome == PictureOutcome::NotWritten)
            return fail(picture.string() + " could not be written: " + result.Problem.toStdString());
    }
    // The count reported is every graph of Results(), since reaching this line means each one was
    // saved.
    if (!options.quiet)
        std::cout << files.name << ": " << graphs.size() << " graphs written as " << options.format << " in "
                  << folder.string() << '\n';
    return true;
}

// Checks the format and the picture size once, before any project is read. An unknown format or a
// size PicturePixels rejects ends the run with kExitUsage, and nothing is written.
int RunPlot(const PlotOptions& options, const RenderContext& context)
{
    const std::string where = context.program + " plot";
    const std::optional<PictureFormat> format = PictureFormatNamed(QString::fromStdString(options.format));
    if (!format || !PicturePixels({options.widthIn, options.heightIn, options.ppi})) {
        std::cerr << where << ": " << options.widthIn << " x " << options.heightIn << " in at " << options.ppi
                  << " pixels per inch: " << kNotEnoughMemory.toStdString() << '\n';
        return kExitUsage;
    }
    // A failing project does not stop the others; any single failure makes the exit code
    // kExitSomeFailed.
    int exitCode = kExitDone;
    for (const std::string& name : options.projects)
        if (!PlotProject(name, options, *format, where))
            exitCode = kExitSomeFailed;
    return exitCode;
}

RenderAction AddPlotCommand(CLI::App& command, const RenderContext& context)
{
    // Shared with the returned action, so the fields CLI11 writes into outlive this setup function
    // until the command runs.
    auto options = std::make_shared<PlotOptions>();
    command
        .add_option("PROJECT", options->projects,
                    "Project data file, already analysed; \".ks6d\" is appended to a name without an extension")
        ->required();
    command.add_option("--out", options->outFolder, "Write the pictures into this folder (default: beside the project)")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    command
        .add_option("--results", options->resultsFolder,
                    "Read the plot data file (.ks6p) from this folder, as written by kestro run --out "
                    "(default: beside the project)")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    command.add_option("--format", options->format, "Picture format (default png)")
        ->check(CLI::IsMember({"png", "svg", "pdf", "bmp"}));
    // CLI11 rejects a width below kMinPictureInches during parsing, and main turns that into
    // kExitUsage before RunPlot is reached.
    command.add_option("--width", options->widthIn, "Picture width in inches (default 6)")
        ->check(CLI::Range(static_cast<double>(kMinPictureInches), 1.0e6))
        ->type_name("IN");
    command.add_option("--height", options->heightIn, "Picture height in inches (default 4)")
        ->check(CLI::Range(static_cast<double>(kMinPictureInches), 1.0e6))
        ->type_name("IN");
    command.add_option("--ppi", options->ppi, "Pixels per inch (default 72)")
        ->check(CLI::Range(kMinPicturePpi, 100000))
        ->type_name("N");
    command.add_flag("--no-layers", options->noLayers, "Leave out the soil-layer strip of the depth graphs");
    command.add_flag("-q,--quiet", options->quiet, "Print nothing but the problems");
    command.footer("Writes PROJECT-unit-skin-friction, -skin-friction, -tip-resistance, -total-capacity,\n"
                   "-load-distribution, -combined-capacity, -load-settlement, -tip-q-w, -t-z-curves and\n"
                   "-extra-t-z-curves with the format's extension; each file is replaced only once the new one\n"
                   "is complete. Exit codes: 0 every project plotted; 1 some project has no readable plot data\n"
                   "file or a picture could not be written; 2 the command line is wrong.");
    // The context is copied into the action, so the action does not depend on the caller's object
    // staying alive.
    return [options, context] { return RunPlot(*options, context); };
}

// Constructed while static objects are built, this adds "plot" to the registry before main lists
// the commands.
const RenderCommandRegistration kPlot {{"plot", "Draw the ten result graphs of each analysed project as pictures",
                                        &AddPlotCommand}};

} // namespace

} // namespace kestro::render
