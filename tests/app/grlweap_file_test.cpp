// The GRLWEAP input file: fixed lines around the title, the pile's section,
// material and length and the resistance along the pile; nothing without
// results.

#include "EntryErrors.h"
#include "GrlweapFile.h"
#include "ProjectFiles.h"
#include "project_test_support.h"

#include <gtest/gtest.h>

#include <clocale>

namespace kestro {
namespace {

using namespace kestro::project_testing;

// Fills the first count result rows with depth j, unit skin friction 0.15 j and tip resistance
// 12.5 j. For j = 2 that gives depth 2, friction 0.30 and tip 25.0, which is the row "2.00E+0
// 3.00E-1 2.50E+1" in the expected text. The last depth, count - 1, becomes the pile length on the
// sixth line.
void SetResults(TProgramData& d, int count)
{
    d.ResultCount = count;
    for (int j = 0; j < count; ++j) {
        const auto at = static_cast<std::size_t>(j);
        d.ResultDepth[at] = j;
        d.ResultUnitSkinFriction[at] = 0.15L * j;
        d.ResultTipResistance[at] = 12.5L * j;
    }
}

// A steel pipe of OD 24 in and ID 23 in with three results. By hand:
// A = (24^2 - 23^2) x 0.7854 = 47 x 0.7854 = 36.91 in^2; modulus 29000 ksi;
// P = 24 x 3.1416 / 12 = 6.2832 ft; L = 2 ft, its quarters 0.5, 1, 1.5, 2.
TEST(GrlweapFile, SteelPipeInEnglishUnits)
{
    TProgramData d;
    d.Title = QStringLiteral("Pipe 24 in");
    d.OuterDiameter = 24;
    d.InnerDiameter = 23;
    d.ElasticModulus = 29000000;
    SetResults(d, 3);
    // Every quarter-point line ends with this run of zeros, so only its leading length differs.
    const char* tail = "      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\n";
    const QByteArray expected =
        Crlf("Pipe 24 in                                VER. 2000 1 0\n"
             "-100   0   1   0   1   0   0   0   0   3   0   0   0   0   0   0   0   0     0.000\n"
             "   32.1700   32.1700\n"
             "      0.00      0.00      0.00    0.0000    0.0000    0.0100      0.00\n"
             "   3600.00    207.00    0.0000    0.5000    3.0000         0\n"
             "  2.00E+00  3.69E+01  2.90E+04  4.92E+02  6.28E+00     4.000     1.000     0.010\n"
             "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\n"
             "     0.000     0.000       0.0    0.0000    0.0000     0.000     0.000     0.000\n"
             "    0.0000    0.0000    0.0000    0.0000\n"
             "    0.0000    0.0000    0.0000    0.0000\n"
             " 0.00E+0 0.00E+0 0.00E+0   0.100   0.600   0.200   0.150   2.000    6.56    1.00\n"
             " 1.00E+0 1.50E-1 1.25E+1   0.100   0.600   0.200   0.150   2.000    6.56    1.00\n"
             " 2.00E+0 3.00E-1 2.50E+1   0.100   0.600   0.200   0.150   2.000    6.56    1.00\n"
             "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\n"
             "  1.0000  1.0000  1.0000  1.0000  1.0000  0.0000  0.0000  0.0000  0.0000  0.0000\n");
    // With three results the length is 2, so the quarter lines carry 0.5, 1, 1.5 and 2, followed
    // by one closing line of zeros.
    const QByteArray quarters =
        Crlf((QByteArray("  5.00E-01") + tail + "  1.00E+00" + tail + "  1.50E+00" + tail + "  2.00E+00" +
              tail + "      0.00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000\n")
                 .constData());
    // Both sides are compared as std::string, so a failure prints the two texts rather than raw
    // byte arrays.
    EXPECT_EQ(FormatGrlweapFile(d).toStdString(), (expected + quarters).toStdString());
}

// Holds one pile section with its units, shape and dimensions, together with the middle of the
// sixth line it must produce.
struct SectionCase {
    const char* name;
    UnitSystem units;
    int pileType;
    bool circular;
    long double od, id, tipArea, perimeter, modulus;
    const char* line6; // area, modulus, specific weight, perimeter
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

// By hand. Precast square, English: A = NcTipArea 144 in^2 (not the
// leftover OD and ID), P = 48 in / 12 = 4 ft. Timber in SI: A = 300^2 x
// 0.7854 / 100 = 706.86 cm^2, P = 300 x 3.1416 / 1000 = 0.94248 m. Square in
// SI: 0.09 m^2 = 900 cm^2, 1200 mm = 1.2 m, concrete 23.56 kN/m^3. Steel
// pipe in SI: (610^2 - 590^2) x 0.7854 / 100 = 188.496 cm^2, P = 1.916 m.
// clang-format off
constexpr SectionCase kSections[] = {
    {"SteelPipeEnglish",     UnitSystem::English, 1, true,  24,  23,  0,     0,    29000000,  "3.69E+01  2.90E+04  4.92E+02  6.28E+00"},
    {"PrecastSquareEnglish", UnitSystem::English, 3, false, 24,  23,  144,   48,   4000000,   "1.44E+02  4.00E+03  1.50E+02  4.00E+00"},
    {"TimberEnglish",        UnitSystem::English, 2, true,  12,  0,   0,     0,    1600000,   "1.13E+02  1.60E+03  5.00E+01  3.14E+00"},
    {"TimberSi",             UnitSystem::SI,      2, true,  300, 0,   0,     0,    11000000,  "7.07E+02  1.10E+04  7.90E+00  9.42E-01"},
    {"PrecastSquareSi",      UnitSystem::SI,      3, false, 610, 500, 0.09L, 1200, 30000000,  "9.00E+02  3.00E+04  2.36E+01  1.20E+00"},
    {"SteelPipeSi",          UnitSystem::SI,      1, true,  610, 590, 0,     0,    200000000, "1.88E+02  2.00E+05  7.73E+01  1.92E+00"},
};
// clang-format on

class GrlweapSection : public ::testing::TestWithParam<SectionCase> { };

TEST_P(GrlweapSection, AreaModulusWeightAndPerimeter)
{
    const SectionCase& c = GetParam();
    TProgramData d;
    d.UnitSystem = c.units;
    d.PileType = c.pileType;
    d.Circular = c.circular;
    d.OuterDiameter = c.od;
    d.InnerDiameter = c.id;
    d.NcTipArea = c.tipArea;
    d.NcPerimeter = c.perimeter;
    d.ElasticModulus = c.modulus;
    // Two results give depths 0 and 1, so every case's sixth line starts with the length 1.00E+00.
    SetResults(d, 2);
    // Splitting on '\n' leaves the '\r' of each CRLF at the end of every line, so each expected
    // line below ends in '\r'.
    const QList<QByteArray> lines = FormatGrlweapFile(d).split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[5].toStdString(),
              "  1.00E+00  " + std::string(c.line6) + "     4.000     1.000     0.010\r");
    const bool english = c.units == UnitSystem::English;
    // The second-to-last field of the title line is 1 for English units and 0 for SI.
    EXPECT_EQ(lines[0].endsWith(english ? " 1 0\r" : " 0 0\r"), true);
    EXPECT_EQ(lines[2], english ? "   32.1700   32.1700\r" : "    9.8100    9.8100\r");
    // Index 10 is the first resistance line; its trailing soil constants differ between English
    // and SI.
    EXPECT_TRUE(lines[10].endsWith(english ? "   0.100   0.600   0.200   0.150   2.000    6.56    1.00\r"
                                           : "   2.540   5.000   0.160   0.500   1.000    1.50    1.00\r"));
}

// The name generator makes each instance's name its case name, so a failing section is named in
// the output.
INSTANTIATE_TEST_SUITE_P(Sections, GrlweapSection, ::testing::ValuesIn(kSections),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GrlweapFile, TitleFieldIsFortyBytesOfTheCodePage)
{
    struct Case {
        QString title;
        QByteArray field;
    };
    // Fifty characters, so the first case checks that the field is cut to 40.
    const QByteArray fifty = "12345678901234567890123456789012345678901234567890";
    for (const Case& c : {
             // Covers cutting, padding with blanks, an empty title, characters the code page
             // holds, and one it lacks. In the last case, 38 'a', then "?" for the missing
             // character and a blank for '\r' fill the 40 bytes, so "zz" falls off.
             Case {QString::fromLatin1(fifty), fifty.left(40)},
             Case {QStringLiteral("Ten chars."), "Ten chars." + QByteArray(30, ' ')},
             Case {QString(), QByteArray(40, ' ')},
             // One byte each in the code page: "ä" is 0xE4, "€" 0x80.
             Case {QStringLiteral("Pf\u00e4hle \u20ac") + QString(40, u'x'),
                   "Pf\xe4hle \x80" + QByteArray(32, 'x')},
             // A character the code page lacks is one "?"; a line break a blank.
             Case {QString(38, u'a') + QStringLiteral("\u4e2d\r") + QStringLiteral("zz"),
                   QByteArray(38, 'a') + "? "},
         }) {
        EXPECT_EQ(GrlweapTitleField(c.title).toStdString(), c.field.toStdString());
    }
}

class GrlweapProject : public ProjectFixture { };

// The file has 10 fixed lines, one line per result, two lines of 1.0000 and five quarter lines, so
// 10 + 60 + 2 + 5 = 77. The first test's three results give 20 lines the same way.
TEST_F(GrlweapProject, SixtyResultsGiveSeventySevenLines)
{
    project_.SetDataFileName(PathOf("pile.ks6d"));
    SetResults(project_.Data(), 60);
    ASSERT_TRUE(project_.WriteGrlweapFile());
    // The .gwi name is taken from the data file's name with its extension replaced.
    EXPECT_EQ(project_.Data().GwiFileName, PathOf("pile.gwi"));
    const QByteArray text = ReadBytes(PathOf("pile.gwi"));
    ASSERT_TRUE(text.endsWith("\r\n"));
    // Chopping the final CRLF keeps split from adding an empty last element, so the count is
    // exact.
    const QList<QByteArray> lines = text.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 77);
    EXPECT_TRUE(lines[10].startsWith(" 0.00E+0 0.00E+0 0.00E+0 ")); // line 11
    // Row 59 gives 0.15 x 59 = 8.85 and 12.5 x 59 = 737.5, printed as 7.38E+2.
    EXPECT_TRUE(lines[69].startsWith(" 5.90E+1 8.85E+0 7.38E+2 ")); // line 70: 59, 8.85, 737.5
    EXPECT_TRUE(lines[70].startsWith("  1.0000")); // line 71
    EXPECT_TRUE(lines[76].startsWith("      0.00")); // line 77
}

// With no results the write reports false, creates no file and sets no .gwi name.
TEST_F(GrlweapProject, NoResultsNoFile)
{
    project_.SetDataFileName(PathOf("pile.ks6d"));
    EXPECT_FALSE(project_.WriteGrlweapFile());
    EXPECT_FALSE(QFile::exists(PathOf("pile.gwi")));
    EXPECT_TRUE(project_.Data().GwiFileName.isEmpty());
}

TEST_F(GrlweapProject, AFailedWriteRaisesAndKeepsTheName)
{
    project_.SetDataFileName(PathOf("pile.ks6d"));
    SetResults(project_.Data(), 2);
    // The injected writer throws before writing anything, so the exception reaches
    // WriteGrlweapFile's caller.
    project_.SetFileWriter([](const QString& path, QIODevice&, const QByteArray&) -> qint64 {
        throw EInOutError(QStringLiteral("Cannot write file \"%1\".").arg(path));
    });
    EXPECT_THROW(project_.WriteGrlweapFile(), EInOutError);
    // After the failed write the .gwi name is still empty.
    EXPECT_TRUE(project_.Data().GwiFileName.isEmpty());
}

TEST(GrlweapFile, SameBytesWhateverTheLocale)
{
    TProgramData d;
    // An outer diameter of 24.5 puts fractional digits into the output, so a decimal comma would
    // show.
    d.OuterDiameter = 24.5L;
    d.ElasticModulus = 29000000;
    SetResults(d, 4);
    const QByteArray inC = FormatGrlweapFile(d);
    // The locale name is copied, since the pointer setlocale returns may be overwritten by the
    // next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    const QByteArray inGerman = FormatGrlweapFile(d);
    // The earlier locale is restored before the checks, so later tests in the process run under
    // it.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(inGerman, inC);
    EXPECT_FALSE(inC.contains(','));
}

} // namespace
} // namespace kestro
