// The Control Options, Project Title, critical-depth and t-z print windows
// without a screen.

#include "ControlOptionsModel.h"
#include "CriticalDepthModel.h"
#include "Project.h"
#include "TZPrintModel.h"
#include "TitleModel.h"

#include <gtest/gtest.h>

using namespace kestro;

namespace {

class OptionModels : public ::testing::Test {
protected:
    TProgramData& Data() { return project_.Data(); }
    TProject project_;
};

// The engine steps down the pile by the increment: one of none (or a
// negative one) is shown and stored as 1.
TEST_F(OptionModels, IncrementLength)
{
    struct Case {
        long double stored, shown, typed, written;
    };
    // clang-format off
    const Case cases[] = {
        {0.0L,   1.0L,   0.0L,   1.0L},
        {-2.0L,  1.0L,   -2.0L,  1.0L},
        {1e-7L,  1.0L,   5e-7L,  1.0L},
        {0.5L,   0.5L,   0.25L,  0.25L},
        {2.0L,   2.0L,   2.0L,   2.0L},
    };
    // clang-format on
    for (const Case& c : cases) {
        Data().IncrementLength = c.stored;
        TControlOptionsModel model;
        model.Load(Data(), {});
        EXPECT_EQ(model.IncrementLength, c.shown) << double(c.stored);
        model.IncrementLength = c.typed;
        model.Store(project_);
        EXPECT_EQ(Data().IncrementLength, c.written) << double(c.typed);
        EXPECT_EQ(model.IncrementLength, c.written);
    }
}

TEST_F(OptionModels, PrintEveryRoundedToTheNearestInteger)
{
    // Halves go to the even neighbour, as every rounding of the program.
    const std::pair<long double, int> cases[] = {{2.6L, 3}, {2.4L, 2}, {2.5L, 2},
                                                 {3.5L, 4}, {1.0L, 1}, {500.0L, 500}};
    for (const auto& [typed, stored] : cases) {
        TControlOptionsModel model;
        model.Load(Data(), {});
        model.PrintEvery = typed;
        model.Store(project_);
        EXPECT_EQ(Data().PrintEvery, stored) << double(typed);
    }
}

TEST_F(OptionModels, TextEditorIsLoadedFromTheProgram)
{
    TControlOptionsModel model;
    model.Load(Data(), QStringLiteral("/usr/bin/kate"));
    EXPECT_EQ(model.TextEditor, QStringLiteral("/usr/bin/kate"));
    model.Store(project_);
    EXPECT_FALSE(project_.Changed()); // a setting of the program, not of the project
}

TEST_F(OptionModels, TitleLineBreaksBecomeBlanks)
{
    TTitleModel model;
    model.Load(Data());
    model.Title = QStringLiteral("Pier 12\r\nsouth\tabutment");
    model.Designer = QStringLiteral("A.\nEngineer");
    model.Store(project_);
    EXPECT_EQ(Data().Title, QStringLiteral("Pier 12  south abutment"));
    EXPECT_EQ(Data().Designer, QStringLiteral("A. Engineer"));
}

TEST_F(OptionModels, DesignerAndJobNumberMarkTheProjectChanged)
{
    for (const auto& edit : {&TTitleModel::Designer, &TTitleModel::JobNumber, &TTitleModel::Title}) {
        project_.SetChanged(false);
        TTitleModel model;
        model.Load(Data());
        model.Store(project_);
        EXPECT_FALSE(project_.Changed());
        model.*edit += QStringLiteral("X");
        model.Store(project_);
        EXPECT_TRUE(project_.Changed());
    }
}

// The field holds 80 characters; a longer title read from a file is shown
// cut and kept whole unless the user edits it.
TEST_F(OptionModels, LongTitleKeptUnlessEdited)
{
    const QString longTitle = QString(90, u'T');
    Data().Title = longTitle;
    TTitleModel model;
    model.Load(Data());
    EXPECT_EQ(model.Title.size(), kTitleLength);
    model.Store(project_);
    EXPECT_EQ(Data().Title, longTitle);
    EXPECT_FALSE(project_.Changed());
    model.Title.chop(1);
    model.Store(project_);
    EXPECT_EQ(Data().Title, QString(79, u'T'));
}

TEST_F(OptionModels, CriticalDepthKeptWhenHidden)
{
    Data().CriticalDepthOption = 2;
    Data().CriticalDepth = 12;
    TCriticalDepthModel model;
    model.Load(Data());
    EXPECT_TRUE(model.DepthVisible());
    model.Option = 0;
    EXPECT_FALSE(model.DepthVisible());
    model.Depth = 15;
    model.Store(project_);
    EXPECT_EQ(Data().CriticalDepthOption, 0);
    EXPECT_EQ(Data().CriticalDepth, 15.0L);
}

TEST_F(OptionModels, TZPrintKeepsTheDepths)
{
    TGridTable& depths = *project_.Tables().TblTZDepth;
    depths.SetRowCount(2);
    depths.Cell(0, 0).SetAsFloat(10);
    depths.Cell(0, 1).SetAsFloat(40);
    Data().PrintTZCurves = 1;
    TTZPrintModel model;
    model.Load(Data());
    EXPECT_TRUE(model.EditDepthsEnabled());
    model.Print = false;
    EXPECT_FALSE(model.EditDepthsEnabled());
    model.Store(project_);
    EXPECT_EQ(Data().PrintTZCurves, 0);
    ASSERT_EQ(depths.RowCount(), 2);
    EXPECT_EQ(depths.Cell(0, 1).AsFloat(), 40.0L);
}

} // namespace
