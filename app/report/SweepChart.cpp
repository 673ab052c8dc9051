/*
 * Turns sweep results into one graph of capacity against penetration and saves it as a picture.
 * BuildSweepChart fills a TGraphPlot with one curve per variant and method. WriteSweepChart checks
 * the extension with SweepChartFormat, builds the chart, places the legend, and passes it to
 * SaveGraphPicture at a fixed page size, turning the outcome into a message.
 */
#include "SweepChart.h"

#include "GraphPicture.h"
#include "GraphPlot.h"

#include <QFileInfo>

namespace kestro {

namespace {

// The chart's page: 10 x 7.5 in at 150 pixels per inch (SVG and PDF keep
// their vectors; the PNG has 1500 x 1125 pixels).
constexpr TPictureSize kChartSize {10.0L, 7.5L, 150};

} // namespace

void BuildSweepChart(const SweepResults& results, TGraphPlot& chart)
{
    chart.Caption = QStringLiteral("Ultimate Capacity vs Penetration");
    chart.XCaption = QStringLiteral("Ultimate Capacity");
    chart.XUnits = QStringLiteral("F1");
    chart.YCaption = QStringLiteral("Penetration");
    chart.YUnits = QStringLiteral("L2");
    chart.XOnTop = true;
    chart.SetUnits(results.english ? UnitSystem::English : UnitSystem::SI);
    // The curves are counted first so SetCurveCount is called once. They are then filled by a
    // running index, variants outer and methods inner.
    int count = 0;
    for (const VariantResult& r : results.variants)
        count += static_cast<int>(r.curves.size());
    chart.SetCurveCount(count);
    int i = 0;
    for (const VariantResult& r : results.variants)
        for (const MethodCurve& curve : r.curves) {
            TLine& line = chart.Curve(i++);
            line.Name = r.label + QStringLiteral(": ") + curve.method;
            // The points are cleared before filling, so each curve holds only this sweep's points.
            line.Points.clear();
            for (const CapacityPoint& p : curve.points)
                line.Points.push_back({p.capacity, p.penetration});
        }
    // For example, 5 variants with 5 methods each make 25 curves, which is more than 24, so the
    // chart has no legend.
    chart.ShowLegend = count <= kMostLegendCurves;
    chart.Markers = 5;
}

QString SweepChartFormat(const QString& path)
{
    const auto format = PictureFormatNamed(QFileInfo(path).suffix());
    // BMP is refused even though it is a known picture format. For any accepted name, the format's
    // own extension is returned.
    return format && *format != PictureFormat::Bmp ? PictureExtension(*format) : QString();
}

QString WriteSweepChart(const SweepResults& results, const QString& path)
{
    const QString format = SweepChartFormat(path);
    if (format.isEmpty())
        return QStringLiteral("%1: the chart is written as .png, .svg or .pdf").arg(path);
    TGraphPlot chart;
    BuildSweepChart(results, chart);
    // Capacity grows with penetration, so the curves leave the top right
    // corner free: the legend goes there.
    TGraphView view(chart);
    view.LegendPlace = QPointF(1.0, 0.02);
    const TPictureResult saved = SaveGraphPicture(path, *PictureFormatNamed(format), chart, view, kChartSize);
    // Only these two outcomes give a message; any other outcome returns an empty text.
    if (saved.Outcome == PictureOutcome::NotWritten)
        return QStringLiteral("%1 cannot be written: %2").arg(path, saved.Problem);
    if (saved.Outcome == PictureOutcome::NotEnoughMemory)
        return path + QStringLiteral(": ") + kNotEnoughMemory;
    return {};
}

} // namespace kestro
