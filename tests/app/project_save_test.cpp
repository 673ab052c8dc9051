// Saving a project: both files complete or the old ones unchanged, the
// changed flags, the CPT data file and its points, the unit switch.

#include "CptFile.h"
#include "ProjectFiles.h"
#include "project_test_support.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>

#include <cmath>

namespace kestro {
namespace {

using namespace kestro::project_testing;

// SetUp saves a project with TotalLength 60 to pile.ks6d, and with it pile.cpt. It records the
// bytes of both files, then makes an unsaved edit to 70 and sets the changed flag. Each test
// therefore starts with files on disk that the model no longer matches.
class ProjectSave : public ProjectFixture {
protected:
    void SetUp() override
    {
        project_.SetDataFileName(PathOf("pile.ks6d"));
        project_.Data().TotalLength = 60;
        project_.SaveToFile();
        before_ = ReadBytes(PathOf("pile.ks6d"));
        beforeCpt_ = ReadBytes(PathOf("pile.cpt"));
        project_.Data().TotalLength = 70; // an edit not yet saved
        project_.SetChanged(true);
    }

    // The bytes of the SetUp save, used to show that a failed or refused save left both files as
    // they were.
    QByteArray before_, beforeCpt_;
};

TEST_F(ProjectSave, WritesBothFilesAndClearsTheFlags)
{
    // A table edit on top of the field edit. After the save, the project's flag and the table's
    // own flag must both be cleared.
    project_.Tables().D->Cell(1, 0).SetAsFloat(90);
    ASSERT_TRUE(project_.Changed());
    project_.SaveToFile();
    EXPECT_FALSE(project_.Changed());
    EXPECT_FALSE(project_.Tables().D->Changed());
    // The saved data must hold 70, the edit made in SetUp.
    EXPECT_TRUE(ReadBytes(PathOf("pile.ks6d")).contains("0 0 0 0 0 70 0\r\n"));
    // The CPT data file name follows the data file name, with its suffix changed to .cpt.
    EXPECT_EQ(project_.Data().CptFileName, PathOf("pile.cpt"));
}

TEST_F(ProjectSave, AFolderThatCannotHoldTheFileLeavesTheProjectChanged)
{
    // A path below a regular file cannot be created, whoever runs the test.
    project_.SetDataFileName(PathOf("pile.ks6d/inside.ks6d"));
    try {
        // The save must throw an EInOutError whose message names the file. The changed flag stays
        // set and the old pile.ks6d is untouched.
        project_.SaveToFile();
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("inside.ks6d"))) << e.message().toStdString();
    }
    EXPECT_TRUE(project_.Changed());
    EXPECT_EQ(ReadBytes(PathOf("pile.ks6d")), before_);
}

TEST_F(ProjectSave, ASaveThatChangesNoByteLeavesTheFilesAndTheirTimes)
{
    // This puts the model back to the bytes already on disk, so the save has nothing new to write.
    project_.Data().TotalLength = 60; // the edit taken back
    const QDateTime dataTime = QFileInfo(PathOf("pile.ks6d")).lastModified();
    const QDateTime cptTime = QFileInfo(PathOf("pile.cpt")).lastModified();
    int writes = 0;
    // The writer hook counts every file write and writes the bytes unchanged.
    project_.SetFileWriter([&](const QString&, QIODevice& file, const QByteArray& bytes) -> qint64 {
        ++writes;
        return file.write(bytes);
    });
    project_.SaveToFile();
    // No write at all, yet the save still clears the changed flag and leaves both modification
    // times as they were.
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(project_.Changed());
    EXPECT_EQ(QFileInfo(PathOf("pile.ks6d")).lastModified(), dataTime);
    EXPECT_EQ(QFileInfo(PathOf("pile.cpt")).lastModified(), cptTime);

    // One byte that differs (here in the CPT data file alone) writes both.
    project_.SetCptPoints({{100, 1}, {200, 2}});
    project_.SaveToFile();
    // Two writes, one for each file. The data file is rewritten with the same bytes it held.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(ReadBytes(PathOf("pile.ks6d")), before_);
    EXPECT_NE(ReadBytes(PathOf("pile.cpt")), beforeCpt_);
}

// A writer that fails on one of the two files, as a full disk would.
struct FailureCase {
    // name labels the test; failingSuffix picks which file's write throws, matched against the end
    // of its path.
    const char* name;
    const char* failingSuffix;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const FailureCase& c) { return os << c.name; }

class FailedWrite : public ProjectSave, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedWrite, KeepsTheChangedFlagAndBothFilesAsTheyWere)
{
    const QString failing = QString::fromLatin1(GetParam().failingSuffix);
    // Throws for the one file whose path ends in the failing suffix and writes any other file
    // normally.
    project_.SetFileWriter([&](const QString& path, QIODevice& file, const QByteArray& bytes) -> qint64 {
        if (path.endsWith(failing))
            throw EInOutError(QStringLiteral("Cannot write file \"%1\". No space left on device").arg(path));
        return file.write(bytes);
    });
    EXPECT_THROW(project_.SaveToFile(), EInOutError);
    EXPECT_TRUE(project_.Changed());
    // Both files or neither: a failure of the second file leaves the first
    // one as it was, too.
    EXPECT_EQ(ReadBytes(PathOf("pile.ks6d")), before_);
    EXPECT_EQ(ReadBytes(PathOf("pile.cpt")), beforeCpt_);
    // Only pile.ks6d and pile.cpt remain in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

// Failing on the data file and failing on the CPT file.
INSTANTIATE_TEST_SUITE_P(Cases, FailedWrite, ::testing::Values(
    FailureCase{"ProjectFile", ".ks6d"},
    FailureCase{"CptFile", ".cpt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A project whose CPT data file or GRLWEAP input file would be the project
// data file itself: saving put the CPT points over the project (and cleared
// the changed flag), the GRLWEAP export put its lines over it. Both are
// refused before anything is written.
struct SharedNameCase {
    const char* name;
    const char* project; // the project's file name
    const char* link; // a name made a link to the project file, or ""
    bool grlweap; // WriteGrlweapFile, else SaveToFile
    const char* refused; // the file named in the message
};

std::ostream& operator<<(std::ostream& os, const SharedNameCase& c) { return os << c.name; }

class SharedName : public ProjectFixture, public ::testing::WithParamInterface<SharedNameCase> {};

TEST_P(SharedName, IsRefusedBeforeAnythingIsWritten)
{
    const SharedNameCase& c = GetParam();
    // The project's path inside the test's temporary folder.
    const QString project = PathOf(QString::fromLatin1(c.project));
    WriteBytes(project, "the project as it was");
    if (*c.link) {
        // Makes the second name reach the project file through a link, so the two names lead to
        // one file even though they differ.
        ASSERT_TRUE(QFile::link(project, PathOf(QString::fromLatin1(c.link))));
    }
    project_.SetDataFileName(project);
    project_.SetChanged(true);
    project_.Data().ResultCount = 1; // a result to export
    try {
        if (c.grlweap)
            project_.WriteGrlweapFile();
        else
            project_.SaveToFile();
        FAIL() << "not refused";
    } catch (const EInOutError& e) {
        // The message is kSharedNameMessage with the refused file as %1 and the project file as
        // %2.
        EXPECT_EQ(e.message(), QString::fromLatin1(kSharedNameMessage).arg(PathOf(QString::fromLatin1(c.refused)), project));
    }
    EXPECT_EQ(ReadBytes(project), QByteArray("the project as it was"));
    EXPECT_TRUE(project_.Changed());
}

// For each of the CPT and GRLWEAP files, two cases: a project whose own name already carries that
// suffix, so changing the suffix gives the same path (pile.cpt stays pile.cpt), or a link named
// like that file.
INSTANTIATE_TEST_SUITE_P(Cases, SharedName, ::testing::Values(
    SharedNameCase{"ProjectNamedCpt",     "pile.cpt",  "",         false, "pile.cpt"},
    SharedNameCase{"CptLinkedToProject",  "pile.ks6d", "pile.cpt", false, "pile.cpt"},
    SharedNameCase{"ProjectNamedGwi",     "pile.gwi",  "",         true,  "pile.gwi"},
    SharedNameCase{"GwiLinkedToProject",  "pile.ks6d", "pile.gwi", true,  "pile.gwi"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectSave, WholeFileReplacesTheOldOneInOnePiece)
{
    // The content is replaced, and only pile.ks6d and pile.cpt are left in the folder.
    WriteWholeFile(PathOf("pile.ks6d"), "new content");
    EXPECT_EQ(ReadBytes(PathOf("pile.ks6d")), QByteArray("new content"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2); // no temporary file left
}

TEST(ChangeFileExt, ReplacesFromTheLastDotOfTheName)
{
    // Only the last dot of the file name counts. pile.old.ks6d keeps .old, and a dot in the folder
    // /a.b is ignored, so .cpt is simply appended there.
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a/pile.ks6d"), QStringLiteral(".cpt")), QStringLiteral("/a/pile.cpt"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a/pile.old.ks6d"), QStringLiteral(".cpt")), QStringLiteral("/a/pile.old.cpt"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a.b/pile"), QStringLiteral(".cpt")), QStringLiteral("/a.b/pile.cpt"));
}

// ---- CPT data file ---------------------------------------------------------

struct CptNumberCase {
    // A value and the exact text FormatCptNumber must give for it.
    long double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const CptNumberCase& c) { return os << c.text; }

class CptNumber : public ::testing::TestWithParam<CptNumberCase> {};

TEST_P(CptNumber, SevenSignificantDigits)
{
    // By the cases: one digit, six decimals, then E, a sign and at least two exponent digits. A
    // negative zero prints without its sign. 9.99999996 rounds to 10.000000, which carries into
    // 1.000000E+01.
    EXPECT_EQ(FormatCptNumber(GetParam().value).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CptNumber, ::testing::Values(
    CptNumberCase{-15,            "-1.500000E+01"},
    CptNumberCase{0,              "0.000000E+00"},
    CptNumberCase{-0.0L,          "0.000000E+00"},
    CptNumberCase{9.99999996L,    "1.000000E+01"},  // the rounding carries into the exponent
    CptNumberCase{0.004L,         "4.000000E-03"},
    CptNumberCase{1E100L,         "1.000000E+100"},
    CptNumberCase{234.56L,        "2.345600E+02"},
    CptNumberCase{9.02L,          "9.020000E+00"},  // a 0.02 m spacing survives
    CptNumberCase{1234.5678L,     "1.234568E+03"}));

TEST(CptFile, Layout)
{
    // The header line is a space, the flag (1 English, 2 SI), a space and the count. Each point
    // takes a line of y then x, each in a field of 14 characters, and every line ends in CRLF. For
    // example, {234.56, 15} gives the line "  1.500000E+01  2.345600E+02".
    EXPECT_EQ(FormatCptFile(UnitSystem::English, {}), QByteArray(" 1 0\r\n"));
    EXPECT_EQ(FormatCptFile(UnitSystem::SI, {}), QByteArray(" 2 0\r\n"));
    EXPECT_EQ(FormatCptFile(UnitSystem::English, {{234.56L, 15}, {0.004L, 16}}),
              QByteArray(" 1 2\r\n  1.500000E+01  2.345600E+02\r\n  1.600000E+01  4.000000E-03\r\n"));
}

class CptBeside : public ProjectFixture {
protected:
    // SaveAs writes cone.ks6d and, beside it, cone.cpt with the given points.
    void SaveWithPoints(const std::vector<TFloatPoint>& points)
    {
        project_.SetCptPoints(points);
        SaveAs(QStringLiteral("cone.ks6d"));
    }

    // Reads cone.ks6d back in the current layout, together with the CPT data file beside it.
    bool Reopen() { return project_.LoadFromFile(PathOf("cone.ks6d"), ProjectLayout::Current); }
};

TEST_F(CptBeside, ReopeningReadsThePointsBack)
{
    const std::vector<TFloatPoint> points = {{4600, 1}, {5212.345L, 1.02L}, {5800.5L, 1.04L}};
    SaveWithPoints(points);
    EXPECT_EQ(ReadBytes(PathOf("cone.cpt")),
              QByteArray(" 1 3\r\n  1.000000E+00  4.600000E+03\r\n  1.020000E+00  5.212345E+03\r\n"
                         "  1.040000E+00  5.800500E+03\r\n"));
    // The reset clears the points, so the reopen can only get them from cone.cpt.
    project_.CreateDefault();
    EXPECT_EQ(project_.Data().CptPointCount, 0);
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(messages_.Texts().isEmpty());
    ASSERT_EQ(project_.Data().CptPointCount, 3);
    const std::vector<TFloatPoint> read = project_.CptPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(read[i].x, points[i].x);
        EXPECT_EQ(read[i].y, points[i].y);
    }
    // The reopen also sets the motion-input curve name and the x caption, which is in ksf for this
    // English project.
    EXPECT_EQ(project_.Graphs().MotionInput.Curve(0).Name, QStringLiteral("CPT Data"));
    EXPECT_EQ(project_.Graphs().MotionInput.XCaption, QStringLiteral("Qc, ksf"));
    // Reading the points back does not count as an edit.
    EXPECT_FALSE(project_.Changed());
}

TEST_F(CptBeside, NoFileNoPoints)
{
    SaveWithPoints({{4600, 1}});
    // Without a CPT data file the project opens with no points and no message.
    QFile::remove(PathOf("cone.cpt"));
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(project_.Data().CptPointCount, 0);
    EXPECT_TRUE(project_.CptPoints().empty());
    EXPECT_TRUE(messages_.Texts().isEmpty());
}

struct DamagedCptCase {
    const char* name;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const DamagedCptCase& c) { return os << c.name; }

class DamagedCpt : public CptBeside, public ::testing::WithParamInterface<DamagedCptCase> {};

TEST_P(DamagedCpt, MessageAndNoPoints)
{
    SaveWithPoints({{4600, 1}});
    // The damaged text replaces cone.cpt. The project file itself is intact, so the load still
    // succeeds.
    WriteBytes(PathOf("cone.cpt"), GetParam().text);
    EXPECT_TRUE(Reopen()); // the project itself was read whole
    EXPECT_EQ(messages_.Texts(), QStringList{QStringLiteral("There was an error reading the input CPT file.")});
    EXPECT_EQ(project_.Data().CptPointCount, 0);
    EXPECT_TRUE(project_.CptPoints().empty());
}

// The cases are: an empty file, fewer point lines than counted, a field that is not a number, a
// unit flag other than 1 or 2, a count of 1001, and a negative count. Each gives the one message
// and no points.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedCpt, ::testing::Values(
    DamagedCptCase{"Empty",          ""},
    DamagedCptCase{"FewerPoints",    " 1 3\r\n  1.00E+00  4.60E+03\r\n"},
    DamagedCptCase{"NotANumber",     " 1 1\r\n  1.00E+00  ********\r\n"},
    DamagedCptCase{"UnitFlag",       " 5 1\r\n  1.00E+00  4.60E+03\r\n"},
    DamagedCptCase{"TooManyPoints",  " 1 1001\r\n"},
    DamagedCptCase{"NegativeCount",  " 1 -1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CptBeside, AFileOfTheOtherSystemIsConverted)
{
    SaveWithPoints({});
    WriteBytes(PathOf("cone.cpt"), " 2 1\r\n  3.048000E+00  4.788026E+03\r\n"); // SI beside an English project
    ASSERT_TRUE(Reopen());
    ASSERT_EQ(project_.CptPoints().size(), 1u);
    // 3.048 m is 10 ft, and 4788.026 kPa is about 100 ksf, so the SI file is converted to the
    // English project's units.
    EXPECT_NEAR(static_cast<double>(project_.CptPoints()[0].y), 10.0, 1e-9);   // ft
    EXPECT_NEAR(static_cast<double>(project_.CptPoints()[0].x), 100.0, 1e-5);  // ksf
}

TEST_F(CptBeside, TheFileCountsThePointsItHolds)
{
    // The header and the lines follow the points actually held: a count of 3 and four lines,
    // whatever CptPointCount says.
    project_.SetCptPoints({{1, 1}, {2, 2}, {3, 3}});
    project_.Data().CptPointCount = 5; // more than the curve holds
    SaveAs(QStringLiteral("cone.ks6d"));
    EXPECT_TRUE(ReadBytes(PathOf("cone.cpt")).startsWith(" 1 3\r\n"));
    EXPECT_EQ(ReadBytes(PathOf("cone.cpt")).count('\n'), 4);
}

// ---- Unit switch ------------------------------------------------------------

TEST_F(ProjectFixture, UnitSwitchConvertsFieldsTablesAndPointsOnce)
{
    TProgramData& d = project_.Data();
    d.TotalLength = 100;
    d.OuterDiameter = 24;
    d.ElasticModulus = 29000000;
    d.NcTipArea = 144;
    d.TaperAngle = 0.5L;
    d.TensionFactor = 0.8L;
    project_.Tables().D->Cell(1, 0).SetAsFloat(120);
    project_.SetCptPoints({{100, 15}});
    project_.SetChanged(false);
    int reloads = 0;
    // Counts each time the switch tells its listener, so the checks below can show a repeated code
    // does nothing.
    project_.OnUnitSystemChanged = [&] { ++reloads; };

    // Code 2 is SI. The switch calls the listener once and marks the project changed.
    project_.SetUnitSystem(2);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(project_.Changed());
    // By the factors ft = 3.280839895 per m, in = 39.37007874 per m and
    // lb = 224.8089237 per kN; each within about 1e-11 of the metric value.
    const long double ft = 3.280839895L, in = 39.37007874L, lb = 224.8089237L;
    // Each value must lie within 1e-15 of the value worked out from the factors, and within 1e-10
    // of the exact metric value.
    const auto near = [](long double value, long double expected, long double metric) {
        EXPECT_NEAR(static_cast<double>(value / expected), 1.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(value / metric), 1.0, 1e-10);
    };
    near(d.TotalLength, 100 / ft, 30.48L);
    // Inches become millimetres: 24 in is 609.6 mm, so the divisor is in / 1000.
    near(d.OuterDiameter, 24 / (in / 1000), 609.6L);
    // lb per square inch becomes kN per square metre: 29000000 psi gives about 199947978.75.
    near(d.ElasticModulus, 29000000 * in * in / lb, 199947978.75L);
    near(d.NcTipArea, 144 / (in * in), 0.09290304L);
    // An angle and a factor have no unit, so they stay exactly as they were.
    EXPECT_EQ(d.TaperAngle, 0.5L);
    EXPECT_EQ(d.TensionFactor, 0.8L);
    near(project_.Tables().D->Cell(1, 0).AsFloat(), 120 / ft, 36.576L);
    // A sub-table held in a cell is marked SI as well.
    EXPECT_EQ(project_.Tables().D->Cell(2, 0).AsTable()->TableUnits(), UnitSystem::SI);
    ASSERT_EQ(project_.CptPoints().size(), 1u);
    near(project_.CptPoints()[0].y, 15 / ft, 4.572L);
    // ksf to kPa: 1000 lb per kip.
    near(project_.CptPoints()[0].x, 100 * ft * ft / (lb / 1000), 4788.026311L);
    EXPECT_EQ(project_.Graphs().MotionInput.YCaption, QStringLiteral("Depth, m"));

    project_.SetChanged(false);
    // ProjectUnitSystem maps code 5 to SI, which the project already uses, so there is no reload
    // and no change.
    project_.SetUnitSystem(5); // SI again: nothing happens
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(project_.Changed());

    // Code 0 maps to English, and the values return within a relative 1e-10 or better.
    project_.SetUnitSystem(0);
    EXPECT_EQ(d.UnitSystem, UnitSystem::English);
    EXPECT_EQ(reloads, 2);
    EXPECT_NEAR(static_cast<double>(d.TotalLength), 100, 1e-10);
    EXPECT_NEAR(static_cast<double>(d.ElasticModulus), 29000000, 29000000 * 1e-12);
    EXPECT_NEAR(static_cast<double>(project_.CptPoints()[0].y), 15, 15 * 1e-12);
    EXPECT_NEAR(static_cast<double>(project_.CptPoints()[0].x), 100, 100 * 1e-12);
}

// The tables outlive every project: a new or loaded project must put them in
// its own system, or a later switch would skip tables "already" converted.
TEST_F(ProjectFixture, NewAndLoadedProjectsPutTheTablesInTheirSystem)
{
    // After an SI project is loaded, the tables are in SI. CreateDefault must put all of them back
    // to English.
    ASSERT_TRUE(LoadCopy(ExamplesFolder() + QStringLiteral("/pipe-sand-over-clay-si.ks6d")));
    ASSERT_EQ(project_.Tables().D->TableUnits(), UnitSystem::SI);
    project_.CreateDefault();
    for (const TGridTable* t : project_.Tables().All())
        EXPECT_EQ(t->TableUnits(), UnitSystem::English) << t->Caption.toStdString();
    project_.Tables().D->Cell(1, 0).SetAsFloat(100); // ft
    project_.SetUnitSystem(2);
    // The switch converts this table, so 100 ft becomes 30.48 m.
    EXPECT_NEAR(static_cast<double>(project_.Tables().D->Cell(1, 0).AsFloat()), 30.48, 1e-8);

    ASSERT_TRUE(LoadCopy(ExamplesFolder() + QStringLiteral("/pipe-sand-over-clay-english.ks6d")));
    EXPECT_EQ(project_.Tables().D->TableUnits(), UnitSystem::English);
    EXPECT_EQ(project_.Tables().D->Cell(2, 0).AsTable()->TableUnits(), UnitSystem::English);
    // A loaded English project's tables are English, and their cells keep the values stored in the
    // file.
    EXPECT_EQ(project_.Tables().D->Cell(1, 0).AsFloat(), 25.0L); // as stored, not converted
}

TEST(ProjectUnitSystem, CodesAboveTwoAreSIBelowOneEnglish)
{
    // By these cases, codes of 1 and below give English, and codes of 2 and above give SI.
    for (auto [code, system] : {std::pair{-1, UnitSystem::English}, {0, UnitSystem::English}, {1, UnitSystem::English},
                                {2, UnitSystem::SI}, {3, UnitSystem::SI}, {7, UnitSystem::SI}})
        EXPECT_EQ(ProjectUnitSystem(code), system) << code;
}

} // namespace
} // namespace kestro
