// The ten result graphs of a golden project, read from its plot data file by
// the results loader and drawn as pictures (the legend in a box, the
// printer's layer patterns, the soil-layer strip of the depth graphs shown)
// into images of 640 x 480 pixels at 96 pixels per inch, compared with the
// PNG files kept in tests/data/golden-graphs. The image's dots per metre are
// set and the painter is given 96 ppi, so the screen's resolution never
// enters; the fonts are the Liberation files.
//
// The pictures were looked at one by one when they were made: titles and
// units, curve names, the layer bands against the layer table of the project
// (sand 0-12 ft, clay 12-30 ft, sand 30-60 ft, the last cut off at the
// plot's 50 ft), and the axis ranges against
// the largest values of the plot data file (FullRangesFollowThePlotFile).
//
// Anti-aliased text may differ slightly between FreeType versions: a
// picture passes when at most 0.5 % of its pixels differ by more than a
// quarter of the colour range in a channel. To accept deliberate changes,
// run with KESTRO_UPDATE_GOLDEN=1 and look at the new pictures (and at the
// ".actual.png" files a failure leaves in the build folder) before
// committing them.

#include "GraphPainter.h"
#include "ProjectGraphs.h"
#include "ResultsLoader.h"
#include "graph_fonts_support.h"
#include "graph_image_support.h"
#include "qt_gtest_printers.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>

namespace kestro {
namespace {

const QString kProject = QStringLiteral("three-methods-tapered-timber-english");
const QSize kPictureSize(640, 480);
constexpr int kPpi = 96;

// The graph names, in the order of ProjectGraphs::Results().
const char* const kGraphNames[] = {"pltUSkin",   "pltSkin",  "pltTip", "pltTotal",    "pltLoad",
                                   "pltCombine", "pltAxial", "PltQw",  "pltTZcurves", "PltExtraTZ"};

QString GoldenFolder() { return QStringLiteral(KESTRO_TEST_DATA "/golden-graphs"); }
QString ProjectFile(const QString& extension)
{
    return QStringLiteral(KESTRO_TEST_DATA "/golden/") + kProject + extension;
}

class GoldenGraphs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing::UseLiberationFonts());
        ASSERT_TRUE(project_.LoadFromFile(ProjectFile(QStringLiteral(".ks6d")), ProjectLayout::Current));
        ASSERT_TRUE(LoadResults(project_, ProjectFile(QStringLiteral(".ks6p")), false));
    }

    TProject project_;
};

TEST_F(GoldenGraphs, FullRangesFollowThePlotFile)
{
    // Worked by hand from the largest values of the four capacity blocks of
    // the plot data file: depth 45.00 ft (width 45, mantissa 4.5: steps of
    // 10), accumulated skin friction 169.9 kips (mantissa 1.699, below 3:
    // steps of 10, so 170), total capacity 207.5 kips (210).
    ProjectGraphs& g = project_.Graphs();
    EXPECT_EQ(TGraphView(g.pltSkin).Full, (TAxisRanges {{0.0, 170.0}, {0.0, 50.0}}));
    EXPECT_EQ(TGraphView(g.pltTotal).Full, (TAxisRanges {{0.0, 210.0}, {0.0, 50.0}}));
}

TEST_F(GoldenGraphs, PicturesMatchTheKeptOnes)
{
    const bool update = std::getenv("KESTRO_UPDATE_GOLDEN") != nullptr;
    const auto graphs = project_.Graphs().Results();
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        TGraphPlot& graph = *graphs[i];
        graph.ShowLayers = graph.BandCount() > 0;
        const QImage picture = testing::DrawPicture(graph, kPictureSize, kPpi);
        const QString name = kProject + u'-' + QLatin1String(kGraphNames[i]) + QStringLiteral(".png");
        const QString kept = QDir(GoldenFolder()).filePath(name);
        if (update) {
            QDir().mkpath(GoldenFolder());
            ASSERT_TRUE(picture.save(kept)) << kept.toStdString();
            continue;
        }
        const QImage expected(kept);
        ASSERT_FALSE(expected.isNull()) << "missing " << kept.toStdString();
        const testing::ImageDifference difference = testing::CompareImages(picture, expected);
        if (!difference.Within(testing::kPictureTolerance)) {
            picture.save(name + QStringLiteral(".actual.png"));
            ADD_FAILURE() << name.toStdString() << ": " << difference.Describe()
                          << "; the drawn picture is in the build folder as " << name.toStdString()
                          << ".actual.png";
        }
    }
}

} // namespace
} // namespace kestro
