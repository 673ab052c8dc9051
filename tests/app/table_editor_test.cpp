// The editing window's behaviour without a screen: grid texts, buttons,
// committing cells and where Enter goes.

#include "EntryErrors.h"
#include "ProjectTables.h"
#include "TableEditor.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

// One table setup, with row limits and a row count, and the expected visibility and enabling of
// the row buttons.
struct ButtonCase {
    int minRows, maxRows, rows;
    bool visible, add, insert, del;
};

// Names the case in failure messages by its rows and limits.
std::ostream& operator<<(std::ostream& os, const ButtonCase& c)
{
    return os << "rows " << c.rows << " of " << c.minRows << ".." << c.maxRows;
}

class Buttons : public testing::TestWithParam<ButtonCase> {};

// Equal minimum and maximum hide the buttons. At the maximum, adding and inserting are off; at the
// minimum, deleting is off. A maximum of 0 acts as no upper limit, so 500 rows still allow all
// three.
TEST_P(Buttons, Enabling)
{
    const ButtonCase& c = GetParam();
    TGridTable t;
    t.Add<TFloatColumn>();
    t.SetMinRows(c.minRows);
    t.SetMaxRows(c.maxRows);
    t.SetRowCount(c.rows);
    const TTableEditor::Buttons b = TTableEditor(t).ButtonState();
    EXPECT_EQ(b.visible, c.visible);
    EXPECT_EQ(b.addEnabled, c.add);
    EXPECT_EQ(b.insertEnabled, c.insert);
    EXPECT_EQ(b.deleteEnabled, c.del);
}

INSTANTIATE_TEST_SUITE_P(Cases, Buttons, testing::Values(
    //          min max rows  visible add    insert delete
    ButtonCase{2,  2,  2,    false,  false, false, false},
    ButtonCase{1,  40, 1,    true,   true,  true,  false},
    ButtonCase{1,  40, 2,    true,   true,  true,  true},
    ButtonCase{1,  40, 40,   true,   false, false, true},
    ButtonCase{1,  0,  500,  true,   true,  true,  true}));

// The sand table's grid has two heading rows, so table row 0 is grid row 2; its location column
// reads 1 and 2 for the two rows.
TEST(TableEditor, GridTexts)
{
    auto p = BuildProjectTables();
    TTableEditor e(*p->tblDataSand);
    EXPECT_EQ(e.HeadingRows(), 2);
    EXPECT_EQ(e.GridColumns(), 8); // qc is hidden
    EXPECT_EQ(e.CellText(0, 0).toStdString(), "Location, 1=Top, 2=Bottom");
    EXPECT_EQ(e.CellText(1, 1).toStdString(), "Weight, (lbs/ft^3)  ");
    EXPECT_EQ(e.CellText(2, 0).toStdString(), "1");
    EXPECT_EQ(e.CellText(3, 0).toStdString(), "2");
    EXPECT_EQ(e.CellText(3, 3).toStdString(), "0");
    EXPECT_EQ(e.Title().toStdString(), "Sand Layer Data ");
    TTableEditor d(*p->D);
    // Cells edited through a drop-down list or a button, and heading cells, cannot be selected.
    EXPECT_FALSE(d.CellSelectable(2, 1)); // soil type: drop-down list
    EXPECT_TRUE(d.CellSelectable(2, 2));
    EXPECT_FALSE(d.CellSelectable(2, 3)); // layer data: button
    EXPECT_FALSE(d.CellSelectable(1, 2)); // headings
}

// Enter moves one grid row down. From the last data row it goes to the first data row of the next
// selectable column, skipping button column 3 and, on wrapping past column 7, drop-down column 1.
TEST(TableEditor, EnterMovesDownThenToTheNextColumn)
{
    auto p = BuildProjectTables();
    TGridTable& d = *p->D;
    d.SetRowCount(2);
    TTableEditor e(d);
    using C = TTableEditor::Cell;
    const int first = e.HeadingRows();
    auto next = [&](C c) { const C n = e.NextOnEnter(c); return std::pair{n.row, n.column}; };
    EXPECT_EQ(next({first, 2}), (std::pair{first + 1, 2}));
    EXPECT_EQ(next({first + 1, 2}), (std::pair{first, 4}));  // table column 3 skipped
    EXPECT_EQ(next({first + 1, 7}), (std::pair{first, 2}));  // last column wraps, soil type skipped
}

TEST(TableEditor, InsertAndDeleteNeedADataRow)
{
    TGridTable t;
    t.Add<TFloatColumn>();
    t.SetRowCount(2);
    TTableEditor e(t);
    try {
        // Grid row 0 is a heading, so deleting it throws with this message.
        e.Delete(0); // a heading row
        FAIL();
    } catch (const EGridError& error) {
        EXPECT_EQ(error.message().toStdString(), "Grid.Row not in valid range");
    }
    // GridRow maps a table row to its grid row. Table row 2 lies past the two data rows, so
    // inserting there throws; row 1 inserts a third row and marks the table changed.
    EXPECT_THROW(e.Insert(e.GridRow(2)), EGridError);
    e.Insert(e.GridRow(1));
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_TRUE(t.Changed());
}

} // namespace
} // namespace kestro
