#pragma once
// Graphs and pictures of graphs for the drawing tests: a small depth graph,
// a graph drawn into an image of a given size and resolution, and the
// comparison of two images within a tolerance (anti-aliased text differs
// slightly between font renderer versions).

#include <QImage>
#include <QSize>
#include <string>

namespace kestro {
class TGraphPlot;
}

namespace kestro::testing {

// A depth graph in SI units ("Tip Resistance vs Depth", x in kN, depth in m)
// of three curves (FHWA, USACE, API) of 12 points: x from 0.3 to 86.1 and
// depths 0 to 55, so its full ranges are 0..90 and 0..60. No markers.
void FillDepthGraph(TGraphPlot& graph);

// The graph drawn as a picture (legend box, printer patterns) at its full
// ranges into a white RGB image whose dots per metre say `ppi`.
QImage DrawPicture(const TGraphPlot& graph, QSize size, int ppi);

struct PictureTolerance {
    int channel; // a pixel differs when a channel differs by more than this
    double share; // the share of differing pixels a picture may have
};

// A quarter of the colour range on at most 0.5 % of the pixels.
inline constexpr PictureTolerance kPictureTolerance {64, 0.005};

struct ImageDifference {
    bool sameSize = false;
    long long pixels = 0; // all pixels
    long long differing = 0; // pixels beyond the channel tolerance
    int largest = 0; // the largest channel difference

    bool Within(const PictureTolerance& tolerance) const;
    std::string Describe() const;
};

ImageDifference CompareImages(const QImage& actual, const QImage& expected,
                              int channelTolerance = kPictureTolerance.channel);

} // namespace kestro::testing
