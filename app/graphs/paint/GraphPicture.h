#pragma once
// A graph saved as a picture file: the same drawing as on paper (the legend
// in a box, the printer's layer patterns) at the size and resolution the user
// asked for, as a bitmap (BMP, PNG), a vector drawing (SVG) or a one-page
// PDF. The graph window's Save To Disk and `kestro plot` both call it.

#include "GraphView.h"
#include "PictureSize.h"

#include <QImage>
#include <QString>
#include <QStringView>
#include <optional>

namespace kestro {

class TGraphPlot;

enum class PictureFormat { Bmp, Png, Svg, Pdf };

// The format named by a file extension or a command-line word ("bmp", "png",
// "svg", "pdf", any case); nothing for another name.
std::optional<PictureFormat> PictureFormatNamed(QStringView name);
// The file extension of a format, without the dot ("png").
QString PictureExtension(PictureFormat format);

enum class PictureOutcome {
    Saved,
    NotEnoughMemory, // the size cannot be drawn: kNotEnoughMemory tells the user
    NotWritten // the file could not be written; Problem says why
};

struct TPictureResult {
    PictureOutcome Outcome = PictureOutcome::Saved;
    QString Problem; // the file system's reason for NotWritten
};

// The graph drawn as a picture into a new image of `pixels` at `ppi` pixels
// per inch (its dots per metre set to match); a null image when it cannot be
// allocated.
QImage GraphImage(const TGraphPlot& graph, const TGraphView& view, QSize pixels, int ppi);

// Draws the graph as a picture of `size` into `path` in `format`. The file is
// written whole or not at all: a former file of that name is replaced only
// once the new one is complete. A size beyond kMaxPictureSide pixels on a
// side, or a bitmap that cannot be allocated, gives NotEnoughMemory and
// leaves the file alone.
TPictureResult SaveGraphPicture(const QString& path, PictureFormat format, const TGraphPlot& graph,
                                const TGraphView& view, const TPictureSize& size);

} // namespace kestro
