// The soil layers window's model on a project without a screen: headings and
// widths, the soil type list, type changes with their carried values, and
// adding, inserting and deleting layers within the project's limits.

#include "EngineLimits.h"
#include "MessageLayer.h"
#include "SoilLayersModel.h"
#include "soil_layers_fixture.h"

#include <gtest/gtest.h>

namespace kestro {
namespace {

using namespace soil_testing;

// Delete's confirmation is answered from the answers queued on the recorder, and each message
// shown is kept as a record for the test to read.
class SoilLayersModelTest : public ::testing::Test {
protected:
    // Declared before the project, so the recorder is constructed first and destroyed last.
    MessageRecorder messages_;
    TProject project_;
};

// Compares both lines of every column heading in English and in SI. Only the lines with units
// differ (ft or m, lb/ft^2 or kN/m^2), and the padding blanks are part of each expected text.
TEST(SoilLayersGrid, HeadingsFollowTheUnitSystemWithTheirBlanks)
{
    struct Case {
        int column;
        int line;
        const char* english;
        const char* si;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, "  Layer ",                   "  Layer "},
        {0, 1, "        ",                   "        "},
        {1, 0, " Soil Type ",                " Soil Type "},
        {1, 1, "           ",                "           "},
        {2, 0, " Depth at Bottom * ",        " Depth at Bottom * "},
        {2, 1, " of each layer (ft) ",       " of each layer (m) "},
        {3, 0, " Max. Side Friction ** ",    " Max. Side Friction ** "},
        {3, 1, "       (lb/ft^2)    ",       "       (kN/m^2)    "},
        {4, 0, " Max. End Bearing ** ",      " Max. End Bearing ** "},
        {4, 1, "       (lb/ft^2)    ",       "       (kN/m^2)    "},
        {5, 0, " Reduction/Resistance *** ", " Reduction/Resistance *** "},
        {5, 1, " Factors on Side Friction ", " Factors on Side Friction "},
        {6, 0, " Reduction/Resistance *** ", " Reduction/Resistance *** "},
        {6, 1, "  Factors on End Bearing ",  "  Factors on End Bearing "},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " line " << c.line);
        EXPECT_EQ(LayerGridHeading(c.column, c.line, UnitSystem::English), QString::fromLatin1(c.english));
        EXPECT_EQ(LayerGridHeading(c.column, c.line, UnitSystem::SI), QString::fromLatin1(c.si));
    }
}

// At a grid width of 817 the design widths come back exactly, and at 1634 each doubles, so a width
// is its design width times the grid width over 817.
TEST(SoilLayersGrid, WidthsScaleWithTheGrid)
{
    const int design[] = {131, 72, 94, 106, 106, 135, 135};
    for (int c = 0; c < kLayerGridColumns; ++c) {
        EXPECT_EQ(LayerGridColumnWidth(c, 817), design[c]);
        EXPECT_EQ(LayerGridColumnWidth(c, 1634), 2 * design[c]);
    }
    // 72 * 1000 / 817 = 88.127 and 131 * 1000 / 817 = 160.34: rounded.
    EXPECT_EQ(LayerGridColumnWidth(1, 1000), 88);
    EXPECT_EQ(LayerGridColumnWidth(0, 1000), 160);
}

// Silt is allowed only when USACE is the one selected method. A second method of any kind, or no
// method at all, rules it out.
TEST(SoilLayersGrid, SiltOnlyUnderUsaceAlone)
{
    struct Case {
        std::vector<int> methods;
        bool silt;
    };
    const Case cases[] = {
        {{kUsace}, true}, {{kUsace, kApi}, false},           {{kApi}, false},         {{kFhwa}, false},
        {{}, false},      {{kUsace, kRevisedLambda}, false}, {{kUsace, kUwa}, false},
    };
    for (const Case& c : cases) {
        // A fresh program data per case, with every method cleared before the listed ones are set.
        TProgramData data;
        data.CapacityMethods.fill(0);
        for (int m : c.methods)
            data.CapacityMethod(m) = 1;
        EXPECT_EQ(SiltAllowed(data), c.silt) << c.methods.size() << " methods";
    }
}

// Silt is offered when allowed. A layer already of silt also keeps it in its list, so its own type
// stays selectable.
TEST(SoilLayersGrid, TypeListOffersSiltWhenAllowedOrAlreadySilt)
{
    const QStringList two = {"Sand", "Clay"};
    const QStringList three = {"Sand", "Clay", "Silt"};
    EXPECT_EQ(SoilTypeItems(true, kSand), three);
    EXPECT_EQ(SoilTypeItems(false, kSand), two);
    EXPECT_EQ(SoilTypeItems(false, kClay), two);
    // A silt layer under other methods still finds its own item.
    EXPECT_EQ(SoilTypeItems(false, kSilt), three);
}

// The model decides on silt when built and again only on Refresh, which also makes the first layer
// current.
TEST_F(SoilLayersModelTest, RefreshDecidesSiltAndMakesTheFirstLayerCurrent)
{
    FillLayers(project_, {kSand, kSilt});
    SelectMethods(project_, {kUsace});
    TSoilLayersModel model(project_);
    model.SetCurrentLayer(1);
    EXPECT_TRUE(model.SiltAllowed());
    SelectMethods(project_, {kApi});
    EXPECT_TRUE(model.SiltAllowed()); // until the window is entered again
    model.Refresh();
    EXPECT_FALSE(model.SiltAllowed());
    EXPECT_EQ(model.CurrentLayer(), 0);
    // After the refresh under API, the sand layer gets two items, while the silt layer keeps three
    // with Silt at index 2.
    EXPECT_EQ(model.TypeItems(0), QStringList({"Sand", "Clay"}));
    EXPECT_EQ(model.TypeItems(1), QStringList({"Sand", "Clay", "Silt"}));
    EXPECT_EQ(model.TypeItem(1), 2);
}

// What survives a change of soil type, for both rows: always the unit weight
// and the user-specified unit values; sand and silt share friction angle,
// blow counts and Ko, clay and silt the undrained shear strength.
TEST_F(SoilLayersModelTest, TypeChangeCarriesTheSharedValues)
{
    struct Carried {
        int from;
        int to;
        std::vector<std::pair<int, int>> kept; // (old column, new column) besides 0, 6, 7
    };
    // Sand and silt share columns 1 to 3. Sand and clay share nothing beyond columns 0, 6 and 7.
    // Silt and clay move the undrained strength between their own column constants.
    const Carried cases[] = {
        {kSand, kSilt, {{1, 1}, {2, 2}, {3, 3}}},
        {kSilt, kSand, {{1, 1}, {2, 2}, {3, 3}}},
        {kSand, kClay, {}},
        {kClay, kSand, {}},
        {kSilt, kClay, {{silt_column::kUndrainedStrength, clay_column::kUndrainedStrength}}},
        {kClay, kSilt, {{clay_column::kUndrainedStrength, silt_column::kUndrainedStrength}}},
    };
    for (const Carried& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // Layer 0 stays sand as a control; layer 1 starts as the type being changed from.
        FillLayers(project_, {kSand, c.from});
        TSoilLayersModel model(project_);
        // Besides the new type, the change makes that layer current and marks the project changed.
        model.ChangeType(1, c.to);
        EXPECT_EQ(LayerType(project_, 1), c.to);
        EXPECT_EQ(model.CurrentLayer(), 1);
        EXPECT_TRUE(project_.Changed());
        std::vector<std::pair<int, int>> kept = {{0, 0}, {6, 6}, {7, 7}};
        kept.insert(kept.end(), c.kept.begin(), c.kept.end());
        for (int column = 0; column < 8; ++column)
            for (int row : {kTopRow, kBottomRow}) {
                // Looks for the pair whose new column is this one. Its old column gives the filled
                // value that must have been carried; with no pair the cell must read 0. Clay to
                // silt, for example, expects the silt strength cell to hold FilledValue(1, clay
                // strength column, row).
                const auto source =
                    std::find_if(kept.begin(), kept.end(), [&](auto p) { return p.second == column; });
                const long double expected = source == kept.end() ? 0.0L : FilledValue(1, source->first, row);
                EXPECT_EQ(LayerCell(project_, 1, column, row), expected)
                    << "column " << column << " row " << row;
            }
        // The layer's other values and the other layer stay.
        EXPECT_EQ(LayerValue(project_, kBottomDepthColumn, 1), 20.0L);
        EXPECT_EQ(LayerCell(project_, 0, 1, kTopRow), FilledValue(0, 1, kTopRow));
    }
}

TEST_F(SoilLayersModelTest, SandToSiltKeepsAnglesBlowCountsAndKo)
{
    project_.Tables().D->SetRowCount(1);
    TGridTable& sand = LayerData(project_, 0);
    const long double values[][2] = {{115, 120}, {32, 34}, {10, 12}, {0.5, 0.5}};
    for (int column = 0; column < 4; ++column)
        for (int row : {kTopRow, kBottomRow}) {
            const long double v = values[column][row];
            // The blow count column is written as integers, the column type LayerCell reads back.
            if (column == kBlowCountColumn)
                sand.Cell(column, row).SetAsInteger(static_cast<int>(v));
            else
                sand.Cell(column, row).SetAsFloat(v);
        }
    TSoilLayersModel model(project_);
    model.ChangeTypeItem(0, 2); // the third item, Silt
    for (int column = 0; column < 4; ++column)
        for (int row : {kTopRow, kBottomRow})
            EXPECT_EQ(LayerCell(project_, 0, column, row), values[column][row]);
}

// Choosing again the item of the current type (index 1, Clay) keeps the same data table, its
// values and an unchanged project.
TEST_F(SoilLayersModelTest, TheSameTypeAgainChangesNothing)
{
    FillLayers(project_, {kClay});
    // The table's address is kept so the check below can see it was not replaced.
    TGridTable* before = &LayerData(project_, 0);
    TSoilLayersModel model(project_);
    model.ChangeTypeItem(0, 1);
    EXPECT_EQ(&LayerData(project_, 0), before);
    EXPECT_EQ(LayerCell(project_, 0, 3, kBottomRow), FilledValue(0, 3, kBottomRow));
    EXPECT_FALSE(project_.Changed());
}

TEST_F(SoilLayersModelTest, AValueMarksTheProjectChangedOnlyWhenItDiffers)
{
    FillLayers(project_, {kSand});
    TSoilLayersModel model(project_);
    // 10 is the depth FillLayers already gave layer 0, so setting it is no change.
    model.SetValue(0, LayerField::Depth, 10);
    EXPECT_FALSE(project_.Changed());
    const std::pair<LayerField, int> fields[] = {
        {LayerField::Depth, kBottomDepthColumn},
        {LayerField::MaxSideFriction, kMaxSideFrictionColumn},
        {LayerField::MaxEndBearing, kMaxEndBearingColumn},
        {LayerField::SideFactor, kSideFactorColumn},
        {LayerField::EndFactor, kEndFactorColumn},
    };
    for (auto [field, column] : fields) {
        // 0.75 differs from every filled value, so each field takes it, reads back "0.75" and
        // marks the project changed.
        model.SetValue(0, field, 0.75L);
        EXPECT_EQ(LayerValue(project_, column, 0), 0.75L);
        EXPECT_EQ(model.ValueText(0, field), "0.75");
    }
    EXPECT_TRUE(project_.Changed());
}

TEST_F(SoilLayersModelTest, FortyLayersAtMost)
{
    // A new project starts with one layer.
    TSoilLayersModel model(project_);
    ASSERT_EQ(model.LayerCount(), 1);
    while (model.CanAdd())
        model.Add();
    EXPECT_EQ(model.LayerCount(), kMaxSoilLayers);
    EXPECT_EQ(kMaxSoilLayers, 40);
    // An insert would make a forty-first layer, which neither the file nor
    // the engine can hold.
    EXPECT_FALSE(model.CanInsert());
    // Both calls come at the limit and must leave the count at 40. Deleting is still allowed.
    model.Add();
    model.Insert();
    EXPECT_EQ(model.LayerCount(), 40);
    EXPECT_TRUE(model.CanDelete());
}

TEST_F(SoilLayersModelTest, AnAddedLayerIsAFreshSandLayer)
{
    // The added layer goes after the clay one. It is sand, with depth and limits 0, factors 1, its
    // data cells 0, and the project changed.
    FillLayers(project_, {kClay});
    TSoilLayersModel model(project_);
    model.Add();
    ASSERT_EQ(model.LayerCount(), 2);
    EXPECT_EQ(LayerType(project_, 1), kSand);
    const std::pair<LayerField, long double> defaults[] = {
        {LayerField::Depth, 0},      {LayerField::MaxSideFriction, 0}, {LayerField::MaxEndBearing, 0},
        {LayerField::SideFactor, 1}, {LayerField::EndFactor, 1},
    };
    for (auto [field, value] : defaults)
        EXPECT_EQ(model.Value(1, field), value);
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(LayerCell(project_, 1, column, kBottomRow), 0.0L);
    EXPECT_TRUE(project_.Changed());
}

// Inserting at layer 2 of 3: layers 3 and 4 hold the former layers 2 and 3
// with all their values and data; the new layer 2 is a fresh sand layer,
// not the soil data of the layer that was at its place.
TEST_F(SoilLayersModelTest, InsertMovesTheLayersDownWithTheirData)
{
    FillLayers(project_, {kClay, kSand, kSilt});
    TSoilLayersModel model(project_);
    // Insert puts the new layer at the current index and keeps that index current, so the layer
    // that was there moves down.
    model.SetCurrentLayer(1);
    model.Insert();
    ASSERT_EQ(model.LayerCount(), 4);
    EXPECT_EQ(model.CurrentLayer(), 1);
    const int types[] = {kClay, kSand, kSand, kSilt};
    // Each entry is the layer a position held before the insert. Expected values come from the
    // FillLayers formulas of that layer: position 2, for example, has depth 10 * (1 + 1) = 20.
    const int formerLayer[] = {0, -1, 1, 2}; // -1: the new layer
    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(testing::Message() << "layer " << layer + 1);
        EXPECT_EQ(LayerType(project_, layer), types[layer]);
        const int former = formerLayer[layer];
        EXPECT_EQ(model.Value(layer, LayerField::Depth), former < 0 ? 0.0L : 10.0L * (former + 1));
        EXPECT_EQ(model.Value(layer, LayerField::MaxSideFriction), former < 0 ? 0.0L : 100.0L * (former + 1));
        EXPECT_EQ(model.Value(layer, LayerField::MaxEndBearing), former < 0 ? 0.0L : 200.0L * (former + 1));
        EXPECT_EQ(model.Value(layer, LayerField::SideFactor), former < 0 ? 1.0L : 0.9L);
        EXPECT_EQ(model.Value(layer, LayerField::EndFactor), former < 0 ? 1.0L : 0.8L);
        for (int column = 0; column < 8; ++column)
            for (int row : {kTopRow, kBottomRow})
                EXPECT_EQ(LayerCell(project_, layer, column, row),
                          former < 0 ? 0.0L : FilledValue(former, column, row));
        // Each data table's row number follows its layer's new position, counted from 1.
        EXPECT_EQ(LayerData(project_, layer).RowNumber(), layer + 1);
    }
}

// With confirmation, Delete asks one yes/no question naming the row counted from 1, and only Yes
// deletes. Without confirmation nothing is asked and the layer goes.
TEST_F(SoilLayersModelTest, DeleteAsksAndOnlyYesDeletes)
{
    struct Case {
        bool confirm;
        MessageAnswer answer;
        bool deleted;
    };
    const Case cases[] = {
        {true, MessageAnswer::No, false},
        {true, MessageAnswer::Yes, true},
        {false, MessageAnswer::Ok, true}, // not asked
    };
    for (const Case& c : cases) {
        FillLayers(project_, {kSand, kClay, kSilt});
        // Clears the records of the previous case, so each case counts only its own messages.
        messages_.Clear();
        if (c.confirm)
            messages_.QueueAnswer(c.answer);
        TSoilLayersModel model(project_);
        model.SetCurrentLayer(1);
        EXPECT_EQ(model.Delete(c.confirm), c.deleted);
        if (c.confirm) {
            ASSERT_EQ(messages_.Records().size(), 1u);
            EXPECT_EQ(messages_.Records()[0].kind, MessageKind::ConfirmYesNo);
            EXPECT_EQ(messages_.Records()[0].text, "Do you want to delete soil layer in row 2");
        } else {
            EXPECT_TRUE(messages_.Records().empty());
        }
        EXPECT_EQ(model.LayerCount(), c.deleted ? 2 : 3);
        EXPECT_EQ(project_.Changed(), c.deleted);
        // The layer below moved up with its data.
        EXPECT_EQ(LayerType(project_, 1), c.deleted ? kSilt : kClay);
        EXPECT_EQ(model.Value(1, LayerField::Depth), c.deleted ? 30.0L : 20.0L);
        EXPECT_EQ(LayerCell(project_, 1, 4, kTopRow), FilledValue(c.deleted ? 2 : 1, 4, kTopRow));
    }
}

// An editing window of D shows the layers afresh after each change of rows
// or types, so that its rows never stand for other layers.
TEST_F(SoilLayersModelTest, AnOpenTableWindowOfTheLayersIsRefreshed)
{
    // A table window that only counts calls to RefreshCells. Closing detaches it from its table
    // before deleting it, so the table keeps no pointer to a freed window.
    class RefreshCounter final : public TTableWindow {
    public:
        RefreshCounter(TGridTable& table, int& refreshed) : table_(table), refreshed_(refreshed) { }
        void ShowWindow(bool) override { }
        bool IsModal() const override { return false; }
        void Retitle() override { }
        void RefreshCells() override { ++refreshed_; }
        void CloseWindow() override
        {
            table_.DetachEditor(this);
            delete this;
        }

    private:
        TGridTable& table_;
        int& refreshed_;
    };
    int refreshed = 0;
    // Every editor opened on a table from now on is a counter sharing the local count.
    TableRegistry().SetWindowFactory([&](TGridTable& table) { return new RefreshCounter(table, refreshed); });
    FillLayers(project_, {kSand, kClay});
    project_.Tables().D->ShowEditor();
    TSoilLayersModel model(project_);
    model.SetValue(0, LayerField::Depth, 5); // the cell alone
    EXPECT_EQ(refreshed, 0);
    model.Add();
    model.Insert();
    model.ChangeType(1, kClay);
    EXPECT_TRUE(model.Delete(false));
    // One refresh each for the add, the insert, the type change and the delete.
    EXPECT_EQ(refreshed, 4);
    // Closing the editors deletes the counter while the local count it refers to still exists.
    project_.Tables().D->CloseEditors();
}

// Deleting the current last layer leaves one, and the current index moves to that new last layer.
TEST_F(SoilLayersModelTest, DeletingTheLastLayerMakesTheNewLastCurrent)
{
    FillLayers(project_, {kSand, kClay});
    TSoilLayersModel model(project_);
    model.SetCurrentLayer(1);
    EXPECT_TRUE(model.Delete(false));
    EXPECT_EQ(model.CurrentLayer(), 0);
}

// The project keeps one layer at least: the file and the engine need the
// bottom of the last one.
TEST_F(SoilLayersModelTest, TheOneLayerLeftCannotBeDeleted)
{
    FillLayers(project_, {kClay});
    TSoilLayersModel model(project_);
    // Deleting is refused without a message and leaves the clay layer, while inserting stays
    // possible.
    EXPECT_FALSE(model.CanDelete());
    EXPECT_TRUE(model.CanInsert());
    EXPECT_FALSE(model.Delete(false));
    EXPECT_EQ(model.LayerCount(), 1);
    EXPECT_EQ(LayerType(project_, 0), kClay);
    EXPECT_TRUE(messages_.Records().empty());
}

} // namespace
} // namespace kestro
