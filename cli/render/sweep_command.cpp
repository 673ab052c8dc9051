// The two steps kestro-render takes for kestro sweep (cli/sweep_run.h):
//   kestro-render sweep plan PROJECT --folder DIR [--od VALUES] [--length VALUES]
//     writes one project per variant and the plan into the sweep's folder;
//   kestro-render sweep chart DIR --chart FILE
//     reads the variants' results (after kestro ran them and wrote their
//     statuses) into the chart and the CSV beside it.
#include "render_command.h"

#include "ProjectFiles.h"
#include "SweepChart.h"
#include "SweepFolder.h"
#include "SweepResults.h"

#include <QFileInfo>
#include <QString>

#include <iostream>
#include <memory>
#include <string>

namespace kestro::render {

namespace {

// One set of options serves both subcommands: folder is filled by plan's --folder or by chart's
// FOLDER, and the other fields are used by only one step.
struct SweepOptions {
    std::string project;
    std::string folder;
    std::string diameters, lengths;
    std::string chart;
    bool quiet = false;
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// values[0] holds the diameters and values[1] the lengths. An option not given stays an empty
// list, so a sweep can vary one quantity or both.
int RunPlan(const SweepOptions& o, const std::string& where)
{
    std::vector<double> values[2];
    const std::pair<const std::string*, const char*> options[2] = {{&o.diameters, "--od"}, {&o.lengths, "--length"}};
    for (int i = 0; i < 2; ++i) {
        if (options[i].first->empty())
            continue;
        // The option's name goes along so that a parse error can say which option was wrong.
        const SweepValues parsed = ParseSweepValues(Q(*options[i].first), QString::fromLatin1(options[i].second));
        if (!parsed.error.isEmpty()) {
            std::cerr << where << ": " << parsed.error.toStdString() << '\n';
            return kExitUsage;
        }
        values[i] = parsed.values;
    }
    // When both lists are empty, PlanSweep's empty plan is reported as a command-line problem.
    const std::vector<SweepVariant> plan = PlanSweep(values[0], values[1]);
    if (plan.empty()) {
        std::cerr << where << ": name the values to sweep: --od, --length or both\n";
        return kExitUsage;
    }
    // The variant count is checked before any project is written, so a sweep that is too large
    // leaves the folder untouched.
    if (static_cast<int>(plan.size()) > kMaxSweepVariants) {
        std::cerr << where << ": " << plan.size() << " variants; a sweep takes at most " << kMaxSweepVariants << '\n';
        return kExitUsage;
    }
    const QString problem = WriteSweepVariants(Q(o.project), plan, Q(o.folder));
    if (!problem.isEmpty()) {
        std::cerr << where << ": " << problem.toStdString() << '\n';
        // A problem text starting with "--" names an option and so exits with kExitUsage; any
        // other problem exits with kExitSomeFailed.
        return problem.startsWith(QStringLiteral("--")) ? kExitUsage : kExitSomeFailed;
    }
    return kExitDone;
}

// Reads the statuses and results that the variants' runs left in the folder. It reports each
// variant that has no curves, then writes the CSV and then the chart.
int RunChart(const SweepOptions& o, const std::string& where)
{
    const std::optional<SweepResults> results = ReadSweepResults(Q(o.folder));
    if (!results) {
        std::cerr << where << ": " << o.folder << " holds no plan of a sweep\n";
        return kExitSomeFailed;
    }
    int drawn = 0, curves = 0;
    // A status is printed only when it is 0 or above; otherwise the message is printed on its own.
    for (const VariantResult& r : results->variants) {
        if (r.curves.empty())
            std::cerr << where << ": " << r.label.toStdString() << ": "
                      << (r.status >= 0 ? "status " + std::to_string(r.status) + ": " : std::string())
                      << r.message.toStdString() << '\n';
        // drawn counts the variants with at least one curve, while curves totals the curves over
        // all variants.
        drawn += r.curves.empty() ? 0 : 1;
        curves += static_cast<int>(r.curves.size());
    }
    const QString chart = Q(o.chart);
    // The CSV sits beside the chart with the same name: /sweep/chart.png gives /sweep/chart.csv.
    const QString csv = ChangeFileExt(chart, QStringLiteral(".csv"));
    // The CSV is written first; if it throws, the chart is not drawn and the exit is
    // kExitSomeFailed.
    try {
        WriteWholeFile(csv, SweepCsv(*results));
    } catch (const std::exception& e) {
        std::cerr << where << ": " << e.what() << '\n';
        return kExitSomeFailed;
    }
    const QString problem = WriteSweepChart(*results, chart);
    if (!problem.isEmpty()) {
        std::cerr << where << ": " << problem.toStdString() << '\n';
        return kExitSomeFailed;
    }
    if (!o.quiet)
        std::cout << "Chart: " << chart.toStdString() << " (" << curves << " curves of " << drawn << " of "
                  << results->variants.size() << " variants); values: " << csv.toStdString() << '\n';
    // The chart is written even when some variants have no curves, but the exit is kExitDone only
    // when every variant was drawn; a plan with no variants also counts as done.
    return drawn == static_cast<int>(results->variants.size()) ? kExitDone : kExitSomeFailed;
}

RenderAction AddSweepCommand(CLI::App& command, const RenderContext& context)
{
    auto options = std::make_shared<SweepOptions>();
    // Exactly one of plan and chart must be named, so the action below only has to tell the two
    // apart.
    command.require_subcommand(1);
    CLI::App* plan = command.add_subcommand("plan", "Write one project per variant into the sweep's folder");
    plan->add_option("PROJECT", options->project, "The base project data file (read, never written)")
        ->required()
        ->check(CLI::ExistingFile);
    plan->add_option("--folder", options->folder, "The sweep's folder")->required()->check(CLI::ExistingDirectory);
    plan->add_option("--od", options->diameters, "Outside diameters (in or mm): 24,30,36 or 24:36:6");
    plan->add_option("--length", options->lengths, "Total lengths (ft or m): 60,80 or 60:100:10");
    CLI::App* chart = command.add_subcommand("chart", "Draw the chart and write its CSV from the variants' results");
    chart->add_option("FOLDER", options->folder, "The sweep's folder")->required()->check(CLI::ExistingDirectory);
    chart->add_option("--chart", options->chart, "The chart's file: .png, .svg or .pdf; the CSV goes beside it")
        ->required();
    chart->add_flag("-q,--quiet", options->quiet, "Print nothing but the problems");
    command.footer("These are the steps of kestro sweep (see kestro sweep --help), which runs the variants between them.");
    // The action keeps the plan subcommand's pointer, which the command owns, and runs plan when
    // plan was parsed and chart otherwise.
    return [options, context, plan] {
        const std::string where = context.program + " sweep";
        return plan->parsed() ? RunPlan(*options, where) : RunChart(*options, where);
    };
}

const RenderCommandRegistration kSweep {
    {"sweep", "The steps of kestro sweep: the variants' projects, then the chart and its CSV", &AddSweepCommand}};

} // namespace

} // namespace kestro::render
