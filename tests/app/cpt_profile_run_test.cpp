// A CPT profile read through the CPT data window's model into a project with
// the four cone methods, saved, run through the engine library, reopened,
// saved and run again: the ".cpt" carries the points read to seven
// significant digits, and the second run gives the same results.

#include "CptDataModel.h"
#include "CptFile.h"
#include "MessageLayer.h"
#include "Project.h"
#include "ProjectFiles.h"
#include "engine_library_support.h"
#include "runner/run_codes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kestro;
using namespace kestro::project_testing;

namespace {

// SI open pipe of 40 m with NGI, ICP/MTD, Fugro and UWA selected (and API).
const QString kConeProject = QStringLiteral(KESTRO_TEST_DATA "/golden/cpt-methods-open-pipe-si.ks6d");

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A field record in MPa: 150 readings down to 59.6 m whose depths and
// cone resistances need more than three digits (0.413 m, 4.1327 MPa).
QByteArray FieldRecord()
{
    QByteArray text = "depth(m) qc(MPa) fs(MPa)\n";
    for (int i = 0; i < 150; ++i) {
        const double depth = 0.413 + 0.397 * i;
        const double qc = 4.1327 + 0.0913 * i + 1.7 * std::sin(0.37 * i);
        text += QByteArray::number(depth, 'f', 3) + ' ' + QByteArray::number(qc, 'f', 4) + " 0.05\n";
    }
    return text;
}

class CptProfileRun : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Saves the project into a folder of its own under one name (the report
    // names its files), runs the engine there and returns the plot data.
    QByteArray SaveAndRun(TProject& project, const QString& folder)
    {
        const QString file = Path(folder + QStringLiteral("/cone.ks6d"));
        QDir().mkpath(QFileInfo(file).absolutePath());
        project.SetDataFileName(file);
        project.SaveToFile();
        EXPECT_EQ(RunThroughLibrary(file), runner::kStatusOk);
        report_ = MaskVolatileLines(ReadAll(ChangeFileExt(file, QStringLiteral(".ks6o"))));
        cpt_ = ReadAll(ChangeFileExt(file, QStringLiteral(".cpt")));
        return ReadAll(ChangeFileExt(file, QStringLiteral(".ks6p")));
    }

    QTemporaryDir dir_;
    MessageRecorder messages_;
    QByteArray report_;
    QByteArray cpt_;
};

TEST_F(CptProfileRun, ReopenedGivesTheSameConeResults)
{
    WriteAll(Path("field/cpt-site.txt"), FieldRecord());
    TProject project;
    ASSERT_TRUE(project.LoadFromFile(kConeProject, ProjectLayout::Current));
    TCptDataModel model;
    model.Load(project.Data());
    model.SourceFile = Path("field/cpt-site.txt");
    model.DataLines = 150;
    model.HeaderLines = 1;
    model.ColumnCount = 3;
    model.StressFactor = 1000; // MPa to kPa
    model.Store(project);
    model.Plot(project, CptPlot::Qc);
    ASSERT_TRUE(messages_.Records().empty()) << messages_.Texts().join(' ').toStdString();
    const std::vector<TFloatPoint> read = project.CptPoints();
    ASSERT_EQ(read.size(), 150u);

    const QByteArray first = SaveAndRun(project, QStringLiteral("first"));
    const QByteArray firstReport = report_;
    ASSERT_FALSE(first.isEmpty());
    // The ".cpt" holds the points read, seven significant digits each. By
    // hand: depth 0.413 m, qc 4.1327 MPa × 1000 = 4132.7 kPa.
    const QList<QByteArray> lines = cpt_.split('\n');
    ASSERT_GE(lines.size(), 151);
    EXPECT_EQ(lines[0], " 2 150\r");
    EXPECT_EQ(lines[1], "  4.130000E-01  4.132700E+03\r");
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(QString::fromLatin1(lines[qsizetype(i) + 1]),
                  "  " + FormatCptNumber(read[i].y) + "  " + FormatCptNumber(read[i].x) + "\r");
    // The profile read is what the cone methods used: the golden project's
    // own 60-point profile gave other results.
    EXPECT_NE(first, ReadAll(ChangeFileExt(kConeProject, QStringLiteral(".ks6p"))));

    TProject reopened;
    ASSERT_TRUE(reopened.LoadFromFile(Path("first/cone.ks6d"), ProjectLayout::Current));
    const std::vector<TFloatPoint> back = reopened.CptPoints();
    ASSERT_EQ(back.size(), read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Seven significant digits: within 5e-7 of each value.
        EXPECT_NEAR(double(back[i].x), double(read[i].x), 5e-7 * std::fabs(double(read[i].x)));
        EXPECT_NEAR(double(back[i].y), double(read[i].y), 5e-7 * std::fabs(double(read[i].y)));
    }
    const QByteArray firstCpt = cpt_;
    EXPECT_EQ(SaveAndRun(reopened, QStringLiteral("second")), first);
    EXPECT_EQ(cpt_, firstCpt);
    EXPECT_EQ(report_.toStdString(), firstReport.toStdString());
}

} // namespace
