// The project data file as the model writes and reads it: the default file,
// number formats, the soil points, record 14, the older layout, unit codes,
// and every count or value that makes a file invalid.

#include "ProjectFileWriter.h"
#include "project_test_support.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

using namespace kestro::project_testing;

// The reader's message for a file it rejects by its counts or values, compared word for word.
constexpr const char* kInvalid = "This file either invalid or incomplete.";

// A one-layer sand project: a 24 in pipe, 50 ft long, user unit values 5..8
// typed although neither the user-specified capacity method nor its load
// transfer is chosen.
constexpr const char* kHead = "Pile\nDesigner\nJob\n"
                              "1 1 2\n"
                              "0 0 24 22 29000000 50 2\n"
                              "0 0\n"
                              "0 1 1 0 4 1 0\n"
                              "0 0 0 1 0 0 0 0 0 \n"
                              "60 0\n"
                              "0.0 1 0.8 60 32 20 \n"
                              "0 0 0.0 10 0.0 0.0 0 5 6 1 1 \n"
                              "60 1 0.8 62 34 20 \n"
                              "0 0 0.0 20 0.0 0.0 0 7 8 1 1 \n"
                              "0\n"
                              "0 1\n"
                              "0 0\n";
// Area row count 2 with mode 0, rows at distances 0 and 50 with area 0, then the critical-depth
// option and depth.
constexpr const char* kTail = "2 0\n"
                              "0 0\n"
                              "50 0\n"
                              "0 0\n";

// The result has every line ending in "\r\n", which the replacement patterns in the tests rely on.
QByteArray OneLayer(const char* tail = kTail) { return Crlf((std::string(kHead) + tail).c_str()); }

// A pattern that is not found fails the test, so a damage case cannot silently load an undamaged
// file; every occurrence is replaced.
QByteArray Replaced(QByteArray text, const char* from, const char* to)
{
    EXPECT_TRUE(text.contains(from)) << from;
    return text.replace(from, to);
}

// Each line keeps its '\r', and the text after the final '\n' yields an empty last item.
QList<QByteArray> Lines(const QByteArray& file) { return file.split('\n'); }

class ProjectFile : public ProjectFixture {};

TEST_F(ProjectFile, ANewProjectSavedAtOnce)
{
    EXPECT_EQ(SaveAs(), Crlf("New Pile\n\n\n"
                             "1 1 2\n"
                             "0 0 0 0 0 0 0\n"
                             "0 0\n"
                             "0 1 1 0 4 1 0\n"
                             "0 0 0 1 0 0 0 0 0 \n"
                             "0 0\n"
                             "0.0 1 0 0 0 0 \n"
                             "0 0 0.0 0 0.0 0.0 0 0 0 1 1 \n"
                             "0 1 0 0 0 0 \n"
                             "0 0 0.0 0 0.0 0.0 0 0 0 1 1 \n"
                             "0\n"
                             "0 1\n"
                             "0 0\n"
                             "2 0\n"
                             "0 0\n"
                             "0 0\n"
                             "0 0\n"));
    // Saving also writes a second file with the .cpt extension next to the project.
    EXPECT_EQ(ReadBytes(PathOf("saved.cpt")), Crlf(" 1 0\n"));
}

TEST_F(ProjectFile, NewProjectDefaults)
{
    const TProgramData& d = project_.Data();
    EXPECT_EQ(d.Title, QStringLiteral("New Pile"));
    EXPECT_EQ(d.DataFileName, kNewProjectName);
    EXPECT_EQ(d.UnitSystem, UnitSystem::English);
    // Nine capacity-method flags, only the fourth set.
    EXPECT_EQ(d.CapacityMethods, (std::array<int, 9>{0, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.LoadTransferMethod, kApi);
    EXPECT_EQ(d.LoadDirection, 0);
    EXPECT_EQ(d.IncrementLength, 1.0L);
    EXPECT_EQ(d.TensionFactor, 1.0L);
    EXPECT_TRUE(d.Circular);
    // One soil layer, two section-area rows and one t-z depth row.
    EXPECT_EQ(project_.Tables().D->RowCount(), 1);
    EXPECT_EQ(project_.Tables().Sectionaldata->RowCount(), 2);
    EXPECT_EQ(project_.Tables().TblTZDepth->RowCount(), 1);
    EXPECT_FALSE(project_.Changed());
    // A new project has no file name yet, so it can only be saved under a new one.
    EXPECT_TRUE(project_.MustSaveAs());
}

// Scalars take 10 significant digits, cells 8.
struct NumberCase {
    // 12345678901 has 11 digits: with 10 significant digits it becomes 1.234567890E10, written
    // 1.23456789E10; with 8 it rounds to 1.2345679E10. 0.0001 stays fixed while 0.00005 switches
    // to 5E-5.
    long double value;
    const char* scalar; // as TotalLength in record 5
    const char* cell;   // as the bottom depth in record 9
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.scalar; }

class WrittenNumber : public ProjectFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(WrittenNumber, ScalarAndCell)
{
    const NumberCase& c = GetParam();
    project_.Data().TotalLength = c.value;
    project_.Tables().D->Cell(1, 0).SetAsFloat(c.value);
    const QList<QByteArray> lines = Lines(SaveAs());
    // TotalLength is the sixth item of the fifth file line; the bottom depth of the first layer
    // opens the ninth.
    EXPECT_EQ(lines[4].split(' ')[5].toStdString(), c.scalar);
    EXPECT_EQ(lines[8].split(' ')[0].toStdString(), c.cell);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenNumber, ::testing::Values(
    NumberCase{1.0L / 3,        "0.3333333333",  "0.33333333"},
    NumberCase{1.5E-7L,         "1.5E-7",        "1.5E-7"},
    NumberCase{0.0001L,         "0.0001",        "0.0001"},
    NumberCase{0.00005L,        "5E-5",          "5E-5"},
    NumberCase{12345678901.0L,  "1.23456789E10", "1.2345679E10"},
    NumberCase{123456.789L,     "123456.789",    "123456.79"},
    NumberCase{1.0L,            "1",             "1"},
    NumberCase{-2.5L,           "-2.5",          "-2.5"}));

TEST_F(ProjectFile, CircularPileWritesNoPerimeterOrTipArea)
{
    TProgramData& d = project_.Data();
    d.NcPerimeter = 75.4L;
    d.NcTipArea = 5;
    d.OuterDiameter = 24;
    // For a circular pile the perimeter and tip area are written as 0.
    EXPECT_EQ(Lines(SaveAs())[4], QByteArray("0 0 24 0 0 0 0\r"));
    // Saving also sets the model's tip area to what was written, but the perimeter keeps 75.4.
    EXPECT_EQ(d.NcTipArea, 0.0L); // the model follows what was written
    EXPECT_EQ(d.NcPerimeter, 75.4L);
    d.Circular = false;
    d.NcTipArea = 5;
    EXPECT_EQ(Lines(SaveAs())[4], QByteArray("75.4 5 24 0 0 0 0\r"));
}

// A print interval and an increment of 0 are written as 1, giving the same lines as a default
// project, and the model is set to 1 too.
TEST_F(ProjectFile, SaveMakesPrintEveryAndIncrementUsable)
{
    project_.Data().PrintEvery = 0;
    project_.Data().IncrementLength = 0;
    const QList<QByteArray> lines = Lines(SaveAs());
    EXPECT_EQ(lines[3], QByteArray("1 1 2\r"));
    EXPECT_EQ(lines[6], QByteArray("0 1 1 0 4 1 0\r"));
    EXPECT_EQ(project_.Data().PrintEvery, 1);
    EXPECT_EQ(project_.Data().IncrementLength, 1.0L);
}

// Sand from 0 to 10 ft, clay from 10 to 30 ft.
TEST_F(ProjectFile, TwoLayersWriteEveryBoundaryTwice)
{
    TGridTable& d = *project_.Tables().D;
    d.SetRowCount(2);
    d.Cell(1, 0).SetAsFloat(10);
    d.Cell(0, 1).SetAsInteger(2); // clay
    d.Cell(1, 1).SetAsFloat(30);
    const QList<QByteArray> lines = Lines(SaveAs());
    // Two points per layer: four in all.
    EXPECT_EQ(lines[3], QByteArray("1 1 4\r"));
    EXPECT_EQ(lines[8], QByteArray("30 0\r"));
    // Depth 10 appears as the bottom of the sand and again as the top of the clay; clay points
    // write 0.0 in the places sand fills with numbers.
    const char* pointLines[] = {"0.0 1 0 0 0 0 \r", "10 1 0 0 0 0 \r", "10 2 0.0 0 0.0 0.0 \r",
                                "30 2 0.0 0 0.0 0.0 \r"};
    for (int point = 0; point < 4; ++point)
        EXPECT_EQ(lines[9 + 2 * point], QByteArray(pointLines[point])) << point;
}

TEST_F(ProjectFile, TZDepthsOnlyWhenPrinted)
{
    TGridTable& depths = *project_.Tables().TblTZDepth;
    depths.SetRowCount(2);
    depths.Cell(0, 0).SetAsFloat(10);
    depths.Cell(0, 1).SetAsFloat(40.5L);
    // Without printing, only the flag 0 is written.
    EXPECT_EQ(Lines(SaveAs())[13], QByteArray("0\r"));
    project_.Data().PrintTZCurves = 1;
    const QList<QByteArray> lines = Lines(SaveAs());
    // With printing: flag 1, the count 2, then one depth per line.
    EXPECT_EQ(lines.mid(13, 4), (QList<QByteArray>{"1\r", "2\r", "10 \r", "40.5 \r"}));
}

// The user-specified unit values stay in the model whatever is chosen; the
// file carries them only where the user-specified method is used.
struct UserValuesCase {
    const char* name;
    int capacityMethod5;
    int loadTransferMethod;
    const char* sandTopLineB;
};

std::ostream& operator<<(std::ostream& os, const UserValuesCase& c) { return os << c.name; }

class UserValues : public ProjectFixture, public ::testing::WithParamInterface<UserValuesCase> {};

TEST_P(UserValues, InTheFileOnlyWhereUsed)
{
    const UserValuesCase& c = GetParam();
    ASSERT_TRUE(LoadText(OneLayer()));
    project_.Data().CapacityMethod(kUserSpecified) = c.capacityMethod5;
    project_.Data().LoadTransferMethod = c.loadTransferMethod;
    // The second line of the top sand point carries the user values as its eighth and ninth items:
    // 5 and 6 when either user-specified choice is made, 0 and 0 otherwise.
    EXPECT_EQ(Lines(SaveAs())[10].toStdString(), c.sandTopLineB);
    // The model still holds 5 and 8 whatever the file received.
    TGridTable& sand = *project_.Tables().D->Cell(2, 0).AsTable();
    EXPECT_EQ(sand.Cell(6, 0).AsFloat(), 5.0L);
    EXPECT_EQ(sand.Cell(7, 1).AsFloat(), 8.0L);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserValues, ::testing::Values(
    UserValuesCase{"NeitherChosen",        0, kApi,           "0 0 0.0 10 0.0 0.0 0 0 0 1 1 \r"},
    UserValuesCase{"CapacityMethod",       1, kApi,           "0 0 0.0 10 0.0 0.0 0 5 6 1 1 \r"},
    UserValuesCase{"LoadTransferMethod",   0, kUserSpecified, "0 0 0.0 10 0.0 0.0 0 5 6 1 1 \r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFile, ReadsTheValuesIntoModelAndTables)
{
    ASSERT_TRUE(LoadText(OneLayer()));
    EXPECT_TRUE(messages_.Texts().isEmpty());
    const TProgramData& d = project_.Data();
    EXPECT_EQ(d.Title, QStringLiteral("Pile"));
    EXPECT_EQ(d.JobNumber, QStringLiteral("Job"));
    EXPECT_EQ(d.OuterDiameter, 24.0L);
    EXPECT_EQ(d.ElasticModulus, 29000000.0L);
    EXPECT_EQ(d.StickupLength, 2.0L);
    EXPECT_EQ(d.SoilDepth, 60.0L);
    EXPECT_TRUE(d.Circular);
    // The name the project was read from is kept as an absolute path.
    EXPECT_TRUE(QFileInfo(d.DataFileName).isAbsolute());
    const TGridTable& soil = *project_.Tables().D;
    ASSERT_EQ(soil.RowCount(), 1);
    EXPECT_EQ(soil.Cell(0, 0).AsInteger(), kSand);
    EXPECT_EQ(soil.Cell(1, 0).AsFloat(), 60.0L);
    const TGridTable& sand = *soil.Cell(2, 0).AsTable();
    // Unit weight, friction angle, blow count, Ko, Nq, qc, user values.
    const long double top[] = {60, 32, 10, 0.8L, 20, 0, 5, 6};
    const long double bottom[] = {62, 34, 20, 0.8L, 20, 0, 7, 8};
    for (int c = 0; c < 8; ++c) {
        const auto value = [&](int row) {
            // Column 2, the blow count, holds integers and is read with AsInteger.
            return c == 2 ? static_cast<long double>(sand.Cell(c, row).AsInteger()) : sand.Cell(c, row).AsFloat();
        };
        EXPECT_EQ(value(0), top[c]) << c;
        EXPECT_EQ(value(1), bottom[c]) << c;
    }
    EXPECT_EQ(project_.Tables().Sectionaldata->Cell(0, 1).AsFloat(), 50.0L);
    // A project just read from a current-layout file is unchanged and can be saved under its own
    // name.
    EXPECT_FALSE(project_.Changed());
    EXPECT_FALSE(project_.MustSaveAs());
}

// Record 14: the row list follows whenever there are two rows or more; a
// line with the count alone (older versions) leaves AreaMode to be derived.
struct AreaCase {
    const char* name;
    const char* record9;
    const char* tail;
    int areaMode;
    int rows;
    long double lastDistance;
};

std::ostream& operator<<(std::ostream& os, const AreaCase& c) { return os << c.name; }

class AreaRecord : public ProjectFixture, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaRecord, ModeAndRows)
{
    const AreaCase& c = GetParam();
    // The replacement sets the second item of the soil-depth line; the reader's messages are shown
    // if the load fails.
    ASSERT_TRUE(LoadText(Replaced(OneLayer(c.tail), "60 0\r\n0.0", c.record9))) << messages_.Texts().join(u'|').toStdString();
    EXPECT_EQ(project_.Data().AreaMode, c.areaMode);
    const TGridTable& areas = *project_.Tables().Sectionaldata;
    EXPECT_EQ(areas.RowCount(), c.rows);
    // With count alone: 3 rows give mode 2; count 0 with a second item of 0 gives mode 0; count 1
    // with 5 gives mode 1. With fewer than two rows the table keeps its two default rows.
    EXPECT_EQ(areas.Cell(0, c.rows - 1).AsFloat(), c.lastDistance);
}

INSTANTIATE_TEST_SUITE_P(Cases, AreaRecord, ::testing::Values(
    AreaCase{"CountAloneWithRows",        "60 0\r\n0.0", "3\n0 10\n20 12\n40 14\n0 0\n",    2, 3, 40},
    AreaCase{"CountAloneNoAreaNoRows",    "60 0\r\n0.0", "0\n0 0\n",                       0, 2, 0},
    AreaCase{"CountAloneConstantArea",    "60 5\r\n0.0", "1\n0 0\n",                       1, 2, 0},
    AreaCase{"ModeGivenRowsStillRead",    "60 5\r\n0.0", "3 1\n0 10\n20 12\n40 14\n2 9\n", 1, 3, 40},
    AreaCase{"ModeGivenNoRows",           "60 0\r\n0.0", "0 2\n0 0\n",                     2, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFile, CriticalDepthAfterTheAreaRows)
{
    // The critical-depth line "2 9" after the three area rows gives option 2 and depth 9.
    ASSERT_TRUE(LoadText(OneLayer("3 1\n0 10\n20 12\n40 14\n2 9\n")));
    EXPECT_EQ(project_.Data().CriticalDepthOption, 2);
    EXPECT_EQ(project_.Data().CriticalDepth, 9.0L);
}

// The older layout: no stick-up length, no reduced resistance, no method
// flags, no reduction factors on sand and clay points, no critical depth.
constexpr const char* kOlder = "Old pile\n\n\n"
                               "1 1 6\n"
                               "0 0 18 17 29000000 58\n"
                               "0 0\n"
                               "0 1 1 0 %1 1\n"
                               "80 0\n"
                               "0.0 1 0.8 58 32 20 \n"
                               "0 0 0.0 12 0.0 0.0 0 0 0 \n"
                               "25 1 0.8 62 34 25 \n"
                               "0 0 0.0 22 0.0 0.0 0 0 0 \n"
                               "25 2 0.0 55 0.0 0.0 \n"
                               "0 0 1200 700 1.4 20 0 0 0 \n"
                               "60 2 0.0 55 0.0 0.0 \n"
                               "0 0 2400 1300 1.1 20 0 0 0 \n"
                               "60 3 0.9 64 35 0.0 \n"
                               "0 0 900 30 0.0 0.0 0.0 0.0 0.0 0.7 0.8 \n"
                               "80 3 0.9 64 36 0.0 \n"
                               "0 0 950 35 0.0 0.0 0.0 0.0 0.0 0.7 0.8 \n"
                               "0\n"
                               "0 1\n"
                               "0 0\n"
                               "2\n"
                               "0 0\n"
                               "0 0\n";

struct OlderCase {
    int loadTransferMethod;
    std::array<int, 9> methods;
};

class OlderLayout : public ProjectFixture, public ::testing::WithParamInterface<OlderCase> {};

TEST_P(OlderLayout, ReadsAndSavesInTheCurrentLayout)
{
    const OlderCase& c = GetParam();
    // The placeholder in the older text receives the load transfer method of the case.
    const QByteArray text = Crlf(QString::fromLatin1(kOlder).arg(c.loadTransferMethod).toLatin1());
    ASSERT_TRUE(LoadText(text, ProjectLayout::Older, QStringLiteral("old.ksd")))
        << messages_.Texts().join(u'|').toStdString();
    const TProgramData& d = project_.Data();
    // Older files carry no method flags: every flag is set except the user-specified one, which is
    // set only when the load transfer is user-specified.
    EXPECT_EQ(d.CapacityMethods, c.methods);
    EXPECT_EQ(d.TotalLength, 58.0L);
    EXPECT_EQ(d.StickupLength, 0.0L);
    EXPECT_EQ(d.ReducedResistance, 0);
    // The lone count 2 in the area record gives mode 2, as in a current file.
    EXPECT_EQ(d.AreaMode, 2);
    EXPECT_EQ(d.CriticalDepthOption, 0);
    const TGridTable& soil = *project_.Tables().D;
    ASSERT_EQ(soil.RowCount(), 3);
    EXPECT_EQ(soil.Cell(5, 0).AsFloat(), 1.0L); // sand and clay keep the new-row factors
    EXPECT_EQ(soil.Cell(6, 1).AsFloat(), 1.0L);
    EXPECT_EQ(soil.Cell(5, 2).AsFloat(), 0.7L); // silt points carry theirs
    EXPECT_EQ(soil.Cell(6, 2).AsFloat(), 0.8L);
    const TGridTable& silt = *soil.Cell(2, 2).AsTable();
    EXPECT_EQ(silt.Cell(4, 1).AsFloat(), 950.0L); // undrained strength
    EXPECT_EQ(silt.Cell(2, 1).AsInteger(), 35);   // blow count
    EXPECT_EQ(soil.Cell(2, 1).AsTable()->Cell(2, 0).AsFloat(), 700.0L); // clay remolded strength
    EXPECT_TRUE(project_.MustSaveAs()); // a ".ksd" project is saved under a new name
    const QList<QByteArray> lines = Lines(SaveAs(QStringLiteral("old.ks6d")));
    // Saved in the current layout, the fifth line gains the stick-up length 0 and each point's
    // second line the factors 1 1.
    EXPECT_EQ(lines[4], QByteArray("0 0 18 17 29000000 58 0\r"));
    EXPECT_EQ(lines[10], QByteArray("0 0 0.0 12 0.0 0.0 0 0 0 1 1 \r"));
    EXPECT_EQ(lines.size(), 29); // 28 lines and the empty rest after the last line end
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderLayout, ::testing::Values(
    OlderCase{kApi,           {1, 1, 1, 1, 0, 1, 1, 1, 1}},
    OlderCase{kUserSpecified, {1, 1, 1, 1, 1, 1, 1, 1, 1}}));

TEST_F(ProjectFile, CurrentFileReadAsOlderEndsInAMessage)
{
    // The example file in the current layout does not read as an older one; the reader gives one
    // information message and returns false.
    EXPECT_FALSE(project_.LoadFromFile(ExamplesFolder() + QStringLiteral("/pipe-sand-over-clay-english.ks6d"),
                                       ProjectLayout::Older));
    ASSERT_EQ(messages_.Records().size(), 1u);
    EXPECT_EQ(messages_.Records()[0].kind, MessageKind::Information);
}

struct UnitCodeCase {
    const char* code;
    UnitSystem system;
};

class StoredUnitCode : public ProjectFixture, public ::testing::WithParamInterface<UnitCodeCase> {};

TEST_P(StoredUnitCode, ClampsToEnglishOrSI)
{
    const UnitCodeCase& c = GetParam();
    // Only the first item of the first number line is replaced.
    ASSERT_TRUE(LoadText(Replaced(OneLayer(), "1 1 2\r\n", c.code)));
    // 0 and -3 give English, 2 and 7 give SI.
    EXPECT_EQ(project_.Data().UnitSystem, c.system);
    EXPECT_EQ(project_.Tables().D->TableUnits(), c.system);
    // The soil table and the tables nested in its cells take the same unit system.
    EXPECT_EQ(project_.Tables().D->Cell(2, 0).AsTable()->TableUnits(), c.system);
    EXPECT_EQ(project_.Data().TotalLength, 50.0L); // values as stored, not converted
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredUnitCode, ::testing::Values(
    UnitCodeCase{"0 1 2\r\n",  UnitSystem::English},
    UnitCodeCase{"-3 1 2\r\n", UnitSystem::English},
    UnitCodeCase{"2 1 2\r\n",  UnitSystem::SI},
    UnitCodeCase{"7 1 2\r\n",  UnitSystem::SI}));

// A file that is invalid or ends early: the reader's message once, what was
// read before kept, the project changed and saved only under a new name.
struct DamageCase {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class DamagedFile : public ProjectFixture, public ::testing::WithParamInterface<DamageCase> {};

// Whatever the fault, one message, and the project still saves under a new name and reads back.
TEST_P(DamagedFile, MessageThenAProjectThatSaves)
{
    const DamageCase& c = GetParam();
    const QByteArray damaged = Replaced(OneLayer(), c.from, c.to);
    EXPECT_FALSE(LoadText(damaged));
    EXPECT_EQ(messages_.Texts(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(project_.Data().Title, QStringLiteral("Pile")); // read before the fault
    EXPECT_TRUE(project_.Changed());
    EXPECT_TRUE(project_.MustSaveAs());
    // Whatever was read stays within bounds: at least one soil layer and at most 100 t-z depth
    // rows.
    EXPECT_GE(project_.Tables().D->RowCount(), 1);
    EXPECT_LE(project_.Tables().TblTZDepth->RowCount(), 100);
    // The damaged file on disk is left as it was.
    EXPECT_EQ(ReadBytes(PathOf("project.ks6d")), damaged); // untouched
    const QByteArray saved = SaveAs();
    EXPECT_FALSE(project_.MustSaveAs());
    EXPECT_FALSE(project_.Changed());
    EXPECT_TRUE(LoadText(saved, ProjectLayout::Current, QStringLiteral("again.ks6d")));
}

// A count line followed by that many lines, each holding its index and a blank.
std::string ManyRows(int count, const char* head)
{
    std::string text = head + std::to_string(count) + "\r\n";
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + " \r\n";
    return text;
}

// Static: the cases keep pointers to their texts.
const std::string k150Depths = ManyRows(150, "1\r\n") + "0 1\r\n";
// 101 area rows with no mode, replacing the count, both rows and mode of the tail.
const std::string k101Areas = ManyRows(101, "");

// 82 points make 41 layers at two points each; soil type 4 and a layer whose top and bottom types
// differ are rejected; the 150-depth text sets printing, gives 150 depths, then restores the two
// lines it replaced.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::Values(
    DamageCase{"OddPointCount",         "1 1 2\r\n",   "1 1 3\r\n",   kInvalid},
    DamageCase{"NoPoints",              "1 1 2\r\n",   "1 1 0\r\n",   kInvalid},
    DamageCase{"NegativePointCount",    "1 1 2\r\n",   "1 1 -2\r\n",  kInvalid},
    DamageCase{"MoreThanFortyLayers",   "1 1 2\r\n",   "1 1 82\r\n",  kInvalid},
    DamageCase{"SoilTypeFour",          "0.0 1 0.8",   "0.0 4 0.8",   kInvalid},
    DamageCase{"SoilTypeChangesInLayer","60 1 0.8",    "60 2 0.8",    kInvalid},
    DamageCase{"HundredFiftyTZDepths",  "0\r\n0 1\r\n", k150Depths.c_str(), kInvalid},
    DamageCase{"NegativeTZCount",       "0\r\n0 1\r\n", "1\r\n-1\r\n0 1\r\n",              kInvalid},
    DamageCase{"HundredOneAreaRows",    "2 0\r\n0 0\r\n50 0\r\n", k101Areas.c_str(),      kInvalid},
    DamageCase{"EndsInTheSoilPoints",   "60 1 0.8 62 34 20 \r\n0 0 0.0 20 0.0 0.0 0 7 8 1 1 \r\n0\r\n0 1\r\n0 0\r\n2 0\r\n0 0\r\n50 0\r\n0 0\r\n",
                                        "60 1 0.8 62 34 20 \r\n0 0 0.0", kInvalid},
    DamageCase{"BlowCountWithFraction", "0 0 0.0 10 0.0", "0 0 0.0 10.5 0.0",
               "Error on Line 11 Item 4\rAn integer was expected but not found."},
    DamageCase{"Asterisks",             "0 0 24 22",   "0 0 ****** 22",
               "Error on Line 5 Item 3\rA floating point number was expected but not found."},
    DamageCase{"Overflow",              "0 0 24 22",   "0 0 1e999 22",
               "Error on Line 5 Item 3\rA floating point number was expected but not found."}),
    [](const auto& info) { return std::string(info.param.name); });

// The example file cut to its first 13 lines.
TEST_F(ProjectFile, EndingInTheSoilPointsLeavesDefaultsAfter)
{
    // Cut after the first of three layers: the other two keep the data of
    // a new layer; the depths, areas and critical depth their defaults.
    const QByteArray example = ReadBytes(ExamplesFolder() + QStringLiteral("/pipe-sand-over-clay-english.ks6d"));
    const QList<QByteArray> lines = example.split('\n');
    // The first 13 lines hold the soil records and the first layer's two points; the added '\n'
    // ends the last line.
    EXPECT_FALSE(LoadText(lines.mid(0, 13).join('\n') + '\n'));
    EXPECT_EQ(messages_.Texts(), QStringList{QString::fromLatin1(kInvalid)});
    const TGridTable& soil = *project_.Tables().D;
    ASSERT_EQ(soil.RowCount(), 3);
    // The first layer keeps what was read: bottom 25 and the bottom point's first value 62.
    EXPECT_EQ(soil.Cell(1, 0).AsFloat(), 25.0L);
    EXPECT_EQ(soil.Cell(2, 0).AsTable()->Cell(0, 1).AsFloat(), 62.0L);
    for (int layer = 1; layer < 3; ++layer) {
        EXPECT_EQ(soil.Cell(0, layer).AsInteger(), kSand);
        EXPECT_EQ(soil.Cell(1, layer).AsFloat(), 0.0L);
        EXPECT_EQ(soil.Cell(5, layer).AsFloat(), 1.0L);
        const TGridTable& data = *soil.Cell(2, layer).AsTable();
        EXPECT_EQ(data.RowCount(), 2);
        // Each column of the point table is read by its key, integers with AsInteger, and every
        // value must be 0.
        for (int c = 0; c < data.ColumnCount(); ++c)
            EXPECT_EQ(data.Columns(c).Key() == ColumnKey::Int ? data.Cell(c, 1).AsInteger() : data.Cell(c, 1).AsFloat(),
                      0.0L);
    }
    EXPECT_EQ(project_.Data().PrintTZCurves, 0);
    EXPECT_EQ(project_.Tables().TblTZDepth->RowCount(), 1);
    EXPECT_EQ(project_.Tables().Sectionaldata->RowCount(), 2);
    EXPECT_EQ(project_.Data().CriticalDepth, 0.0L);
    EXPECT_EQ(project_.Data().SoilDepth, 80.0L); // read before the points
}

TEST_F(ProjectFile, MissingFileGivesTheReadersMessage)
{
    // A file that does not exist is reported in a message naming it, and the new project's single
    // layer is kept.
    EXPECT_FALSE(project_.LoadFromFile(PathOf("gone.ks6d"), ProjectLayout::Current));
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_TRUE(messages_.Texts()[0].contains(QStringLiteral("gone.ks6d")));
    EXPECT_TRUE(project_.MustSaveAs());
    EXPECT_EQ(project_.Tables().D->RowCount(), 1);
}

TEST_F(ProjectFile, PastedLineBreaksBecomeBlanks)
{
    TProgramData& d = project_.Data();
    // "\r\n" becomes two blanks ("Pier 7  north"), a tab one.
    d.Title = QStringLiteral("Pier 7\r\nnorth\tside");
    d.Designer = QStringLiteral("A.\nB.");
    d.JobNumber = QString::fromUtf8("J\u20AC-\u4E2D");
    const QList<QByteArray> lines = Lines(SaveAs());
    EXPECT_EQ(lines[0], QByteArray("Pier 7  north side\r"));
    EXPECT_EQ(lines[1], QByteArray("A. B.\r"));
    // The euro sign is written as the single byte 0x80 and reads back as a euro sign; a character
    // the file's one-byte text cannot hold becomes '?'.
    EXPECT_EQ(lines[2], QByteArray("J\x80-?\r"));
    EXPECT_EQ(lines[3], QByteArray("1 1 2\r")); // every later record in its place
    ASSERT_TRUE(project_.LoadFromFile(PathOf("saved.ks6d"), ProjectLayout::Current));
    EXPECT_EQ(project_.Data().Title, QStringLiteral("Pier 7  north side"));
    EXPECT_EQ(project_.Data().JobNumber, QString::fromUtf8("J\u20AC-?"));
}

TEST_F(ProjectFile, DataFileNameIsAbsolute)
{
    // A relative name is made absolute against the current folder.
    project_.SetDataFileName(QStringLiteral("relative.ks6d"));
    EXPECT_EQ(project_.Data().DataFileName, QDir::current().absoluteFilePath(QStringLiteral("relative.ks6d")));
    EXPECT_FALSE(project_.MustSaveAs());
    // The older extension, in any letter case, forces a save under a new name.
    project_.SetDataFileName(PathOf("old.KSD"));
    EXPECT_TRUE(project_.MustSaveAs());
}

TEST_F(ProjectFile, FormatsInMemoryWithoutChangingTheTables)
{
    // Formatting twice gives the same bytes and leaves the project unchanged.
    const QByteArray once = FormatProjectFile(project_.Data(), project_.Tables());
    EXPECT_EQ(FormatProjectFile(project_.Data(), project_.Tables()), once);
    EXPECT_FALSE(project_.Changed());
}

} // namespace
} // namespace kestro
