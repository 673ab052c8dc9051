/*
 * Moves the CPT source-file name and layout between the project and the window, and turns a
 * reading of the file into the project's CPT points and graphs. Load clamps the counts and
 * remembers them in shown_, which Store uses to tell the user's edits from clamping. Plot reads
 * the file with Layout() and scales qc by StressFactor. It then reports which graphs were replaced
 * and which one to show.
 */
#include "CptDataModel.h"

#include "CptFile.h"
#include "EngineLimits.h"
#include "MessageLayer.h"
#include "Project.h"

#include <QFileInfo>
#include <algorithm>

namespace kestro {

namespace {

// A count the user changed marks the project changed when it differs from
// the project's; one only brought within the field's limits does not.
void StoreCount(TProject& project, int& target, int value, int shown)
{
    // E.g. the project holds 0 data lines and the window shows 2: left at 2, it is written without
    // the changed flag; typed as 5, it marks the project changed; typed back to the project's own
    // value, it does not.
    if (value != shown && value != target)
        project.SetChanged(true);
    target = value;
}

bool SamePoints(const std::vector<TFloatPoint>& a, const std::vector<TFloatPoint>& b)
{
    // The four-iterator form also returns false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TFloatPoint& p, const TFloatPoint& q) { return p.x == q.x && p.y == q.y; });
}

} // namespace

QString CptMissingFileMessage(const QString& name)
{
    return QStringLiteral("File ") + name + QStringLiteral(" does not exists");
}

void TCptDataModel::Load(const TProgramData& data)
{
    SourceFile = data.CptSourceFile;
    DataLines = std::clamp(data.CptDataLines, kCptMinDataLines, kMaxCptPoints);
    HeaderLines = std::clamp(data.CptHeaderLines, 0, kCptMaxHeaderLines);
    ColumnCount = std::clamp(data.CptColumnCount, kCptMinColumns, kCptMaxColumns);
    shown_ = {DataLines, HeaderLines, ColumnCount};
}

void TCptDataModel::Store(TProject& project) const
{
    TProgramData& d = project.Data();
    if (d.CptSourceFile != SourceFile) {
        d.CptSourceFile = SourceFile;
        project.SetChanged(true);
    }
    StoreCount(project, d.CptDataLines, DataLines, shown_.DataLines);
    StoreCount(project, d.CptHeaderLines, HeaderLines, shown_.HeaderLines);
    StoreCount(project, d.CptColumnCount, ColumnCount, shown_.ColumnCount);
}

CptPlotOutcome TCptDataModel::Plot(TProject& project, CptPlot plot) const
{
    if (!QFileInfo(SourceFile).isFile()) {
        ShowPlainMessage(CptMissingFileMessage(SourceFile));
        return {};
    }
    const CptSourceReading reading = ReadCptSourceFile(SourceFile, Layout());
    if (!reading.Opened) {
        // Nothing was read: the points held stay.
        ShowInformation(QString::fromLatin1(kCptReadErrorMessage));
        return {};
    }
    std::vector<TFloatPoint> points = reading.Points;
    for (TFloatPoint& p : points)
        p.x = StressFactor * p.x;
    // Compared after scaling, so the same file read with another Ua counts as new points.
    const bool newPoints = !SamePoints(points, project.CptPoints());
    if (newPoints)
        project.SetChanged(true);
    const UnitSystem units = project.Data().UnitSystem;
    // Set also after a partial reading: the points read before the failure replace the old ones.
    project.SetCptPoints(points);
    ProjectGraphs& graphs = project.Graphs();
    CptPlotOutcome outcome;
    outcome.Replaced.push_back(&graphs.MotionInput);
    if (plot != CptPlot::Qc) {
        ShowCptPlot(graphs.QcvsSPT, points, plot, units);
        outcome.Replaced.push_back(&graphs.QcvsSPT);
    } else if (newPoints && graphs.QcvsSPT.CurveCount() > 0) {
        // N or Su drawn from other points would be shown beside them.
        graphs.QcvsSPT.SetCurveCount(0);
        outcome.Replaced.push_back(&graphs.QcvsSPT);
    }
    // The graphs already replaced are still reported so their windows close, but Shown stays null.
    if (!reading.Complete) {
        ShowInformation(QString::fromLatin1(kCptReadErrorMessage));
        return outcome;
    }
    outcome.Shown = plot == CptPlot::Qc ? &graphs.MotionInput : &graphs.QcvsSPT;
    return outcome;
}

} // namespace kestro
