// Graphs saved as pictures: the pixel size from inches and pixels per inch,
// the four file formats, a size that cannot be made, and a file that cannot
// be written. The pictures are read back and checked by their headers: a
// 6 x 4 in picture at 72 ppi is 432 x 288 pixels, and 72 ppi is 2835 dots per
// metre (72 / 0.0254 = 2834.6).

#include "GraphPicture.h"
#include "GraphPlot.h"
#include "graph_fonts_support.h"
#include "graph_image_support.h"
#include "qt_gtest_printers.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace kestro {
namespace {

// One row of the size table: a picture size in inches and pixels per inch, with the pixel size
// PicturePixels must return, or nullopt where no picture may be made.
struct SizeCase {
    const char* name;
    long double widthIn, heightIn;
    int ppi;
    std::optional<QSize> pixels;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class PicturePixelsTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PicturePixelsTest, RoundsEachSideAndRefusesWhatCannotBeMade)
{
    const SizeCase& c = GetParam();
    // The Rounded case expects 2.005 × 100 = 200.5 to become 201 and 2.004 × 100 = 200.4 to become
    // 200. LargestSide accepts 32767 pixels, while SideTooLong refuses 32768.
    EXPECT_EQ(PicturePixels({c.widthIn, c.heightIn, c.ppi}), c.pixels);
}

// An infinite width for the NotFinite case, which must be refused rather than converted to pixels.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
// The lambda names each instantiated test after its case's name field, so failures read as
// Sizes/PicturePixelsTest.Huge and so on.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PicturePixelsTest,
    ::testing::Values(
        //       name              width     height   ppi    pixels
        SizeCase {"Default",        6.0L,     4.0L,    72,   QSize(432, 288)},
        SizeCase {"Smallest",       2.0L,     2.0L,    10,   QSize(20, 20)},
        SizeCase {"Rounded",        2.005L,   2.004L,  100,  QSize(201, 200)},
        SizeCase {"LargestSide",    327.67L,  2.0L,    100,  QSize(32767, 200)},
        SizeCase {"SideTooLong",    327.68L,  2.0L,    100,  std::nullopt},
        // 200,000 pixels a side: in 32-bit integers the area would wrap round.
        SizeCase {"Huge",           2000.0L,  2000.0L, 100,  std::nullopt},
        SizeCase {"NotFinite",      kInf,     4.0L,    72,   std::nullopt},
        SizeCase {"NoPixels",       0.001L,   4.0L,    72,   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test saves the depth graph into its own temporary folder, which QTemporaryDir removes when
// the fixture is destroyed.
class GraphPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Setup stops the test if the fonts cannot be set up or the temporary folder could not be
        // made.
        ASSERT_TRUE(testing::UseLiberationFonts());
        ASSERT_TRUE(folder_.isValid());
        testing::FillDepthGraph(graph_);
    }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // An empty TPictureSize takes the defaults, which these tests expect to give 6 × 4 in at 72
    // ppi, that is 432 × 288 pixels.
    TPictureResult Save(const QString& name, PictureFormat format, const TPictureSize& size = {})
    {
        return SaveGraphPicture(Path(name), format, graph_, TGraphView(graph_), size);
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        // A missing or unreadable file reads as an empty array, so the checks fail on content
        // instead of erroring.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    TGraphPlot graph_;
};

TEST_F(GraphPictureTest, BitmapsCarryTheirSizeAndResolution)
{
    constexpr int kDotsPerMetreAt72 = 2835;
    // One loop checks both bitmap formats; the file name is streamed into every failure to tell
    // them apart.
    for (const auto& [name, format] : {std::pair {"g.bmp", PictureFormat::Bmp}, {"g.png", PictureFormat::Png}}) {
        ASSERT_EQ(Save(QString::fromLatin1(name), format).Outcome, PictureOutcome::Saved) << name;
        const QImage image(Path(QString::fromLatin1(name)));
        EXPECT_EQ(image.size(), QSize(432, 288)) << name;
        EXPECT_EQ(image.dotsPerMeterX(), kDotsPerMetreAt72) << name;
        EXPECT_EQ(image.dotsPerMeterY(), kDotsPerMetreAt72) << name;
    }
    // The files must start with the BMP and PNG signatures, not merely load through QImage.
    EXPECT_TRUE(Read(QStringLiteral("g.bmp")).startsWith("BM"));
    EXPECT_TRUE(Read(QStringLiteral("g.png")).startsWith("\x89PNG\r\n"));
}

TEST_F(GraphPictureTest, TheSvgParsesAndSpansThePicturesPixels)
{
    ASSERT_EQ(Save(QStringLiteral("g.svg"), PictureFormat::Svg).Outcome, PictureOutcome::Saved);
    QXmlStreamReader xml(Read(QStringLiteral("g.svg")));
    QString viewBox, title;
    int texts = 0;
    // Walks every start element, keeping the svg element's viewBox and the title text and counting
    // text elements.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg"))
            viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
        else if (xml.name() == QLatin1String("title"))
            title = xml.readElementText();
        else if (xml.name() == QLatin1String("text"))
            ++texts;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, QStringLiteral("0 0 432 288"));
    EXPECT_EQ(title, graph_.Caption);
    EXPECT_GT(texts, 10); // titles, tick labels and the legend's names
}

TEST_F(GraphPictureTest, ThePdfIsOnePageOfThePicturesSize)
{
    ASSERT_EQ(Save(QStringLiteral("g.pdf"), PictureFormat::Pdf).Outcome, PictureOutcome::Saved);
    const QByteArray pdf = Read(QStringLiteral("g.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1); // the page, not "/Type /Pages"
    // 6 x 4 in are 432 x 288 points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 432.000000 288.000000]"));
}

TEST_F(GraphPictureTest, APictureTooLargeIsRefusedAndTheFormerFileKept)
{
    // A file already at the target path, holding "former", shows whether a refused save truncates
    // or replaces it.
    QFile former(Path(QStringLiteral("g.bmp")));
    ASSERT_TRUE(former.open(QIODevice::WriteOnly));
    former.write("former");
    former.close();
    // 2000 in at 100 ppi is the Huge size above, 200000 pixels a side; every format, including the
    // vector ones, must refuse it.
    for (PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf})
        EXPECT_EQ(Save(QStringLiteral("g.bmp"), format, {2000.0L, 2000.0L, 100}).Outcome,
                  PictureOutcome::NotEnoughMemory);
    EXPECT_EQ(Read(QStringLiteral("g.bmp")), QByteArray("former"));
    EXPECT_EQ(kNotEnoughMemory, QStringLiteral("There is not enough memory to complete this task."));
}

TEST_F(GraphPictureTest, AFileThatCannotBeWrittenSaysWhy)
{
    // The subfolder does not exist in the temporary directory, so opening the file for writing
    // fails.
    const TPictureResult result = Save(QStringLiteral("missing-folder/g.png"), PictureFormat::Png);
    EXPECT_EQ(result.Outcome, PictureOutcome::NotWritten);
    EXPECT_FALSE(result.Problem.isEmpty());
}

TEST(PictureFormatTest, NamesAndExtensions)
{
    // Lookup ignores case: "PNG" and "svg" are both found, while an unsupported "gif" gives
    // nullopt.
    EXPECT_EQ(PictureFormatNamed(u"PNG"), PictureFormat::Png);
    EXPECT_EQ(PictureFormatNamed(u"svg"), PictureFormat::Svg);
    EXPECT_EQ(PictureFormatNamed(u"gif"), std::nullopt);
    // Each format's extension must name that same format again.
    for (PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf})
        EXPECT_EQ(PictureFormatNamed(PictureExtension(format)), format);
}

} // namespace
} // namespace kestro
