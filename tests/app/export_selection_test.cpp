// The export dialog's list without a screen: the ten graphs in the dialog's
// order with their captions, enabling and ticking from the Graphics menu's
// rules, Select All and Unselect All touching only enabled entries, and the
// ticked graphs handed to the workbook in list order.

#include "ExportSelection.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

using Flags = std::array<bool, ExportableGraphCount>;

TEST(ExportableGraphs, TenGraphsInTheDialogsOrder)
{
    ProjectGraphs graphs;
    const char* captions[] = {
        "Unit Skin Friction vs Depth",
        "Accumulated Skin Friction vs Depth",
        "Tip Resistance vs Depth",
        "Total Capacity vs Depth",
        "Load Distribution",
        "Combine Plot",
        "Axial Load vs Settlement",
        "Internally-Generated t-z Curves",
        "Extra t-z curves at User Specified Depths",
        "Internally-Generated Q-w Curve",
    };
    const auto list = ExportableGraphs(graphs);
    for (int i = 0; i < ExportableGraphCount; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->Caption, QLatin1String(captions[i]))
            << "entry " << i + 1;
    EXPECT_EQ(list[7], &graphs.pltTZcurves);
    EXPECT_EQ(list[9], &graphs.PltQw);
}

class ExportSelectionTest : public ::testing::Test {
protected:
    void Activate(const Flags& enabled) { selection_.Activate(ExportableGraphs(graphs_), enabled); }

    Flags Ticked() const
    {
        Flags ticked {};
        for (std::size_t i = 0; i < ticked.size(); ++i)
            ticked[i] = selection_.Entries()[i].ticked;
        return ticked;
    }

    ProjectGraphs graphs_;
    ExportSelection selection_;
};

// Under tension: everything but the tip resistance (3) and the Q-w curve (10).
constexpr Flags tension = {true, true, false, true, true, true, true, true, true, false};

TEST_F(ExportSelectionTest, EntriesAreEnabledAndTickedExactlyAsTheirMenuItems)
{
    const Flags cases[] = {Flags {}, tension,
                           Flags {true, true, true, true, true, true, true, true, true, true}};
    for (const Flags& enabled : cases) {
        Activate(enabled);
        for (std::size_t i = 0; i < enabled.size(); ++i) {
            EXPECT_EQ(selection_.Entries()[i].enabled, enabled[i]) << "entry " << i + 1;
            EXPECT_EQ(selection_.Entries()[i].ticked, enabled[i]) << "entry " << i + 1;
        }
        EXPECT_EQ(selection_.CanGenerate(), enabled != Flags {});
    }
    EXPECT_EQ(selection_.Entries()[5].caption, QStringLiteral("Combine Plot"));
}

TEST_F(ExportSelectionTest, SelectAllAndUnselectAllTouchOnlyEnabledEntries)
{
    Activate(tension);
    selection_.UnselectAll();
    EXPECT_EQ(Ticked(), Flags {});
    EXPECT_FALSE(selection_.CanGenerate());
    selection_.SelectAll();
    EXPECT_EQ(Ticked(), tension); // tip and Q-w stay off
    EXPECT_TRUE(selection_.CanGenerate());
}

TEST_F(ExportSelectionTest, OnlyEnabledEntriesCanBeTicked)
{
    Activate(tension);
    const struct {
        int entry;
        bool tick;
        bool ticked;
    } steps[] = {
        {2, true, false}, // tip resistance under tension: stays off
        {9, true, false}, // Q-w
        {0, false, false}, // an enabled entry unticked by hand
        {0, true, true},   {-1, true, false}, // outside the list: nothing
        {10, true, false},
    };
    for (const auto& s : steps)
        EXPECT_EQ(selection_.SetTicked(s.entry, s.tick), s.ticked) << "entry " << s.entry;
}

TEST_F(ExportSelectionTest, TickedGraphsGoToTheWorkbookInListOrder)
{
    Activate(tension);
    for (int i : {0, 1, 3, 4, 5})
        selection_.SetTicked(i, false);
    const std::vector<const TGraphPlot*> expected = {&graphs_.pltAxial, &graphs_.pltTZcurves,
                                                     &graphs_.PltExtraTZ};
    EXPECT_EQ(selection_.TickedGraphs(), expected);
    selection_.UnselectAll();
    EXPECT_TRUE(selection_.TickedGraphs().empty());
}

} // namespace
} // namespace kestro
