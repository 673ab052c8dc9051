// Grid tables: rows and row groups, depth pairs, sub-tables by soil type,
// unit conversion, changed flags, identifiers and the project's tables.

#include "EntryErrors.h"
#include "ProjectTables.h"
#include "Table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kestro {
namespace {

// A layer table with a top-depth/bottom-depth pair.
std::unique_ptr<TGridTable> DepthTable(int rows)
{
    // Column 0 is a top depth and column 1 its float partner for the bottom. The row count is set
    // only once both columns exist.
    auto t = std::make_unique<TGridTable>();
    t->Add<TFloatColumn>().TopDepth = true;
    t->Add<TFloatColumn>();
    t->SetRowCount(rows);
    return t;
}

void SetLayers(TGridTable& t, std::initializer_list<std::pair<double, double>> layers)
{
    // Rows are written in order, top then bottom. With continuous input, each top only repeats the
    // bottom already set above it.
    int r = 0;
    for (auto [top, bottom] : layers) {
        t.Cell(0, r).SetAsFloat(top);
        t.Cell(1, r).SetAsFloat(bottom);
        ++r;
    }
}

std::vector<std::pair<double, double>> Layers(const TGridTable& t)
{
    std::vector<std::pair<double, double>> layers;
    for (int r = 0; r < t.RowCount(); ++r)
        layers.emplace_back(static_cast<double>(t.Cell(0, r).AsFloat()), static_cast<double>(t.Cell(1, r).AsFloat()));
    return layers;
}

using LayerList = std::vector<std::pair<double, double>>;

TEST(DepthPairs, SettingATopOrBottomKeepsNeighboursContinuous)
{
    auto t = DepthTable(4);
    SetLayers(*t, {{0, 5}, {5, 8}, {8, 12}, {12, 20}});
    // Row index 2 is the third row; its top and the second row's bottom become 10 together.
    t->Cell(0, 2).SetAsFloat(10); // top of row 3 moves the bottom of row 2
    EXPECT_EQ(Layers(*t), (LayerList{{0, 5}, {5, 10}, {10, 12}, {12, 20}}));
    t->Cell(1, 2).SetAsFloat(14); // bottom of row 3 moves the top of row 4
    EXPECT_EQ(Layers(*t), (LayerList{{0, 5}, {5, 10}, {10, 14}, {14, 20}}));
    t->Cell(1, 3).SetAsFloat(25); // the last bottom has no next top
    EXPECT_EQ(Layers(*t), (LayerList{{0, 5}, {5, 10}, {10, 14}, {14, 25}}));
}

struct RowChange {
    const char* name;
    std::function<void(TGridTable&)> change;
    LayerList expected;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const RowChange& c) { return os << c.name; }

class DepthPairRows : public testing::TestWithParam<RowChange> {};

TEST_P(DepthPairRows, StayContinuous)
{
    auto t = DepthTable(3);
    SetLayers(*t, {{0, 5}, {5, 8}, {8, 12}});
    GetParam().change(*t);
    EXPECT_EQ(Layers(*t), GetParam().expected);
}

// Inserting at 1 gives a row with top and bottom both at the previous bottom, 5, and inserting
// first gives 0 to 0. Appending takes the last bottom, 12, as its top and 0 as its bottom.
// Deleting a middle row stretches the next row's top back to the bottom before it, so 8-12 becomes
// 5-12.
INSTANTIATE_TEST_SUITE_P(Cases, DepthPairRows, testing::Values(
    RowChange{"InsertMiddle", [](TGridTable& t) { t.InsertRowGroup(1); }, {{0, 5}, {5, 5}, {5, 8}, {8, 12}}},
    RowChange{"InsertFirst",  [](TGridTable& t) { t.InsertRowGroup(0); }, {{0, 0}, {0, 5}, {5, 8}, {8, 12}}},
    RowChange{"Append",       [](TGridTable& t) { t.AddRowGroup(); },     {{0, 5}, {5, 8}, {8, 12}, {12, 0}}},
    RowChange{"DeleteMiddle", [](TGridTable& t) { t.DeleteRowGroup(1); }, {{0, 5}, {5, 12}}},
    RowChange{"DeleteLast",   [](TGridTable& t) { t.DeleteRowGroup(2); }, {{0, 5}, {5, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DepthPairs, TopDepthNeedsAFloatPartner)
{
    TGridTable t;
    t.Add<TFloatColumn>().TopDepth = true;
    t.Add<TIntColumn>();
    try {
        // The check comes when rows are created, not when the columns are added. The message is
        // compared as it stands.
        t.SetRowCount(1);
        FAIL();
    } catch (const EGridError& e) {
        EXPECT_EQ(e.message().toStdString(), "If column if a topdepth then the next column must be a float column");
    }
}

TEST(RowGroups, AddInsertDeleteWholeGroups)
{
    TGridTable t;
    // Rows come in pairs, so asking for 3 rows gives 4.
    t.SetRowGroup(2);
    auto& c = t.Add<TIntColumn>();
    c.Default = 7;
    t.SetRowCount(3); // whole groups: 4 rows
    EXPECT_EQ(t.RowCount(), 4);
    t.Cell(0, 2).SetAsInteger(1);
    // Row 3 belongs to the group of rows 2 and 3, so two rows with the default 7 go in at row 2
    // and the old row 2, holding 1, moves to row 4.
    t.InsertRowGroup(3); // at the start of row 3's group (row 2)
    EXPECT_EQ(t.RowCount(), 6);
    EXPECT_EQ(t.Cell(0, 2).AsInteger(), 7);
    EXPECT_EQ(t.Cell(0, 4).AsInteger(), 1);
    // Row 5 is in the group of rows 4 and 5, so the row holding 1 is removed with its partner.
    t.DeleteRowGroup(5);
    EXPECT_EQ(t.RowCount(), 4);
    c.Grouped = true;
    // Writing row 1 of a grouped column also sets row 0; row 2, in the next group, keeps 7.
    t.Cell(0, 1).SetAsInteger(9); // a grouped column writes the whole group
    EXPECT_EQ(t.Cell(0, 0).AsInteger(), 9);
    EXPECT_EQ(t.Cell(0, 2).AsInteger(), 7);
    // With 4 rows, row 4 lies past the end.
    EXPECT_THROW(t.DeleteRowGroup(4), EGridError);
}

TEST(Rows, NegativeCountEmptiesAndLimitsHold)
{
    TGridTable t;
    t.Add<TFloatColumn>();
    t.Add<TStringColumn>().Default = "x";
    t.SetRowCount(3);
    EXPECT_EQ(t.Cell(1, 2).AsString().toStdString(), "x");
    // A negative count empties the table and every column with it.
    t.SetRowCount(-3);
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(t.Columns(0).RowCount(), 0);
    EXPECT_EQ(t.Columns(1).RowCount(), 0);
    t.SetMaxRows(5);
    // A count above the maximum is clipped to 5.
    t.SetRowCount(8);
    EXPECT_EQ(t.RowCount(), 5);
    try {
        t.SetMinRows(0);
        FAIL();
    } catch (const EGridError& e) {
        EXPECT_EQ(e.message().toStdString(), "Value must be greater than 0");
    }
    // While loading, a minimum of 0 is taken as 1 instead of throwing.
    t.SetLoading(true);
    t.SetMinRows(0); // a stored table with 0 takes 1
    EXPECT_EQ(t.MinRows(), 1);
}

TEST(Cells, WrongTypeAndBounds)
{
    TGridTable t;
    t.Add<TIntColumn>();
    t.Add<TFloatColumn>();
    t.SetRowCount(1);
    try {
        // An integer cell read as a float is a wrong-type error, not a conversion.
        t.Cell(0, 0).AsFloat();
        FAIL();
    } catch (const EInvalidCast& e) {
        EXPECT_EQ(e.message().toStdString(), "Data of wrong type");
    }
    EXPECT_THROW(t.Cell(1, 0).AsInteger(), EInvalidCast);
    EXPECT_THROW(t.Cell(1, 0).AsTable(), EInvalidCast);
    // Only row 0 exists.
    EXPECT_THROW(t.Cell(0, 1), EGridError);
    // Nothing infinite or undefined is stored.
    EXPECT_THROW(t.Cell(1, 0).SetAsFloat(std::numeric_limits<long double>::infinity()), EMathError);
    EXPECT_THROW(t.Cell(1, 0).SetAsFloat(std::numeric_limits<long double>::quiet_NaN()), EMathError);
    EXPECT_EQ(t.Cell(1, 0).AsFloat(), 0.0L);
    // VisibleColumn counts only visible columns, so with column 0 hidden, visible index 0 is
    // column 1 and index 1 is out of bounds.
    t.Columns(0).Visible = false;
    EXPECT_EQ(&t.VisibleColumn(0), &t.Columns(1));
    try {
        t.VisibleColumn(1);
        FAIL();
    } catch (const EGridError& e) {
        EXPECT_EQ(e.message().toStdString(), "Index out of bounds");
    }
}

struct TextCase {
    ColumnKey key;
    const char* text;
    const char* message; // empty: stored
    const char* stored;  // the cell text afterwards
};

std::ostream& operator<<(std::ostream& os, const TextCase& c)
{
    return os << "key " << static_cast<int>(c.key) << " \"" << c.text << '"';
}

class CellText : public testing::TestWithParam<TextCase> {};

// Text entry outside the editing window: integer cells check only the 32-bit
// range, enumerated cells their value names.
TEST_P(CellText, Entry)
{
    const TextCase& c = GetParam();
    TGridTable t;
    auto& e = t.Add<TEnumColumn>();
    e.ValueNames = {"a", "b", "c"};
    auto& i = t.Add<TIntColumn>();
    i.Minimum = 0;
    i.Maximum = 100;
    t.Add<TFloatColumn>();
    t.Add<TStringColumn>();
    t.SetRowCount(1);
    // Indices follow the order in which the columns were added: enum, integer, float, string.
    const int column = c.key == ColumnKey::Enum ? 0 : c.key == ColumnKey::Int ? 1 : c.key == ColumnKey::Float ? 2 : 3;
    QString message;
    // A refused entry throws; its message is kept, and the cell text is checked either way.
    try {
        t.Columns(column).SetText(0, QString::fromLatin1(c.text));
    } catch (const EAssignError& error) {
        message = error.message();
    }
    EXPECT_EQ(message.toStdString(), c.message);
    EXPECT_EQ(t.Columns(column).GetText(0).toStdString(), c.stored);
}

// Float entries are evaluated as expressions, and 1/3 shows eight decimals. Integers round halves
// to even and, outside the window, only the 32-bit range is checked, so 150 is kept despite the
// maximum of 100. Enum entries count the three names from 1 to 3, and a refused entry leaves 1.
// Strings keep a leading blank.
INSTANTIATE_TEST_SUITE_P(Cases, CellText, testing::Values(
    TextCase{ColumnKey::Float,  "2*(3+4)",  "",                                   "14"},
    TextCase{ColumnKey::Float,  "1/3",      "",                                   "0.33333333"},
    TextCase{ColumnKey::Float,  "1/0",      "Entry could not be evaluated:\rdivision by zero", "0"},
    TextCase{ColumnKey::Int,    "2.5",      "",                                   "2"},   // halves to even
    TextCase{ColumnKey::Int,    "150",      "",                                   "150"}, // range only in the window
    TextCase{ColumnKey::Int,    "3e9",      "Entry must be between -2147483648 and 2147483647.", "0"},
    TextCase{ColumnKey::Enum,   "2",        "",                                   "2"},
    TextCase{ColumnKey::Enum,   "1.5",      "Value must be an integer.",          "1"},
    TextCase{ColumnKey::Enum,   "3e9",      "Value must be an integer.",          "1"},
    TextCase{ColumnKey::Enum,   "4",        "Entry must be between 1 and 3.",     "1"},
    TextCase{ColumnKey::Enum,   "0",        "Entry must be between 1 and 3.",     "1"},
    TextCase{ColumnKey::String, " as typed","",                                   " as typed"}));

TEST(Identifiers, AssigningATakenIdentifierSwaps)
{
    TGridTable a;
    TGridTable b;
    // Giving b the identifier a holds swaps them: b takes 5002 and a takes b's former 5003.
    a.SetIdentifier(5002);
    b.SetIdentifier(5003);
    b.SetIdentifier(5002);
    EXPECT_EQ(b.Identifier(), 5002);
    EXPECT_EQ(a.Identifier(), 5003);
    // A negative identifier leaves the table's own unchanged.
    a.SetIdentifier(-4); // ignored
    EXPECT_EQ(a.Identifier(), 5003);
    TGridTable c; // a new table never takes an identifier in use
    EXPECT_NE(c.Identifier(), 5002);
    EXPECT_NE(c.Identifier(), 5003);
    // After the swap, the registry finds b under 5002.
    EXPECT_EQ(TableRegistry().FindByIdentifier(5002), &b);
}

class ProjectTablesTest : public testing::Test {
protected:
    // Each test builds a fresh set of project tables.
    std::unique_ptr<ProjectTables> p = BuildProjectTables();
};

TEST_F(ProjectTablesTest, DeclaredShapes)
{
    struct Shape {
        TGridTable* table;
        int identifier;
        const char* caption;
        int minRows, maxRows, columns;
    };
    const Shape shapes[] = {
        {p->D.get(),             10,  "Soil Properties",                              1,   40, 7},
        {p->tblDataSand.get(),   1,   "Sand Layer Data",                              2,   2,  8},
        {p->tblDataClay.get(),   2,   "Clay Layer Data",                              2,   2,  8},
        {p->tblDataSilt.get(),   19,  "Silt Layer Data",                              2,   2,  8},
        {p->TblTZDepth.get(),    0,   "Depths for Internally-generated t-z curves",   1,   100, 1},
        {p->SoilProfile.get(),   209, "Soil Profile",                                 1,   0,  2},
        {p->Sectionaldata.get(), 46,  "Cross Section Area",                           2,   100, 2},
        {p->tblClay2.get(),      6,   "",                                             2,   2,  8},
    };
    // Each table starts with exactly its minimum number of rows and is not marked changed.
    for (const Shape& s : shapes) {
        EXPECT_EQ(s.table->Identifier(), s.identifier) << s.caption;
        EXPECT_EQ(s.table->Caption.toStdString(), s.caption);
        EXPECT_EQ(s.table->MinRows(), s.minRows) << s.caption;
        EXPECT_EQ(s.table->MaxRows(), s.maxRows) << s.caption;
        EXPECT_EQ(s.table->ColumnCount(), s.columns) << s.caption;
        EXPECT_EQ(s.table->RowCount(), s.minRows) << s.caption;
        EXPECT_FALSE(s.table->Changed()) << s.caption;
    }
    EXPECT_FALSE(p->tblDataSand->Columns(5).Visible); // qc of sand is not shown
    EXPECT_EQ(p->D->Cell(5, 0).AsFloat(), 1.0L);       // factors default to 1
    EXPECT_EQ(p->tblDataSilt->Columns(7).HeadingCount(), 3);
    EXPECT_EQ(p->D->Columns(1).Heading(1).toStdString(), "of each Layer (ft)  ");
}

TEST_F(ProjectTablesTest, ChangingTheSoilTypeReplacesTheLayerData)
{
    TGridTable& d = *p->D;
    d.SetRowCount(3);
    // In D, column 0 holds the soil type and column 2 the layer's sub-table; a new layer starts as
    // sand. RowNumber is counted from 1, so row index 1 gives 2.
    TGridTable* sand = d.Cell(2, 1).AsTable();
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->Caption.toStdString(), "Sand Layer Data");
    EXPECT_EQ(sand->RowNumber(), 2);
    sand->Cell(0, 0).SetAsFloat(120);
    // Type 2 replaces the sand table with a fresh clay table, so the 120 written above is gone.
    d.Cell(0, 1).SetAsInteger(2); // sand to clay
    TGridTable* clay = d.Cell(2, 1).AsTable();
    ASSERT_NE(clay, nullptr);
    EXPECT_EQ(clay->Caption.toStdString(), "Clay Layer Data");
    EXPECT_EQ(clay->RowCount(), 2);
    EXPECT_EQ(clay->ColumnCount(), 8);
    for (int c = 0; c < clay->ColumnCount(); ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(clay->Cell(c, r).AsFloat(), 0.0L); // a fresh clone of zeros
    EXPECT_EQ(clay->RowNumber(), 2);
    // The window title is the caption followed by the row number.
    EXPECT_EQ(clay->WindowTitle().toStdString(), "Clay Layer Data 2");
    d.Cell(0, 2).SetAsInteger(3);
    EXPECT_EQ(d.Cell(2, 2).AsTable()->Caption.toStdString(), "Silt Layer Data");
    EXPECT_EQ(d.Cell(2, 0).AsTable()->Caption.toStdString(), "Sand Layer Data");
    // After row 0 is deleted, the old row 1 moves to index 0 and its sub-table reports row 1.
    d.DeleteRow(0); // sub-tables renumbered
    EXPECT_EQ(d.Cell(2, 0).AsTable()->RowNumber(), 1);
    // Only types 1 to 3 are accepted here.
    EXPECT_THROW(d.Cell(0, 0).SetAsInteger(4), EAssignError);
}

TEST_F(ProjectTablesTest, UnitConversionThereAndBack)
{
    TGridTable& d = *p->D;
    d.Cell(1, 0).SetAsFloat(30);   // ft
    d.Cell(3, 0).SetAsFloat(2000); // lbs/ft^2
    d.Cell(2, 0).AsTable()->Cell(0, 0).SetAsFloat(120); // lbs/ft^3
    d.SetTableUnits(UnitSystem::SI);
    // lb per kN and ft per m from the unit table: lbs/ft^2 to kN/m^2 divides
    // by about 20.885, lbs/ft^3 to kN/m^3 by about 6.366.
    const double lb = 224.8089237, ft = 3.280839895;
    EXPECT_NEAR(static_cast<double>(d.Cell(1, 0).AsFloat()), 30 / ft, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.Cell(3, 0).AsFloat()), 2000 / (lb / (ft * ft)), 1e-10);
    // 2000 / 20.885 ≈ 95.76 kN/m².
    EXPECT_NEAR(static_cast<double>(d.Cell(3, 0).AsFloat()), 95.7605, 1e-4);
    EXPECT_NEAR(static_cast<double>(d.Cell(2, 0).AsTable()->Cell(0, 0).AsFloat()), 120 / (lb / (ft * ft * ft)), 1e-10);
    EXPECT_EQ(d.Cell(5, 0).AsFloat(), 1.0L); // no units: unchanged
    // Sub-tables take on the parent table's unit system.
    EXPECT_EQ(d.Cell(2, 0).AsTable()->TableUnits(), UnitSystem::SI);
    d.SetTableUnits(UnitSystem::English);
    // Converting back restores each value to within 1e-12.
    EXPECT_NEAR(static_cast<double>(d.Cell(1, 0).AsFloat()), 30, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.Cell(3, 0).AsFloat()), 2000, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.Cell(2, 0).AsTable()->Cell(0, 0).AsFloat()), 120, 1e-12);
    // A layer added in SI gets an SI sub-table.
    d.SetTableUnits(UnitSystem::SI);
    // A layer added while in SI gets its sub-table in SI from the start.
    d.AddRowGroup();
    EXPECT_EQ(d.Cell(2, 1).AsTable()->TableUnits(), UnitSystem::SI);
}

TEST_F(ProjectTablesTest, ChangedFlagsReachIntoSubTables)
{
    TGridTable& d = *p->D;
    EXPECT_FALSE(d.Changed());
    // A change inside a sub-table marks D changed, and clearing D clears its sub-tables too.
    d.Cell(2, 0).AsTable()->Cell(1, 1).SetAsFloat(30);
    EXPECT_TRUE(d.Changed());
    d.SetChanged(false);
    EXPECT_FALSE(d.Changed());
    EXPECT_FALSE(d.Cell(2, 0).AsTable()->Changed());
    d.SetChanged(true);
    EXPECT_TRUE(d.Changed());
}

TEST_F(ProjectTablesTest, RowLimits)
{
    // TblTZDepth is clipped at its maximum of 100 rows.
    p->TblTZDepth->SetRowCount(150); // the engine reads 100 depths
    EXPECT_EQ(p->TblTZDepth->RowCount(), 100);
    // D cannot go below one layer, and that layer still has its sub-table.
    p->D->SetRowCount(0);            // the project keeps one layer
    EXPECT_EQ(p->D->RowCount(), 1);
    EXPECT_NE(p->D->Cell(2, 0).AsTable(), nullptr);
    // Sectionaldata, declared with a minimum of 2, still takes 0 rows here.
    p->Sectionaldata->SetRowCount(0); // other tables may be emptied
    EXPECT_EQ(p->Sectionaldata->RowCount(), 0);
}

TEST(ChangeCallback, RunsWithColumnAndRow)
{
    TGridTable t;
    t.Add<TFloatColumn>().TopDepth = true;
    t.Add<TFloatColumn>();
    t.SetRowCount(2);
    std::vector<std::pair<int, int>> calls;
    t.OnCellChanged = [&](int column, int row) { calls.emplace_back(column, row); };
    // Setting row 1's top first moves row 0's bottom, so the callback reports column 1, row 0 and
    // then the cell that was written.
    t.Cell(0, 1).SetAsFloat(3);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}})); // partner first, target last
}

} // namespace
} // namespace kestro
