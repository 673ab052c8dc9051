// Design charts: the values of --od and --length, the plan of variants, a
// variant applied to a pile, the variants' projects written beside a base
// project that stays untouched, their results read back (a refused variant
// kept in the CSV and left out of the chart) and the chart in each format.

#include "ResultsLoader.h"
#include "SweepChart.h"
#include "SweepFolder.h"
#include "SweepResults.h"
#include "engine_library_support.h"
#include "project_test_support.h"

#include <QDir>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestro {
namespace {

using project_testing::ReadBytes;
using project_testing::RunThroughLibrary;
using project_testing::WriteBytes;

// ---- Option values -----------------------------------------------------------

struct ValuesCase {
    const char* name;
    const char* text;
    std::vector<double> values;
    // An empty text means the parse must succeed with an empty error. Any other text is compared
    // with the whole error, including the option name passed in below.
    const char* error; // empty: accepted
};

class SweepValuesTest : public ::testing::TestWithParam<ValuesCase> { };

// Each case is parsed as if given to --od, so every expected error begins with "--od: ".
TEST_P(SweepValuesTest, ParsedOrRefusedWithTheReason)
{
    const SweepValues parsed = ParseSweepValues(QString::fromLatin1(GetParam().text), QStringLiteral("--od"));
    EXPECT_EQ(parsed.error, QString::fromLatin1(GetParam().error));
    // The size check comes before the element loop, so a refused text must yield no values at all,
    // not the ones read before the bad item.
    ASSERT_EQ(parsed.values.size(), GetParam().values.size());
    // The 1e-12 tolerance lets "1:1.3:0.1" end on 1.3 after three added steps, with four values.
    // "60:95:10" stops at 90 because the next step, 100, passes the end.
    for (std::size_t i = 0; i < parsed.values.size(); ++i)
        EXPECT_NEAR(parsed.values[i], GetParam().values[i], 1e-12) << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SweepValuesTest, ::testing::Values(
    ValuesCase{"List",          "24,30,36",    {24, 30, 36},           ""},
    ValuesCase{"Range",         "60:100:10",   {60, 70, 80, 90, 100},  ""},
    ValuesCase{"RangeShortEnd", "60:95:10",    {60, 70, 80, 90},       ""},
    ValuesCase{"TenthSteps",    "1:1.3:0.1",   {1, 1.1, 1.2, 1.3},     ""},
    ValuesCase{"Mixed",         "18, 24:30:6", {18, 24, 30},           ""},
    ValuesCase{"OneValue",      "24",          {24},                   ""},
    ValuesCase{"Empty",         " ",           {},                     "--od: no values given"},
    ValuesCase{"NotANumber",    "24,3O",       {},                     "--od: \"3O\" is not a number"},
    ValuesCase{"EmptyItem",     "24,,30",      {},                     "--od: \"\" is not a number"},
    ValuesCase{"Comma",         "24,5",        {24, 5},                ""},
    ValuesCase{"Zero",          "0,24",        {},                     "--od: 0 is not above zero"},
    ValuesCase{"Negative",      "-24",         {},                     "--od: -24 is not above zero"},
    ValuesCase{"Infinite",      "inf",         {},                     "--od: \"inf\" is not a number"},
    ValuesCase{"ZeroStep",      "60:100:0",    {},                     "--od: 0 is not above zero"},
    ValuesCase{"Backwards",     "100:60:10",   {},                     "--od: the range \"100:60:10\" ends below its start"},
    ValuesCase{"TwoColons",     "60:100",      {},                     "--od: \"60:100\" is not a range FIRST:LAST:STEP"},
    ValuesCase{"Twice",         "24,30,24",    {},                     "--od: 24 is given twice"},
    ValuesCase{"TooMany",       "1:2000:1",    {},                     "--od: the range \"1:2000:1\" gives more than 1000 values"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- The plan -----------------------------------------------------------------

TEST(PlanSweep, DiametersOutsideLengthsInside)
{
    // Diameters form the outer loop and lengths the inner, so 2 x 3 gives six variants numbered
    // from 1, each with a four-digit file name.
    const std::vector<SweepVariant> plan = PlanSweep({24, 30}, {60, 70, 80});
    ASSERT_EQ(plan.size(), 6u);
    QStringList labels;
    for (const SweepVariant& v : plan)
        labels << QString::number(v.number) + " " + VariantLabel(v, true) + " " + v.fileName;
    EXPECT_EQ(labels, (QStringList{"1 OD 24 in, L 60 ft variant-0001.ks6d", "2 OD 24 in, L 70 ft variant-0002.ks6d",
                                   "3 OD 24 in, L 80 ft variant-0003.ks6d", "4 OD 30 in, L 60 ft variant-0004.ks6d",
                                   "5 OD 30 in, L 70 ft variant-0005.ks6d", "6 OD 30 in, L 80 ft variant-0006.ks6d"}));
    // With one list empty the label names only the swept dimension. With false the units are mm
    // and m; with true they are in and ft.
    EXPECT_EQ(VariantLabel(PlanSweep({610}, {}).front(), false), QStringLiteral("OD 610 mm"));
    EXPECT_EQ(VariantLabel(PlanSweep({}, {18.5}).front(), false), QStringLiteral("L 18.5 m"));
    // Two empty lists give no variants rather than one unchanged copy of the base.
    EXPECT_TRUE(PlanSweep({}, {}).empty());
}

// ---- A variant applied to a pile -------------------------------------------------

struct ApplyCase {
    const char* name;
    bool circular;
    // The base pile, set on the project before the variant is applied.
    double od, id, endSectionId, total, stickup, endSection; // the base pile
    // A nullopt leaves that dimension as the base has it.
    std::optional<double> newOd, newTotal; // the variant
    double expectOd, expectId, expectEndSectionId, expectTotal, expectEndSection;
    // Empty means ApplyVariant returns an empty string. Otherwise it is the returned error, and
    // the expected fields then equal the base ones, showing that a refusal changes nothing.
    const char* error;
};

class ApplyVariantTest : public ::testing::TestWithParam<ApplyCase> { };

// In PipeWall, OD 18 has ID 17 and end-section ID 16. A new OD of 24 shifts each inner diameter by
// the same +6, to 23 and 22, so the walls keep their thickness. An inner diameter of 0 (ClosedEnd)
// stays 0.
TEST_P(ApplyVariantTest, KeepsTheWallAndTheEndSection)
{
    const ApplyCase& c = GetParam();
    MessageRecorder messages;
    TProject project;
    TProgramData& d = project.Data();
    d.Circular = c.circular;
    d.OuterDiameter = c.od;
    d.InnerDiameter = c.id;
    d.EndSectionInnerDiameter = c.endSectionId;
    d.TotalLength = c.total;
    d.StickupLength = c.stickup;
    d.EndSectionLength = c.endSection;
    SweepVariant v;
    v.outerDiameter = c.newOd;
    v.totalLength = c.newTotal;
    EXPECT_EQ(ApplyVariant(project, v), QString::fromLatin1(c.error));
    EXPECT_NEAR(static_cast<double>(d.OuterDiameter), c.expectOd, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.InnerDiameter), c.expectId, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.EndSectionInnerDiameter), c.expectEndSectionId, 1e-9);
    EXPECT_NEAR(static_cast<double>(d.TotalLength), c.expectTotal, 1e-9);
    // The end-section length follows the total only where it spans the whole embedded length: 55 =
    // 58 - 3 becomes 80 - 3 = 77. In ShortSection, a section of 10 stays 10.
    EXPECT_NEAR(static_cast<double>(d.EndSectionLength), c.expectEndSection, 1e-9);
}

// The non-circular refusal names the --od option, since only a diameter variant can hit it.
const char* const kNonCircular = "--od: the pile of this project is non-circular; it has no outside diameter";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ApplyVariantTest, ::testing::Values(
    //        name             circ  od  id  esId total stick endSec newOd         newTotal      od  id  esId total endSec
    ApplyCase{"PipeWall",      true, 18, 17, 16,  58,   3,    55,    24.0,         std::nullopt, 24, 23, 22,  58,   55,   ""},
    ApplyCase{"ClosedEnd",     true, 18,  0,  0,  58,   3,    55,    30.0,         std::nullopt, 30,  0,  0,  58,   55,   ""},
    ApplyCase{"WholeSection",  true, 18, 17, 17,  58,   3,    55,    std::nullopt, 80.0,         18, 17, 17,  80,   77,   ""},
    ApplyCase{"ShortSection",  true, 18, 17, 15,  58,   3,    10,    std::nullopt, 80.0,         18, 17, 15,  80,   10,   ""},
    ApplyCase{"Both",          true, 18, 17, 17,  58,   3,    55,    12.0,         40.0,         12, 11, 11,  40,   37,   ""},
    ApplyCase{"NonCircular",  false, 18,  0,  0,  58,   3,    55,    24.0,         std::nullopt, 18,  0,  0,  58,   55,   kNonCircular}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Variants, runs, results, CSV and chart --------------------------------------

class SweepFolderTest : public ::testing::Test {
protected:
    // Each test copies the example base project and its .cpt file into one temporary directory and
    // writes variants into a second, so the base directory can be checked for stray files.
    void SetUp() override
    {
        ASSERT_TRUE(base_.isValid() && folder_.isValid());
        for (const char* ext : {".ks6d", ".cpt"})
            QFile::copy(project_testing::ExamplesFolder() + "/pipe-sand-over-clay-english" + ext,
                        base_.filePath(QStringLiteral("base") + ext));
    }
    // This .ks6d path is what WriteSweepVariants receives; the .cpt copy sits beside it under the
    // same base name.
    QString BaseFile() const { return base_.filePath("base.ks6d"); }

    // Runs every variant as kestro's workers would and writes the statuses.
    void RunVariants(const std::vector<SweepVariant>& plan)
    {
        // Builds the status file as tab-separated lines: variant number, engine status and, for a
        // non-zero status only, a reason text that ReadSweepResults carries into the variant's
        // message.
        QByteArray statuses;
        for (const SweepVariant& v : plan) {
            // Each variant's project is run through the engine library from its path in the sweep
            // folder.
            const int status = RunThroughLibrary(QDir(folder_.path()).filePath(v.fileName));
            statuses += QByteArray::number(v.number) + "\t" + QByteArray::number(status)
                + (status == 0 ? "" : "\tTHE ENGINE'S REASON") + "\n";
        }
        // The file is written once, after all runs. Without it the results reader treats every run
        // as unfinished, as UnfinishedRunLeftOut shows.
        WriteBytes(QDir(folder_.path()).filePath(kSweepStatusFile), statuses);
    }

    QTemporaryDir base_, folder_;
    MessageRecorder messages_;
};

TEST_F(SweepFolderTest, VariantsWrittenBesideAnUntouchedBase)
{
    // The base bytes are read before writing, so any write into the base file shows up as a
    // difference.
    const QByteArray before = ReadBytes(BaseFile());
    const std::vector<SweepVariant> plan = PlanSweep({24, 30}, {60});
    ASSERT_EQ(WriteSweepVariants(BaseFile(), plan, folder_.path()), QString());
    EXPECT_EQ(ReadBytes(BaseFile()), before);
    // Only the two copied files remain beside the base; variants and the plan go into the sweep
    // folder.
    EXPECT_EQ(QDir(base_.path()).entryList(QDir::Files), (QStringList{"base.cpt", "base.ks6d"}));
    bool english = false;
    // The plan is read back from the folder alone, with the unit system reported through the
    // pointer; the example base is English.
    const auto read = ReadSweepPlan(folder_.path(), &english);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(english);
    ASSERT_EQ(read->size(), 2u);
    // Index 1 is the second variant, OD 30 with the single length 60.
    EXPECT_EQ(read->at(1).outerDiameter, 30.0);
    EXPECT_EQ(read->at(1).totalLength, 60.0);
    TProject variant;
    ASSERT_TRUE(variant.LoadFromFile(QDir(folder_.path()).filePath(read->at(1).fileName), ProjectLayout::Current));
    EXPECT_NEAR(static_cast<double>(variant.Data().OuterDiameter), 30.0, 1e-9);
    // The variant keeps the base wall, as ApplyVariantTest requires: its inner diameter is 1 less
    // than the new OD.
    EXPECT_NEAR(static_cast<double>(variant.Data().InnerDiameter), 29.0, 1e-9);
    // Only the pile dimensions change; the title still names the base's 18 in pile.
    EXPECT_EQ(variant.Data().Title, QStringLiteral("Steel pipe pile 18 in OD, medium dense sand over stiff clay"));
    // The CPT points come along with the project: the loaded points match the count stored in its
    // data.
    EXPECT_EQ(variant.CptPoints().size(), 0u + variant.Data().CptPointCount);
}

TEST_F(SweepFolderTest, UnreadableBaseRefused)
{
    // A missing base is refused with its path in the message. The folder is then left with no plan
    // that ReadSweepPlan can read.
    EXPECT_EQ(WriteSweepVariants(base_.filePath("missing.ks6d"), PlanSweep({24}, {}), folder_.path()),
              QStringLiteral("the project %1 cannot be read whole").arg(base_.filePath("missing.ks6d")));
    EXPECT_FALSE(ReadSweepPlan(folder_.path()).has_value());
}

// A diameter the profile cannot take (15 ft: the 55 ft embedded length plus
// two diameters reaches below the 80 ft profile) stops the engine with
// status 1; it stays in the CSV with its status and is left out of the chart.
TEST_F(SweepFolderTest, RefusedVariantInTheCsvNotInTheChart)
{
    // The middle variant, 180 in (15 ft), is the one the engine refuses. The other two bracket it,
    // so the chart's curve numbering shows the gap.
    const std::vector<SweepVariant> plan = PlanSweep({18, 180, 24}, {});
    ASSERT_EQ(WriteSweepVariants(BaseFile(), plan, folder_.path()), QString());
    RunVariants(plan);
    // A plot data file left from elsewhere must not be drawn.
    WriteBytes(QDir(folder_.path()).filePath("variant-0002.ks6p"), ReadBytes(QDir(folder_.path()).filePath("variant-0001.ks6p")));
    const auto results = ReadSweepResults(folder_.path());
    ASSERT_TRUE(results.has_value());
    ASSERT_EQ(results->variants.size(), 3u);
    // Variants keep their plan order, refused ones included, so index 1 is the 180 in variant.
    const VariantResult& refused = results->variants[1];
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.curves.empty());
    // The reason from the status file and the chart note are joined with "; ".
    EXPECT_EQ(refused.message, QStringLiteral("THE ENGINE'S REASON; left out of the chart"));
    EXPECT_EQ(results->variants[0].curves.size(), 4u); // FHWA, USACE, Lambda, API
    EXPECT_EQ(results->variants[2].curves.size(), 4u);

    const QString csv = QString::fromUtf8(SweepCsv(*results));
    EXPECT_TRUE(csv.startsWith("variant,outside diameter (in),total length (ft),status,method,penetration (ft),"
                               "ultimate capacity (kip),note\n"));
    // The refused row keeps its number, diameter and status but leaves method, penetration and
    // capacity empty. The length column is empty in every row, since this plan sweeps only
    // diameters.
    EXPECT_TRUE(csv.contains("\n2,180,,1,,,,THE ENGINE'S REASON; left out of the chart\n"));
    EXPECT_TRUE(csv.contains("\n1,18,,0,FHWA,55.00,284.5,\n")); // kestro run of the example: FHWA 284.5 kip at 55 ft
    EXPECT_TRUE(csv.contains("\n1,18,,0,API,55.00,213.5,\n"));
    EXPECT_FALSE(csv.contains("\n2,180,,1,FHWA"));

    TGraphPlot chart;
    BuildSweepChart(*results, chart);
    // 8 = 4 methods for each of the two finished variants. The refused one adds none, so curve 4
    // already belongs to OD 24.
    ASSERT_EQ(chart.CurveCount(), 8);
    EXPECT_EQ(chart.Curve(0).Name, QStringLiteral("OD 18 in: FHWA"));
    EXPECT_EQ(chart.Curve(4).Name, QStringLiteral("OD 24 in: FHWA"));
    EXPECT_EQ(chart.Curve(0).PointCount(), 29); // every second 1 ft node: 0, 2, ..., 54 ft, then the tip at 55 ft
    EXPECT_TRUE(chart.ShowLegend);
}

TEST_F(SweepFolderTest, UnfinishedRunLeftOut)
{
    const std::vector<SweepVariant> plan = PlanSweep({18}, {});
    ASSERT_EQ(WriteSweepVariants(BaseFile(), plan, folder_.path()), QString());
    ASSERT_EQ(RunThroughLibrary(QDir(folder_.path()).filePath(plan[0].fileName)), 0);
    const auto results = ReadSweepResults(folder_.path()); // no status file: the run was never reported
    ASSERT_TRUE(results.has_value());
    // Status -1 marks a run with no reported status. Its curves stay empty even though the run
    // through the library returned 0.
    EXPECT_EQ(results->variants[0].status, -1);
    EXPECT_TRUE(results->variants[0].curves.empty());
    EXPECT_EQ(results->variants[0].message, QStringLiteral("its run did not finish; left out of the chart"));
}

TEST_F(SweepFolderTest, ChartInEachFormat)
{
    const std::vector<SweepVariant> plan = PlanSweep({18, 24}, {});
    ASSERT_EQ(WriteSweepVariants(BaseFile(), plan, folder_.path()), QString());
    RunVariants(plan);
    const auto results = ReadSweepResults(folder_.path());
    ASSERT_TRUE(results.has_value());
    // The upper-case ".PNG" is accepted like ".png".
    const QString png = base_.filePath("chart.PNG"), svg = base_.filePath("chart.svg"), pdf = base_.filePath("chart.pdf");
    for (const QString& path : {png, svg, pdf})
        ASSERT_EQ(WriteSweepChart(*results, path), QString()) << path.toStdString();
    EXPECT_TRUE(ReadBytes(png).startsWith("\x89PNG"));
    // The PNG is drawn at a fixed 1500 by 1125 pixels.
    EXPECT_EQ(QImage(png).size(), QSize(1500, 1125));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
    // An unknown extension is refused with the path and the accepted formats, and no file is
    // created.
    EXPECT_EQ(WriteSweepChart(*results, base_.filePath("chart.gif")),
              base_.filePath("chart.gif") + ": the chart is written as .png, .svg or .pdf");
    EXPECT_FALSE(QFile::exists(base_.filePath("chart.gif")));
}

} // namespace
} // namespace kestro
