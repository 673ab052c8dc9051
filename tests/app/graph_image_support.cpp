/*
 * Builds a sample depth graph, draws a graph into an image in memory, and compares two images
 * pixel by pixel. FillDepthGraph fills a TGraphPlot, and DrawPicture paints it through PaintGraph
 * onto a white RGB32 image that carries the given resolution. CompareImages measures two images
 * into an ImageDifference. Within then judges that result against a PictureTolerance, and Describe
 * reports it.
 */
#include "graph_image_support.h"

#include "GraphPainter.h"
#include "GraphPlot.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace kestro::testing {

void FillDepthGraph(TGraphPlot& graph)
{
    graph.Caption = QStringLiteral("Tip Resistance vs Depth");
    graph.XCaption = QStringLiteral("Tip Resistance ");
    graph.XUnits = QStringLiteral("F1");
    graph.YCaption = QStringLiteral("Depth");
    graph.YUnits = QStringLiteral("L2");
    graph.SetUnits(UnitSystem::SI);
    graph.Markers = 0;
    graph.SetCurveCount(3);
    graph.SetPointCount(12);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 12; ++j)
            graph.Point(i, j) = {0.3L + (i + 1) * j * 2.6L, 5.0L * j};
    graph.DefaultLineNames = {QStringLiteral("FHWA"), QStringLiteral("USACE"), QStringLiteral("API")};
}

QImage DrawPicture(const TGraphPlot& graph, QSize size, int ppi)
{
    constexpr double kMetresPerInch = 0.0254;
    QImage image(size, QImage::Format_RGB32);
    // The result is rounded to whole dots per metre; 72 ppi gives 72 / 0.0254 = 2834.6, stored as
    // 2835.
    const auto dotsPerMetre = static_cast<int>(std::lround(ppi / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraph(painter, image.rect(), ppi, graph, TGraphView(graph), GraphMedium::Picture);
    return image;
}

bool ImageDifference::Within(const PictureTolerance& tolerance) const
{
    // The allowance is the share times all pixels, truncated: 0.005 of 432 × 288 = 124416 pixels
    // allows 622 differing pixels. Images of different sizes never pass.
    return sameSize && differing <= static_cast<long long>(tolerance.share * static_cast<double>(pixels));
}

std::string ImageDifference::Describe() const
{
    std::ostringstream text;
    if (!sameSize)
        text << "the pictures differ in size";
    else
        text << differing << " of " << pixels << " pixels differ (largest channel difference " << largest
             << ")";
    return text.str();
}

ImageDifference CompareImages(const QImage& actual, const QImage& expected, int channelTolerance)
{
    ImageDifference d;
    d.sameSize = actual.size() == expected.size();
    if (!d.sameSize)
        return d;
    // Converting both images to RGB32 lets each scan line be read as QRgb words whatever the
    // source format; only red, green and blue are compared below.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    d.pixels = static_cast<long long>(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* re = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // A pixel's difference is its largest channel gap; for example, (10,200,30) against
            // (12,150,30) gives 50, which stays within a channel tolerance of 64.
            const int diff =
                std::max({std::abs(qRed(ra[x]) - qRed(re[x])), std::abs(qGreen(ra[x]) - qGreen(re[x])),
                          std::abs(qBlue(ra[x]) - qBlue(re[x]))});
            d.largest = std::max(d.largest, diff);
            if (diff > channelTolerance)
                ++d.differing;
        }
    }
    return d;
}

} // namespace kestro::testing
