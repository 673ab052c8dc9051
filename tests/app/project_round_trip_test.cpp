// Every sample project read and written again: the examples give back their
// own bytes; every project gives identical bytes from its second write on;
// the CPT data beside a project gives back its values; a switch to SI and
// back keeps every value; and a file written by the model runs through the
// built engine library to the report kept in tests/data/golden.

#include "ProjectFiles.h"
#include "WordReader.h"
#include "engine_library_support.h"
#include "project_test_support.h"
#include "runner/run_codes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestro {
namespace {

using namespace kestro::project_testing;

// Gives the file name without its folders. It is used to match kFirstWriteChanges entries and to
// name the copy saved for the golden run.
QString NameOf(const QString& path) { return QFileInfo(path).fileName(); }

// The parameter is a sample path from SampleProjects(), kept as std::string for gtest and turned
// back into a QString by Sample().
class SampleProject : public ProjectFixture, public ::testing::WithParamInterface<std::string> {
protected:
    QString Sample() const { return QString::fromStdString(GetParam()); }
    QByteArray Original() const { return ReadBytes(Sample()); }
    // The CPT data file beside the sample: the same path with the suffix after the last dot of the
    // name replaced by .cpt.
    QString OriginalCpt() const { return ChangeFileExt(Sample(), QStringLiteral(".cpt")); }
};

// Where the first write may differ from a sample, and why: values of the
// user-specified method written as 0 where that method is not used, and
// cells written in their shortest form.
struct FirstWriteChange {
    const char* file;
    const char* from;
    const char* to;
};

// Each entry gives a sample's file name, the bytes its original holds, and the bytes the first
// write puts in their place.
constexpr FirstWriteChange kFirstWriteChanges[] = {
    {"closed-tension-user-area-table-si.ks6d", "\r\n0 0.030\r\n", "\r\n0 0.03\r\n"},
};

// The original is taken by value, so the replace edits only this copy. The EXPECT_TRUE catches an
// entry whose bytes are no longer in the sample; without it, replace would do nothing and the
// comparison would quietly use the unchanged original.
QByteArray ExpectedFirstWrite(const QString& path, QByteArray original)
{
    for (const FirstWriteChange& c : kFirstWriteChanges)
        if (NameOf(path) == QLatin1String(c.file)) {
            EXPECT_TRUE(original.contains(c.from)) << c.file;
            original.replace(c.from, c.to);
        }
    return original;
}

TEST_P(SampleProject, WritesBackItsBytes)
{
    ASSERT_TRUE(LoadCopy(Sample())) << messages_.Texts().join(u'|').toStdString();
    EXPECT_TRUE(messages_.Texts().isEmpty());
    // The first write may differ from the sample only as kFirstWriteChanges allows. The second
    // write, made from a reload of the first, must equal it byte for byte, and so must the CPT
    // files written beside them.
    const QByteArray first = SaveAs(QStringLiteral("first.ks6d"));
    EXPECT_EQ(first.toStdString(), ExpectedFirstWrite(Sample(), Original()).toStdString());
    ASSERT_TRUE(project_.LoadFromFile(PathOf("first.ks6d"), ProjectLayout::Current));
    EXPECT_EQ(SaveAs(QStringLiteral("second.ks6d")), first);
    EXPECT_EQ(ReadBytes(PathOf("second.cpt")), ReadBytes(PathOf("first.cpt")));
}

TEST_P(SampleProject, CptPointsKeepTheirValues)
{
    ASSERT_TRUE(LoadCopy(Sample()));
    if (!QFile::exists(OriginalCpt()))
        GTEST_SKIP() << "no CPT data file";
    TWordReader reader(OriginalCpt());
    // A CPT data file starts with the unit-system flag and the point count. Then each point
    // follows with its y read before its x.
    const int flag = reader.ReadInteger();
    const int count = reader.ReadInteger();
    EXPECT_EQ(flag, UnitSystemCode(project_.Data().UnitSystem));
    const std::vector<TFloatPoint> points = project_.CptPoints();
    ASSERT_EQ(static_cast<int>(points.size()), count);
    for (const TFloatPoint& p : points) {
        // Compared exactly, so the read into the project must give the very same values as a
        // direct read of the file.
        EXPECT_EQ(p.y, reader.ReadReal());
        EXPECT_EQ(p.x, reader.ReadReal());
    }
    // The points must also come back exactly after one write and a reload of what was written.
    SaveAs(QStringLiteral("first.ks6d"));
    ASSERT_TRUE(project_.LoadFromFile(PathOf("first.ks6d"), ProjectLayout::Current));
    const std::vector<TFloatPoint> again = project_.CptPoints();
    ASSERT_EQ(again.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(again[i].x, points[i].x);
        EXPECT_EQ(again[i].y, points[i].y);
    }
}

// Every real of the project: fields, cells of every table and sub-table,
// CPT points.
std::vector<long double> AllValues(TProject& project)
{
    TProgramData& d = project.Data();
    std::vector<long double> values = {
        d.NcPerimeter,     d.NcTipArea,   d.OuterDiameter,    d.InnerDiameter,           d.ElasticModulus,
        d.StickupLength,   d.TotalLength, d.EndSectionLength, d.EndSectionInnerDiameter, d.ZeroFrictionLength,
        d.IncrementLength, d.SoilDepth,   d.TaperAngle,       d.TensionFactor,           d.ConstantArea,
        d.CriticalDepth};
    // Held in a std::function so the lambda can call itself for table-valued columns. A row whose
    // sub-table pointer is null is skipped.
    std::function<void(const TGridTable&)> cells = [&](const TGridTable& t) {
        for (int c = 0; c < t.ColumnCount(); ++c)
            for (int r = 0; r < t.RowCount(); ++r) {
                const TColumn& column = t.Columns(c);
                if (column.Key() == ColumnKey::Float)
                    values.push_back(column.GetFloat(r));
                else if (column.Key() == ColumnKey::Table && column.GetTable(r))
                    cells(*column.GetTable(r));
            }
    };
    for (const TGridTable* t : project.Tables().All())
        cells(*t);
    for (const TFloatPoint& p : project.CptPoints())
        values.insert(values.end(), {p.x, p.y});
    return values;
}

TEST_P(SampleProject, OtherSystemAndBackKeepsTwelveDigits)
{
    ASSERT_TRUE(LoadCopy(Sample()));
    const std::vector<long double> before = AllValues(project_);
    const int system = UnitSystemCode(project_.Data().UnitSystem);
    project_.SetUnitSystem(3 - system);
    const std::vector<long double> converted = AllValues(project_);
    project_.SetUnitSystem(system);
    const std::vector<long double> after = AllValues(project_);
    ASSERT_EQ(after.size(), before.size());
    int changedByTheSwitch = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The tolerance is relative to the original: a value that was 0 must come back as exactly
        // 0.
        EXPECT_LE(std::fabs(after[i] - before[i]), 1e-12L * std::fabs(before[i])) << "value " << i;
        changedByTheSwitch += converted[i] != before[i];
    }
    // More than three values must differ while in the other system, so a switch that converts
    // nothing fails this test.
    EXPECT_GT(changedByTheSwitch, 3) << "the switch converted nothing";
}

// Each test is named by the sample's folder and base name, with hyphens turned to underscores for
// gtest. For example, golden/a-b.ks6d becomes golden_a_b.
INSTANTIATE_TEST_SUITE_P(Samples, SampleProject, ::testing::ValuesIn(SampleProjects()), [](const auto& info) {
    const QFileInfo file(QString::fromStdString(info.param));
    QString name = file.dir().dirName() + u'_' + file.completeBaseName();
    return name.replace(u'-', u'_').toStdString();
});

// Guards against a wrong examples folder, which would leave the parameterised suites with nothing
// to run.
TEST(SampleProjects, AreFound) { EXPECT_GE(SampleProjects().size(), 12u); }

// ---- Through the engine ---------------------------------------------------

class GoldenThroughTheModel : public ProjectFixture, public ::testing::WithParamInterface<std::string> { };

TEST_P(GoldenThroughTheModel, GivesTheGoldenReport)
{
    const QString golden = QString::fromStdString(GetParam());
    ASSERT_TRUE(LoadCopy(golden));
    // Saved into a folder of its own under the golden name: the report
    // names its files.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("run")));
    // The copy goes into run/ inside the test's temporary folder, keeping the golden file's name.
    const QString saved = PathOf(QStringLiteral("run/") + NameOf(golden));
    project_.SetDataFileName(saved);
    project_.SaveToFile();
    // The saved data file goes through the engine library, which must report kStatusOk. Its output
    // files are written beside the saved data file.
    ASSERT_EQ(RunThroughLibrary(saved), runner::kStatusOk);
    const QByteArray expected = ReadBytes(ChangeFileExt(golden, QStringLiteral(".ks6o")));
    ASSERT_FALSE(expected.isEmpty());
    // The .ks6o report is compared after MaskVolatileLines on both sides. The .ks6p file must
    // match byte for byte.
    EXPECT_EQ(MaskVolatileLines(ReadBytes(ChangeFileExt(saved, QStringLiteral(".ks6o")))).toStdString(),
              MaskVolatileLines(expected).toStdString());
    EXPECT_EQ(ReadBytes(ChangeFileExt(saved, QStringLiteral(".ks6p"))),
              ReadBytes(ChangeFileExt(golden, QStringLiteral(".ks6p"))));
}

// Golden projects are the sample paths that contain a /golden/ folder.
std::vector<std::string> GoldenProjects()
{
    std::vector<std::string> paths;
    for (const std::string& path : SampleProjects())
        if (path.find("/golden/") != std::string::npos)
            paths.push_back(path);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenThroughTheModel, ::testing::ValuesIn(GoldenProjects()),
                         [](const auto& info) {
                             // Only the base name is used here, since every path in this suite
                             // lies under the golden folder.
                             return QFileInfo(QString::fromStdString(info.param))
                                 .completeBaseName()
                                 .replace(u'-', u'_')
                                 .toStdString();
                         });

} // namespace
} // namespace kestro
