// What the Legend and Active Curves dialogs work on: copies of a graph's
// curve names and listed marks that reach the graph only when applied.

#include "ActiveLines.h"
#include "CurveStyle.h"
#include "GraphPlot.h"
#include "LineNames.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

// Five curves: the first three with the default names of the methods, the
// fourth named by the user, the fifth without any ("Curve #5"); the second
// not listed.
class GraphDialogModels : public ::testing::Test {
protected:
    void SetUp() override
    {
        graph.DefaultLineNames = {QStringLiteral("FHWA"), QStringLiteral("USACE"), QStringLiteral("API")};
        graph.SetCurveCount(5);
        graph.Curve(3).Name = QStringLiteral("Mine");
        graph.Curve(1).Listed = false;
    }
    TGraphPlot graph;
};

TEST_F(GraphDialogModels, LegendEntriesAreTheDisplayNamesOfAllCurves)
{
    const TLineNames names(graph);
    EXPECT_EQ(names.Names(), (QStringList {"FHWA", "USACE", "API", "Mine", "Curve #5"}));
    EXPECT_EQ(TLineNames::Colour(2), CurveColour(2));
}

TEST_F(GraphDialogModels, AnEmptyNameIsRefusedAndTheOldOneKept)
{
    TLineNames names(graph);
    EXPECT_FALSE(names.Rename(2, QString()));
    EXPECT_EQ(names.Name(2), QStringLiteral("API"));
    EXPECT_EQ(kLineMustHaveName, QStringLiteral("The line must have a name!"));
    EXPECT_TRUE(names.Rename(2, QStringLiteral("API RP 2A")));
    EXPECT_EQ(names.Name(2), QStringLiteral("API RP 2A"));
}

TEST_F(GraphDialogModels, RenamedEntriesReachTheGraphOnlyWhenApplied)
{
    TLineNames names(graph);
    names.Rename(0, QStringLiteral("Method 1"));
    EXPECT_EQ(graph.DisplayName(graph.Curve(0)), QStringLiteral("FHWA")); // Cancel: nothing applied
    names.ApplyTo(graph);
    EXPECT_EQ(graph.Curve(0).Name, QStringLiteral("Method 1"));
    // Every curve takes its entry, so default names become the curves' own.
    EXPECT_EQ(graph.Curve(4).Name, QStringLiteral("Curve #5"));
}

TEST_F(GraphDialogModels, ActiveLinesShowAMarkPerCurve)
{
    const TActiveLines lines(graph);
    EXPECT_EQ(lines.Line(0), QStringLiteral(" yes :    FHWA"));
    EXPECT_EQ(lines.Line(1), QStringLiteral(" no  :    USACE"));
    EXPECT_EQ(lines.Lines().size(), 5);
}

TEST_F(GraphDialogModels, ActiveLinesChangeTheMarksOfTheCopy)
{
    struct Case {
        const char* name;
        void (*change)(TActiveLines&);
        std::vector<bool> listed;
    };
    const Case cases[] = {
        {"ActivateAll", [](TActiveLines& l) { l.ActivateAll(); }, {true, true, true, true, true}},
        {"DeactivateAll", [](TActiveLines& l) { l.DeactivateAll(); }, {false, false, false, false, false}},
        {"FlipSelected", [](TActiveLines& l) { l.Flip({1, 4, 1}); }, {true, true, true, true, false}},
        {"FlipOne", [](TActiveLines& l) { l.Flip(0); }, {false, false, true, true, true}},
        {"FlipOutside", [](TActiveLines& l) { l.Flip(9); }, {true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        TActiveLines lines(graph);
        c.change(lines);
        TGraphPlot copy;
        copy.SetCurveCount(5);
        lines.ApplyTo(copy);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(copy.Curve(i).Listed, c.listed[static_cast<std::size_t>(i)]) << c.name << " curve " << i;
        EXPECT_FALSE(graph.Curve(1).Listed) << c.name << ": the graph itself is unchanged";
    }
}

} // namespace
} // namespace kestro
