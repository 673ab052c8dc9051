// The table registry: identifiers and creation-order positions from a fresh
// registry (each test starts with one), tables leaving it, the older stored
// form's template positions, and the editing-window factory.

#include "ColumnStream.h"
#include "Table.h"
#include "TableRegistry.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(TableRegistry, NumbersAndOrdersTablesByCreation)
{
    TGridTable a;
    TGridTable b;
    EXPECT_EQ(a.Identifier(), 1);
    EXPECT_EQ(b.Identifier(), 2);
    EXPECT_EQ(TableRegistry().Tables(), (std::vector<TGridTable*>{&a, &b}));
    EXPECT_EQ(TableRegistry().AtPosition(0), &a);
    EXPECT_EQ(TableRegistry().AtPosition(1), &b);
    EXPECT_EQ(TableRegistry().AtPosition(2), nullptr);
    EXPECT_EQ(TableRegistry().AtPosition(-1), nullptr);
}

TEST(TableRegistry, ADestroyedTableLeavesAndItsIdentifierIsNotReused)
{
    TGridTable a;
    int gone = 0;
    {
        TGridTable b;
        gone = b.Identifier();
        EXPECT_EQ(TableRegistry().FindByIdentifier(gone), &b);
    }
    EXPECT_EQ(TableRegistry().FindByIdentifier(gone), nullptr);
    EXPECT_EQ(TableRegistry().Tables(), (std::vector<TGridTable*>{&a}));
    TGridTable c;
    EXPECT_EQ(c.Identifier(), gone + 1);
}

// The older stored form names a template by its position in creation order:
// a table column whose first column is not enumerated has one template.
TEST(TableRegistry, OldTemplatePositionsFollowCreationOrder)
{
    TGridTable first;
    first.Caption = "first";
    first.Add<TFloatColumn>();
    TGridTable second;
    second.Caption = "second";
    second.Add<TFloatColumn>();
    TGridTable owner;
    owner.Add<TFloatColumn>();
    owner.Add<TTableColumn>().Templates = {{1, false}};
    owner.SetRowCount(1);
    ASSERT_NE(owner.Cell(1, 0).AsTable(), nullptr);
    EXPECT_EQ(owner.Cell(1, 0).AsTable()->Caption.toStdString(), "second");

    // Written back, the position becomes the template's identifier.
    TGridTable copy;
    ReadColumns(copy, WriteColumns(owner));
    const auto& templates = static_cast<const TTableColumn&>(copy.Columns(1)).Templates;
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_TRUE(templates[0].IsIdentifier);
    EXPECT_EQ(templates[0].Value, second.Identifier());
}

// An editing window that only counts what the table asks of it.
class CountingWindow final : public TTableWindow {
public:
    CountingWindow(TGridTable& table, int& shown) : table_(table), shown_(shown) {}
    void ShowWindow(bool) override { ++shown_; }
    bool IsModal() const override { return false; }
    void Retitle() override {}
    void RefreshCells() override {}
    void CloseWindow() override
    {
        table_.DetachEditor(this);
        delete this;
    }

private:
    TGridTable& table_;
    int& shown_;
};

TEST(TableRegistry, WindowsComeFromTheFactoryUntilReset)
{
    int shown = 0;
    TableRegistry().SetWindowFactory([&shown](TGridTable& t) { return new CountingWindow(t, shown); });
    {
        TGridTable t;
        t.Add<TFloatColumn>();
        t.ShowEditor();
        t.ShowEditor(); // the same window again
        EXPECT_EQ(shown, 2);
        EXPECT_TRUE(t.EditorOpen());
    } // the table closes its window
    TableRegistry().Reset();
    TGridTable t;
    t.Add<TFloatColumn>();
    t.ShowEditor();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(t.EditorOpen());
}

} // namespace
} // namespace kestro
