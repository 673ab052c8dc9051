#include "SweepChart.h"

#include "GraphPainter.h"
#include "GraphPlot.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace kestro {

namespace {

// The chart's page: 10 x 7.5 in, pictures at 150 pixels per inch (SVG at
// 96, the unit its readers take for a pixel).
constexpr double kWidthInch = 10.0;
constexpr double kHeightInch = 7.5;
constexpr int kImagePpi = 150;
constexpr int kSvgPpi = 96;

QSize PageAt(int ppi)
{
    return {static_cast<int>(kWidthInch * ppi), static_cast<int>(kHeightInch * ppi)};
}

void Paint(QPaintDevice& device, const TGraphPlot& chart, const QRect& page, int ppi)
{
    QPainter painter(&device);
    PaintGraph(painter, page, ppi, chart, TGraphView(chart), GraphMedium::Picture);
}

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
    int count = 0;
    for (const VariantResult& r : results.variants)
        count += static_cast<int>(r.curves.size());
    chart.SetCurveCount(count);
    int i = 0;
    for (const VariantResult& r : results.variants)
        for (const MethodCurve& curve : r.curves) {
            TLine& line = chart.Curve(i++);
            line.Name = r.label + QStringLiteral(": ") + curve.method;
            line.Points.clear();
            for (const CapacityPoint& p : curve.points)
                line.Points.push_back({p.capacity, p.penetration});
        }
    chart.ShowLegend = count <= kMostLegendCurves;
    chart.Markers = 5;
}

QString SweepChartFormat(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("svg") || suffix == QLatin1String("pdf")
        ? suffix
        : QString();
}

QString WriteSweepChart(const SweepResults& results, const QString& path)
{
    const QString format = SweepChartFormat(path);
    if (format.isEmpty())
        return QStringLiteral("%1: the chart is written as .png, .svg or .pdf").arg(path);
    TGraphPlot chart;
    BuildSweepChart(results, chart);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    if (format == QLatin1String("png")) {
        QImage image(PageAt(kImagePpi), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kImagePpi / 0.0254));
        image.setDotsPerMeterY(qRound(kImagePpi / 0.0254));
        Paint(image, chart, image.rect(), kImagePpi);
        if (!image.save(&file, "PNG"))
            return QStringLiteral("%1 cannot be written").arg(path);
    } else if (format == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(kSvgPpi);
        svg.setSize(PageAt(kSvgPpi));
        svg.setViewBox(QRect(QPoint(0, 0), PageAt(kSvgPpi)));
        svg.setTitle(chart.Caption);
        Paint(svg, chart, QRect(QPoint(0, 0), PageAt(kSvgPpi)), kSvgPpi);
    } else {
        QPdfWriter pdf(&file);
        pdf.setResolution(kImagePpi);
        pdf.setPageSize(QPageSize(QSizeF(kWidthInch, kHeightInch), QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(chart.Caption);
        Paint(pdf, chart, QRect(QPoint(0, 0), PageAt(kImagePpi)), kImagePpi);
    }
    if (!file.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    return {};
}

} // namespace kestro
