/*
 * Saves a graph as a picture through PaintGraph in picture mode. Bitmaps are drawn into a QImage
 * first, while SVG and PDF are drawn straight into a QSaveFile. SaveGraphPicture checks the size,
 * allocates any bitmap, opens the save file, writes, then commits, so a failure before the commit
 * leaves a former file untouched.
 */
#include "GraphPicture.h"

#include "GraphPainter.h"
#include "GraphPlot.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

namespace kestro {

namespace {

constexpr double kMetresPerInch = 0.0254;

struct FormatName {
    PictureFormat format;
    const char* extension;
};
constexpr FormatName kFormatNames[] = {
    {PictureFormat::Bmp, "bmp"},
    {PictureFormat::Png, "png"},
    {PictureFormat::Svg, "svg"},
    {PictureFormat::Pdf, "pdf"},
};

// A vector drawing addressed in pixels of `ppi`: the SVG's view box spans the
// picture's pixels and its size in millimetres follows from the resolution.
void DrawSvg(QIODevice& device, const TGraphPlot& graph, const TGraphView& view, QSize pixels, int ppi)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    // The size and the view box are both the pixel size, so one SVG unit is one drawing pixel and
    // PaintGraph's coordinates need no scaling.
    svg.setSize(pixels);
    svg.setViewBox(QRect(QPoint(0, 0), pixels));
    svg.setResolution(ppi);
    svg.setTitle(graph.Caption);
    svg.setDescription(QStringLiteral("KESTRO graph"));
    QPainter painter(&svg);
    PaintGraph(painter, QRect(QPoint(0, 0), pixels), ppi, graph, view, GraphMedium::Picture);
}

// One page of the picture's size in inches, without margins, drawn at `ppi`.
void DrawPdf(QIODevice& device, const TGraphPlot& graph, const TGraphView& view, const TPictureSize& size)
{
    QPdfWriter pdf(&device);
    pdf.setResolution(size.Ppi);
    pdf.setTitle(graph.Caption);
    pdf.setCreator(QStringLiteral("KESTRO"));
    // ExactMatch keeps the custom size instead of letting it snap to a nearby standard page size.
    pdf.setPageSize(QPageSize(QSizeF(static_cast<double>(size.WidthIn), static_cast<double>(size.HeightIn)),
                              QPageSize::Inch, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    // The page is read from the writer after its size and zero margins are set, in device pixels
    // at size.Ppi.
    PaintGraph(painter, QRect(0, 0, pdf.width(), pdf.height()), size.Ppi, graph, view, GraphMedium::Picture);
}

} // namespace

std::optional<PictureFormat> PictureFormatNamed(QStringView name)
{
    for (const FormatName& f : kFormatNames)
        if (name.compare(QLatin1String(f.extension), Qt::CaseInsensitive) == 0)
            return f.format;
    return std::nullopt;
}

QString PictureExtension(PictureFormat format)
{
    for (const FormatName& f : kFormatNames)
        if (f.format == format)
            return QLatin1String(f.extension);
    return {};
}

QImage GraphImage(const TGraphPlot& graph, const TGraphView& view, QSize pixels, int ppi)
{
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // At 300 ppi this is 300 / 0.0254 = 11811.02, stored as 11811 dots per metre, so the file
    // records the resolution.
    const auto dotsPerMetre = static_cast<int>(std::lround(ppi / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The image is filled white here because PaintGraph leaves the page untouched when the layout
    // is not drawable.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintGraph(painter, image.rect(), ppi, graph, view, GraphMedium::Picture);
    return image;
}

TPictureResult SaveGraphPicture(const QString& path, PictureFormat format, const TGraphPlot& graph,
                                const TGraphView& view, const TPictureSize& size)
{
    const std::optional<QSize> pixels = PicturePixels(size);
    // A size with no pixel dimensions, or a resolution below 1, gets the same outcome as a failed
    // allocation.
    if (!pixels || size.Ppi < 1)
        return {PictureOutcome::NotEnoughMemory, {}};

    // The bitmap is made before the file is opened, so a size that cannot be
    // allocated never touches a former file.
    QImage image;
    if (format == PictureFormat::Bmp || format == PictureFormat::Png) {
        image = GraphImage(graph, view, *pixels, size.Ppi);
        if (image.isNull())
            return {PictureOutcome::NotEnoughMemory, {}};
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {PictureOutcome::NotWritten, file.errorString()};
    switch (format) {
    case PictureFormat::Bmp:
    case PictureFormat::Png:
        if (!image.save(&file, format == PictureFormat::Bmp ? "BMP" : "PNG")) {
            // Discards the partial temporary file, so the former file stays as it was.
            file.cancelWriting();
            return {PictureOutcome::NotWritten, file.errorString()};
        }
        break;
    case PictureFormat::Svg:
        DrawSvg(file, graph, view, *pixels, size.Ppi);
        break;
    case PictureFormat::Pdf:
        DrawPdf(file, graph, view, size);
        break;
    }
    // SVG and PDF drawing report no failure themselves; a write error there shows only as a failed
    // commit.
    if (!file.commit())
        return {PictureOutcome::NotWritten, file.errorString()};
    return {};
}

} // namespace kestro
