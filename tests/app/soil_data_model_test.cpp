// The soil data dialog's model on a project without a screen: the fields of
// each soil type, the rules that enable them by the chosen methods, the
// input chosen for a granular soil's strength, and the store with its
// rounding of blow counts and clearing of the input not chosen.

#include "EntryErrors.h"
#include "SoilDataModel.h"
#include "soil_layers_fixture.h"

#include <QSet>
#include <gtest/gtest.h>

namespace kestro {
namespace {

using namespace soil_testing;

// Scans Items() for the field that edits the given data column and returns the first match. A
// column the page does not show throws std::out_of_range, so the test fails instead of going on
// without a field.
const SoilDataItem& ItemOfColumn(const TSoilDataModel& model, int column)
{
    for (const SoilDataItem& item : model.Items())
        if (item.column == column)
            return item;
    throw std::out_of_range("no field for the column");
}

class SoilDataModelTest : public ::testing::Test {
protected:
    // One layer of the type, every data cell 0.
    void OneLayer(int type)
    {
        // FillLayers writes a distinct nonzero value into every cell. The helper then empties the
        // data table and grows it back to two rows.
        FillLayers(project_, {type});
        TGridTable& data = LayerData(project_, 0);
        // Dropping to no rows and growing back to two replaces the filled cells, which gives the
        // zeros this helper promises.
        data.SetRowCount(0);
        data.SetRowCount(2);
        // Clears the changed mark left by the setup, so a later check of Changed() sees only what
        // the model did.
        project_.SetChanged(false);
    }
    void SetBlowCounts(int top, int bottom)
    {
        // Blow counts are written as integers, the form the fixture uses for the blow count column
        // of a granular layer.
        LayerData(project_, 0).Cell(kBlowCountColumn, kTopRow).SetAsInteger(top);
        LayerData(project_, 0).Cell(kBlowCountColumn, kBottomRow).SetAsInteger(bottom);
        project_.SetChanged(false);
    }

    // The one project each test works on. A model is built over one of its layers, chosen by
    // index.
    TProject project_;
};

// For each soil type, checks three things: the order in which the page lists its columns, that no
// field name is used twice across all pages, and that only the blow count column of sand and silt
// is flagged as a blow count.
TEST(SoilDataItems, EachPageNamesItsFieldsOnceAndCoversItsColumns)
{
    struct Page {
        int type;
        std::vector<int> columns;
    };
    // The orders are as the page lists them, not sorted. Sand shows column 5 after 7, clay shows 3
    // and 4 last, and silt shows only columns 0 to 4.
    const Page pages[] = {
        {kSand, {0, 1, 2, 3, 4, 6, 7, 5}},
        {kClay, {0, 1, 2, 6, 7, 5, 3, 4}},
        {kSilt, {0, 1, 2, 3, 4}},
    };
    // Gathers the top and bottom field names of all three pages, so a name met a second time means
    // two fields share it.
    QSet<QString> names;
    for (const Page& page : pages) {
        std::vector<int> columns;
        for (const SoilDataItem& item : SoilDataItems(page.type)) {
            columns.push_back(item.column);
            EXPECT_FALSE(names.contains(item.topField)) << item.topField;
            EXPECT_FALSE(names.contains(item.bottomField)) << item.bottomField;
            names << item.topField << item.bottomField;
            // Clay's page flags no blow count, even for its field in the column whose index equals
            // the blow count column.
            EXPECT_EQ(item.blowCount, page.type != kClay && item.column == kBlowCountColumn);
        }
        EXPECT_EQ(columns, page.columns) << "type " << page.type;
    }
    // DataEdit1 to DataEdit43 without 42.
    EXPECT_EQ(names.size(), 42);
    // With the set holding exactly 42 names and each of the 42 expected names present, there is no
    // room for any name outside the range.
    for (int n = 1; n <= 43; ++n)
        EXPECT_EQ(names.contains(QStringLiteral("DataEdit%1").arg(n)), n != 42) << n;
}

// Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, -0.5 gives 0 and -1.5 gives
// -2. Values below a half, such as 12.49, go down. The edge cases check that no result leaves the
// 32-bit int range.
TEST(SoilDataItems, BlowCountsRoundHalvesToEvenWithinThirtyTwoBits)
{
    // clang-format off
    const std::pair<long double, int> cases[] = {
        {12.5L, 12}, {13.5L, 14}, {12.49L, 12}, {-0.5L, 0}, {-1.5L, -2}, {7.0L, 7},
        {2147483646.5L, 2147483646}, {2147483647.0L, 2147483647},
        // A half above the largest integer rounds up past it: the largest.
        {2147483647.5L, 2147483647}, {-2147483648.5L, -2147483648},
    };
    // clang-format on
    for (auto [entry, count] : cases)
        EXPECT_EQ(BlowCountFromEntry(entry), count) << static_cast<double>(entry);
    // The bounds are exactly the limits of a 32-bit int, held as long double so they compare
    // directly with an entry.
    EXPECT_EQ(kBlowCountMax, 2147483647.0L);
    EXPECT_EQ(kBlowCountMin, -2147483648.0L);
}

// The heading names the first selected method that uses Ko, in the order API, USACE, Revised
// Lambda. With none of them selected, the API texts are kept but the section is disabled.
TEST(SoilDataItems, SandSectionThreeNamesTheMethodsUsingKo)
{
    struct Case {
        std::vector<int> methods;
        const char* heading;
        const char* note;
        const char* koNote1;
        bool enabled;
    };
    // Texts compared by prefix and in full. The first Ko note is the API one unless USACE heads
    // the section.
    const char* api = "(API recommends Ko=1 for full displacement";
    const char* usace = "(USACE recommends Ko=1.25 for compression";
    // Shown whenever API or USACE heads the section. Revised Lambda alone gets the note that Ko
    // serves no other method.
    const char* lambdaToo = "(Ko also used for Lambda Method)";
    // clang-format off
    const Case cases[] = {
        {{kApi},                          "3. Data for API Computation Method",            lambdaToo,                     api,   true},
        {{kApi, kUsace, kRevisedLambda},  "3. Data for API Computation Method",            lambdaToo,                     api,   true},
        {{kUsace},                        "3. Data for USACE Computation Method",          lambdaToo,                     usace, true},
        {{kUsace, kRevisedLambda},        "3. Data for USACE Computation Method",          lambdaToo,                     usace, true},
        {{kRevisedLambda},                "3. Data for Revised Lambda Computation Method", "(Not used in other methods)", api,   true},
        {{kFhwa},                         "3. Data for API Computation Method",            lambdaToo,                     api,   false},
        {{kNgi, kUserSpecified},          "3. Data for API Computation Method",            lambdaToo,                     api,   false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A bare program data with every method cleared, so only the listed methods are selected.
        TProgramData data;
        data.CapacityMethods.fill(0);
        for (int m : c.methods)
            data.CapacityMethod(m) = 1;
        const SandSection3 s = SandSection3For(data);
        EXPECT_EQ(s.heading, c.heading);
        EXPECT_EQ(s.note, c.note);
        EXPECT_EQ(s.koNote1, c.koNote1);
        // The second Ko note follows the first: after the USACE note comes its tension range,
        // after any other the pile note.
        EXPECT_EQ(s.koNote2,
                  s.koNote1.startsWith("(USACE") ? "and Ko=0.5 to 0.7 for tension)"
                                                 : "piles and Ko=0.8 for open ended pipe piles)");
        EXPECT_EQ(s.enabled, c.enabled) << c.heading;
    }
}

// On a sand layer whose data are all 0, compares every rule's state with the set expected for one
// method and pile type. In the listed cases, Remolded is on exactly when the pile type is 1.
TEST_F(SoilDataModelTest, RulesFollowTheMethodsAndThePileType)
{
    using R = SoilDataRule;
    struct Case {
        std::vector<int> methods;
        int pileType;
        std::vector<R> enabled; // besides Always and FrictionAngle
    };
    // clang-format off
    const Case cases[] = {
        {{kFhwa},          1, {R::Remolded}},
        {{kFhwa},          2, {}},
        {{kApi},           1, {R::Remolded, R::SandKo, R::Nq}},
        {{kUsace},         3, {R::SandKo}},
        {{kRevisedLambda}, 1, {R::Remolded, R::SandKo}},
        {{kUserSpecified}, 7, {R::UserSpecified}},
        {{kNgi},           1, {R::Remolded, R::Qc}},
        {{kIcpMtd},        1, {R::Remolded, R::Qc, R::IcpMtd}},
        {{kFugro},         6, {R::Qc}},
        {{kUwa},           1, {R::Remolded, R::Qc}},
    };
    // clang-format on
    OneLayer(kSand);
    // Every rule besides the two on in all cases. BlowCounts stays off throughout, because
    // OneLayer leaves both blow counts at 0.
    const R all[] = {R::SandKo, R::Nq, R::UserSpecified, R::Qc, R::Remolded, R::IcpMtd, R::BlowCounts};
    for (const Case& c : cases) {
        // The methods and the pile type are set before a fresh model is built for the case, so no
        // case sees a model made under another case's settings.
        SelectMethods(project_, c.methods);
        project_.Data().PileType = c.pileType;
        const TSoilDataModel model(project_, 0);
        EXPECT_TRUE(model.Enabled(R::Always));
        EXPECT_TRUE(model.Enabled(R::FrictionAngle));
        for (R rule : all) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), rule) != c.enabled.end();
            EXPECT_EQ(model.Enabled(rule), expected)
                << "rule " << int(rule) << ", method " << c.methods.front() << ", pile type " << c.pileType;
        }
    }
}

// The blow counts count as chosen when either row is nonzero, a negative count included. A clay
// layer never uses them.
TEST_F(SoilDataModelTest, TheBlowCountsAreChosenWhenEitherIsNotZero)
{
    struct Case {
        int type;
        int top;
        int bottom;
        bool blowCounts;
    };
    const Case cases[] = {
        {kSand, 0, 0, false}, {kSand, 0, 15, true}, {kSand, 15, 0, true}, {kSand, -3, 0, true},
        {kSilt, 0, 0, false}, {kSilt, 0, 9, true},  {kClay, 0, 0, false},
    };
    for (const Case& c : cases) {
        OneLayer(c.type);
        // A clay layer keeps its zeros; the blow counts are written only for the granular types.
        if (c.type != kClay)
            SetBlowCounts(c.top, c.bottom);
        const TSoilDataModel model(project_, 0);
        EXPECT_EQ(model.UsesBlowCounts(), c.blowCounts) << c.type << ": " << c.top << "/" << c.bottom;
        EXPECT_EQ(model.Enabled(SoilDataRule::BlowCounts), c.blowCounts);
        // The two inputs exclude each other: in every case exactly one of BlowCounts and
        // FrictionAngle is enabled.
        EXPECT_EQ(model.Enabled(SoilDataRule::FrictionAngle), !c.blowCounts);
    }
}

// Storing keeps only the chosen input of a granular soil: the other is
// cleared in both rows.
TEST_F(SoilDataModelTest, StoreClearsTheInputNotChosen)
{
    // Four runs: sand and silt, each stored once with the blow counts not chosen and once with
    // them chosen.
    for (int type : {kSand, kSilt})
        for (bool blowCounts : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", blow counts " << blowCounts);
            FillLayers(project_, {type}); // angles and blow counts both set
            TSoilDataModel model(project_, 0);
            // The filled blow counts are nonzero, so the loaded layer starts with them chosen,
            // whatever its granular type.
            EXPECT_TRUE(model.UsesBlowCounts());
            model.SetUsesBlowCounts(blowCounts);
            model.Store();
            for (int row : {kTopRow, kBottomRow}) {
                // Column 1 is cleared in both rows when the blow counts are chosen, column 2 when
                // they are not. The chosen one keeps its filled value, and column 3 is never
                // touched.
                EXPECT_EQ(LayerCell(project_, 0, 1, row), blowCounts ? 0.0L : FilledValue(0, 1, row));
                EXPECT_EQ(LayerCell(project_, 0, 2, row), blowCounts ? FilledValue(0, 2, row) : 0.0L);
                EXPECT_EQ(LayerCell(project_, 0, 3, row), FilledValue(0, 3, row));
            }
            // The cleared cell held a nonzero filled value, so every run counts as a change.
            EXPECT_TRUE(project_.Changed());
        }
}

// Each field of the sand page gets a value that tells its column and row apart; blow count fields
// also get 12.25 on top. The blow count is then overwritten with exact halves to test the rounding
// on store.
TEST_F(SoilDataModelTest, StoreWritesEveryValueOfThePageRoundingBlowCounts)
{
    OneLayer(kSand);
    SelectMethods(project_, {kFhwa}); // Ko, Nq, user values and qc disabled: stored all the same
    TSoilDataModel model(project_, 0);
    model.SetUsesBlowCounts(true);
    for (const SoilDataItem& item : model.Items())
        for (int row : {kTopRow, kBottomRow})
            model.SetValue(item, row, item.column + 0.25L * row + (item.blowCount ? 12.25L : 0));
    // 12.5 must be stored as 12 and 13.5 as 14, half to even as BlowCountFromEntry does.
    model.SetValue(ItemOfColumn(model, kBlowCountColumn), kTopRow, 12.5L);
    model.SetValue(ItemOfColumn(model, kBlowCountColumn), kBottomRow, 13.5L);
    model.Store();
    EXPECT_EQ(LayerCell(project_, 0, kBlowCountColumn, kTopRow), 12.0L);
    EXPECT_EQ(LayerCell(project_, 0, kBlowCountColumn, kBottomRow), 14.0L);
    // Fields disabled by FHWA are stored like the enabled ones.
    for (int column : {0, 3, 4, 5, 6, 7})
        for (int row : {kTopRow, kBottomRow})
            EXPECT_EQ(LayerCell(project_, 0, column, row), column + 0.25L * row) << column << "/" << row;
    // Every field was given a value, yet with the blow counts chosen the store writes 0 to the
    // friction angle.
    EXPECT_EQ(LayerCell(project_, 0, sand_column::kFrictionAngle, kBottomRow), 0.0L); // blow counts chosen
}

TEST_F(SoilDataModelTest, ASiltStoreLeavesItsSpareColumns)
{
    // A silt page shows only columns 0 to 4. Storing must leave the filled values of columns 5, 6
    // and 7.
    FillLayers(project_, {kSilt});
    TSoilDataModel model(project_, 0);
    model.SetValue(ItemOfColumn(model, silt_column::kUndrainedStrength), kTopRow, 5);
    model.Store();
    EXPECT_EQ(LayerCell(project_, 0, silt_column::kUndrainedStrength, kTopRow), 5.0L);
    for (int column : {5, 6, 7})
        EXPECT_EQ(LayerCell(project_, 0, column, kBottomRow), FilledValue(0, column, kBottomRow));
}

// Storing a model right after loading must not mark the project changed.
TEST_F(SoilDataModelTest, AStoreOfWhatWasLoadedChangesNothing)
{
    for (int type : {kSand, kClay, kSilt}) {
        FillLayers(project_, {type});
        // FillLayers sets both the angles and the blow counts. Since the loaded model then uses
        // blow counts, a store would clear the angles, so they are zeroed here first.
        if (type != kClay) {
            TGridTable& data = LayerData(project_, 0);
            data.Cell(sand_column::kFrictionAngle, kTopRow).SetAsFloat(0);
            data.Cell(sand_column::kFrictionAngle, kBottomRow).SetAsFloat(0);
        }
        // Reset after the setup edits, so only the store can set the changed mark.
        project_.SetChanged(false);
        TSoilDataModel model(project_, 0);
        model.Store();
        EXPECT_FALSE(project_.Changed()) << "type " << type;
    }
}

// Layer index 1 is shown as layer 2 in the caption. Its undrained strength is shown with four
// decimals, 1234.567891234 reading "1234.5679", while Value returns the full number.
TEST_F(SoilDataModelTest, TheCaptionAndTheTextsOfTheCells)
{
    FillLayers(project_, {kSand, kClay});
    LayerData(project_, 1).Cell(clay_column::kUndrainedStrength, kTopRow).SetAsFloat(1234.567891234L);
    const TSoilDataModel model(project_, 1);
    EXPECT_EQ(model.LayerNumber(), 2);
    EXPECT_EQ(model.SoilType(), kClay);
    EXPECT_EQ(SoilDataCaption(model.LayerNumber()), "Data for Layer 2");
    const SoilDataItem& strength = ItemOfColumn(model, clay_column::kUndrainedStrength);
    EXPECT_EQ(model.ValueText(strength, kTopRow), "1234.5679");
    EXPECT_EQ(model.Value(strength, kTopRow), 1234.567891234L);
    // Building a model for an index past the last layer throws EGridError from the constructor.
    EXPECT_THROW(TSoilDataModel(project_, 2), EGridError); // no third layer
}

} // namespace
} // namespace kestro
