// What the editing windows of the soil tables show: their comments and which
// columns of the layer data tables are visible.

#include "ProgramData.h"
#include "ProjectFileLayout.h"
#include "ProjectTableNotes.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace kestro;

namespace {

// Fixture for every test here: each test builds its own project tables, then fills the soil table
// D with three layers whose type cells hold 1, 2 and 3, which the tests read as sand, clay and
// silt.
class TableNotes : public ::testing::Test {
protected:
    TableNotes()
    {
        // Three layers: sand, clay, silt.
        tables_->D->SetRowCount(3);
        // Row r gets type r + 1, so row 0 holds 1, row 1 holds 2 and row 2 holds 3; the tests
        // expect these rows to take the sand, clay and silt templates.
        for (int row = 0; row < 3; ++row)
            tables_->D->Cell(kSoilTypeColumn, row).SetAsInteger(row + 1);
    }

    // Returns the nested table in a soil row's layer data column. The tests expect that table to
    // be replaced when the row's type changes, so each check calls this again rather than keeping
    // a reference.
    TGridTable& Layer(int row) const { return *tables_->D->Cell(kLayerDataColumn, row).AsTable(); }

    // Gathers each column's Visible flag in column order, so a whole table can be compared against
    // one expected list.
    static QList<bool> Visible(const TGridTable& t)
    {
        QList<bool> shown;
        for (int c = 0; c < t.ColumnCount(); ++c)
            shown << t.Columns(c).Visible;
        return shown;
    }

    std::unique_ptr<ProjectTables> tables_ = BuildProjectTables();
};

TEST_F(TableNotes, CommentsOfTheSoilTables)
{
    SetProjectTableComments(*tables_);
    // Splitting on a lone '\r' gives one entry per line, so the sizes asserted below count lines:
    // 5 for the soil table, 7 for sand and 5 for clay.
    const QStringList soil = tables_->D->Comments.split(u'\r');
    ASSERT_EQ(soil.size(), 5);
    EXPECT_EQ(soil[0], QStringLiteral("Max. Side Friction and Max. End Bearing:"));
    EXPECT_EQ(
        soil[1],
        QString(QChar(0x00B7)) +
            QStringLiteral(" If entries are left as zero, the program assumes no limits in side transfer"));
    EXPECT_EQ(
        soil[4],
        QString(QChar(0x00B7)) +
            QStringLiteral(" The user can use the reduction factors for LRFD requirement or other design "
                           "considerations such as driving strength loss."));

    const QStringList sand = tables_->tblDataSand->Comments.split(u'\r');
    ASSERT_EQ(sand.size(), 7);
    EXPECT_EQ(sand[4], QStringLiteral("Ko and Nq are required input, but only used by the API method "));
    const QStringList clay = tables_->tblDataClay->Comments.split(u'\r');
    ASSERT_EQ(clay.size(), 5);
    EXPECT_EQ(clay[2],
              QStringLiteral("soil plug enters the pipe.  A reduced strength may account for the fact"));
    EXPECT_EQ(clay[4], QStringLiteral("PI and YSR are required only for Offshore-Pile Design Methods."));
    // Silt has no comment, so its template and any silt layer compare equal to an empty string.
    EXPECT_EQ(tables_->tblDataSilt->Comments, QString());

    // Layers that exist already get their template's comment; new ones copy it.
    EXPECT_EQ(Layer(0).Comments, tables_->tblDataSand->Comments);
    EXPECT_EQ(Layer(1).Comments, tables_->tblDataClay->Comments);
    EXPECT_EQ(Layer(2).Comments, QString());
    // Setting the type cell alone, without calling SetProjectTableComments again, must make row 2
    // a copy of the clay template with its comment.
    tables_->D->Cell(kSoilTypeColumn, 2).SetAsInteger(kClay);
    EXPECT_EQ(Layer(2).Comments, tables_->tblDataClay->Comments);
}

// One parameter row: the load-transfer method code passed to ApplyColumnVisibility and the
// expected flags of the eight columns of each template. With code 4, columns 6 and 7 of sand and
// clay are hidden; with code 5 they are shown; silt hides columns 5 to 7 in both cases.
struct VisibilityCase {
    const char* name;
    int loadTransferMethod;
    QList<bool> sand, clay, silt;
};

// Inherits the TableNotes constructor, so each case starts with the same three fresh layers.
class ColumnVisibility : public TableNotes, public ::testing::WithParamInterface<VisibilityCase> { };

TEST_P(ColumnVisibility, ByLoadTransferMethod)
{
    const VisibilityCase& c = GetParam();
    // One call must update the three templates and the layer tables that already exist, which the
    // six checks below confirm.
    ApplyColumnVisibility(*tables_, c.loadTransferMethod);
    EXPECT_EQ(Visible(*tables_->tblDataSand), c.sand);
    EXPECT_EQ(Visible(*tables_->tblDataClay), c.clay);
    EXPECT_EQ(Visible(*tables_->tblDataSilt), c.silt);
    EXPECT_EQ(Visible(Layer(0)), c.sand);
    EXPECT_EQ(Visible(Layer(1)), c.clay);
    EXPECT_EQ(Visible(Layer(2)), c.silt);
    // A layer re-typed afterwards is a fresh copy of its template.
    tables_->D->Cell(kSoilTypeColumn, 2).SetAsInteger(kSand);
    EXPECT_EQ(Visible(Layer(2)), c.sand);
}

// clang-format off
//                     columns: 0     1     2     3     4     5      6      7
INSTANTIATE_TEST_SUITE_P(Cases, ColumnVisibility, ::testing::Values(
    VisibilityCase{"api", 4,
                   {true, true, true, true, true, true,  false, false},
                   {true, true, true, true, true, true,  false, false},
                   {true, true, true, true, true, false, false, false}},
    VisibilityCase{"userSpecified", 5,
                   {true, true, true, true, true, true,  true,  true},
                   {true, true, true, true, true, true,  true,  true},
                   {true, true, true, true, true, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TableNotes, SwitchingBackHidesTheUserColumnsAgain)
{
    // The user-specified setting followed by API must hide the user columns again, so each call
    // sets the flags in both directions rather than only switching columns on.
    ApplyColumnVisibility(*tables_, kUserSpecified);
    ApplyColumnVisibility(*tables_, kApi);
    EXPECT_FALSE(Layer(0).Columns(kUserSkinFrictionColumn).Visible);
    EXPECT_FALSE(Layer(1).Columns(kUserEndBearingColumn).Visible);
}

} // namespace
