/*
 * Reads back a finished sweep from its folder and turns it into a CSV. The plan and the run
 * statuses decide each variant's outcome. Only a variant whose run reported status 0 has its
 * project and plot data file loaded into a fresh TProject, whose Total Capacity curves become its
 * method curves. SweepCsv then writes one line per curve point, or one line for each variant left
 * out.
 */
#include "SweepResults.h"

#include "Project.h"
#include "ResultsLoader.h"

#include <QDir>
#include <QFileInfo>

namespace kestro {

namespace {

// Loads the variant's project and the plot file of the same name with ".ks6p". Curves are appended
// only after both loads succeed. The result is the reason the variant is left out, or empty on
// success.
QString ReadCurves(const QString& projectFile, std::vector<MethodCurve>& curves)
{
    TProject project;
    const QString plotFile = ChangeFileExt(projectFile, QStringLiteral(".ks6p"));
    // An absent or empty plot file is refused before any load is tried.
    if (!QFileInfo(plotFile).isFile() || QFileInfo(plotFile).size() == 0)
        return QStringLiteral("its run wrote no plot data file; left out of the chart");
    if (!project.LoadFromFile(projectFile, ProjectLayout::Current) || !LoadResults(project, plotFile, false))
        return QStringLiteral("its plot data file cannot be read whole; left out of the chart");
    const TGraphPlot& total = project.Graphs().pltTotal;
    for (int i = 0; i < total.CurveCount(); ++i) {
        MethodCurve curve;
        curve.method = total.DisplayName(total.Curve(i));
        for (const TFloatPoint& p : total.Curve(i).Points)
            curve.points.push_back({static_cast<double>(p.y), static_cast<double>(p.x)});
        curves.push_back(std::move(curve));
    }
    return {};
}

// Quotes a field only when it holds a comma or a double quote, doubling the inner quotes: a,b
// becomes "a,b" and say "x" becomes "say ""x""".
QString CsvField(QString text)
{
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

// An empty field when the variant keeps the base project's value; otherwise up to 10 significant
// digits, so 24.0 gives "24".
QString Optional(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'g', 10) : QString();
}

} // namespace

std::optional<SweepResults> ReadSweepResults(const QString& folder)
{
    SweepResults results;
    const auto plan = ReadSweepPlan(folder, &results.english);
    if (!plan)
        return std::nullopt;
    // The statuses are keyed by variant number; a number with no entry is taken as a run that did
    // not finish.
    const std::map<int, SweepRun> runs = ReadSweepStatuses(folder);
    for (const SweepVariant& variant : *plan) {
        VariantResult r;
        r.variant = variant;
        r.label = VariantLabel(variant, results.english);
        const auto run = runs.find(variant.number);
        if (run == runs.end()) {
            r.message = QStringLiteral("its run did not finish; left out of the chart");
        } else {
            r.status = run->second.status;
            // A non-zero status keeps the variant out, with the engine's own message or a stock
            // one when it gave none.
            if (r.status != 0)
                r.message = (run->second.message.isEmpty() ? QStringLiteral("the engine refused it")
                                                           : run->second.message)
                    + QStringLiteral("; left out of the chart");
            else
                r.message = ReadCurves(QDir(folder).filePath(variant.fileName), r.curves);
        }
        // Keeps the rule that a variant carries curves only while its message is empty.
        if (!r.message.isEmpty())
            r.curves.clear();
        results.variants.push_back(std::move(r));
    }
    return results;
}

QByteArray SweepCsv(const SweepResults& results)
{
    // The header's units follow the project's system: in, ft and kip, or mm, m and kN.
    const bool e = results.english;
    QString csv = QStringLiteral("variant,outside diameter (%1),total length (%2),status,method,"
                                 "penetration (%2),ultimate capacity (%3),note\n")
                      .arg(e ? "in" : "mm", e ? "ft" : "m", e ? "kip" : "kN");
    for (const VariantResult& r : results.variants) {
        // The first four fields are shared by every line of the variant. A status of -1 (not
        // finished) leaves the status field empty; variant 3 with only OD 30 and status 0 gives
        // "3,30,,0,".
        const QString head = QStringLiteral("%1,%2,%3,%4,")
                                 .arg(r.variant.number)
                                 .arg(Optional(r.variant.outerDiameter), Optional(r.variant.totalLength),
                                      r.status < 0 ? QString() : QString::number(r.status));
        if (r.curves.empty()) {
            // Empty method, penetration and capacity fields, then the reason as the note.
            csv += head + QStringLiteral(",,,") + CsvField(r.message) + QLatin1Char('\n');
            continue;
        }
        // One line per point of each method, with penetration to 2 decimals, capacity to 1 and an
        // empty note.
        for (const MethodCurve& curve : r.curves)
            for (const CapacityPoint& p : curve.points)
                csv += head + CsvField(curve.method) + QLatin1Char(',') + QString::number(p.penetration, 'f', 2)
                    + QLatin1Char(',') + QString::number(p.capacity, 'f', 1) + QStringLiteral(",\n");
    }
    return csv.toUtf8();
}

} // namespace kestro
