// The Pile Material and the two section windows without a screen: pile
// type and shape, the taper angle, the computed section area, the fields a
// pile other than a steel pipe has not, and the stick-up check.

#include "MessageLayer.h"
#include "PileMaterialModel.h"
#include "PileSectionModels.h"
#include "Project.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kestro;

namespace {

// Holds a message recorder so that any message a model shows is recorded rather than presented; as
// the first member it is built before the project and ends after it.
class PileModels : public ::testing::Test {
protected:
    TProgramData& Data() { return project_.Data(); }

    MessageRecorder messages_;
    TProject project_;
};

TEST_F(PileModels, PileTypeGivesTypeAndShape)
{
    // One radio choice and concrete-shape check, with the pile type and Circular flag the store
    // must write.
    struct Case {
        int checked;
        bool concreteCircular;
        int pileType;
        bool circular;
    };
    // clang-format off
    const Case cases[] = {
        {kSteelPipePile,           true,  1, true },
        {kTimberPile,              false, 2, true },
        {kPrecastConcretePile,     true,  3, true },
        {kPrecastConcretePile,     false, 3, false},
        {kRaymondStepTaperPile,    true,  4, true },
        {kRaymondUniformTaperPile, true,  5, true },
        {kHPile,                   true,  6, false},
        {kTaperedMonotubePile,     false, 7, true },
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case starts a fresh model from the data the previous case left, so no case depends
        // on the defaults.
        TPileMaterialModel model;
        model.Load(Data());
        model.PileType = c.checked;
        model.ConcreteCircular = c.concreteCircular;
        model.Store(project_);
        EXPECT_EQ(Data().PileType, c.pileType);
        // The concrete-shape check matters only for precast concrete: a steel pipe stays circular
        // with it unchecked in no case here, but an H-pile is stored noncircular even with it
        // checked, and a timber pile is circular without it.
        EXPECT_EQ(Data().Circular, c.circular) << c.checked << " " << c.concreteCircular;
    }
}

TEST_F(PileModels, LoadShowsTheStoredTypeAndShape)
{
    // A stored precast concrete pile that is not circular loads with the shape check cleared.
    Data().PileType = kPrecastConcretePile;
    Data().Circular = false;
    TPileMaterialModel model;
    model.Load(Data());
    EXPECT_EQ(model.PileType, kPrecastConcretePile);
    EXPECT_FALSE(model.ConcreteCircular);
    // The shape choice is enabled for precast concrete and disabled once timber is checked.
    EXPECT_TRUE(model.ConcreteShapeEnabled());
    model.PileType = kTimberPile;
    EXPECT_FALSE(model.ConcreteShapeEnabled());
}

TEST_F(PileModels, TaperAngleNeedsFhwaAndATaperedPile)
{
    // Pile type and FHWA flag, whether the taper field is enabled, and the angle shown on load and
    // written on store.
    struct Case {
        int pileType;
        bool fhwa;
        bool enabled;
        long double shown, stored;
    };
    // clang-format off
    const Case cases[] = {
        {kTimberPile,              true,  true,  2.0L, 2.0L},
        {kRaymondStepTaperPile,    true,  true,  2.0L, 2.0L},
        {kRaymondUniformTaperPile, true,  true,  2.0L, 2.0L},
        {kTaperedMonotubePile,     true,  true,  2.0L, 2.0L},
        {kSteelPipePile,           true,  false, 0.0L, 0.0L},
        {kHPile,                   true,  false, 0.0L, 0.0L},
        {kTimberPile,              false, false, 0.0L, 0.0L},
    };
    // clang-format on
    for (const Case& c : cases) {
        Data().PileType = c.pileType;
        Data().TaperAngle = 2.0L;
        // The FHWA capacity method is one entry of the method flags: 1 chooses it, 0 not.
        Data().CapacityMethod(kFhwa) = c.fhwa ? 1 : 0;
        TPileMaterialModel model;
        model.Load(Data());
        SCOPED_TRACE(testing::Message() << "type " << c.pileType << ", FHWA " << c.fhwa);
        // Enabled only for the four tapered or timber types, and only while FHWA is chosen;
        // otherwise the stored 2.0 is shown as 0 and written back as 0.
        EXPECT_EQ(model.TaperEnabled(), c.enabled);
        EXPECT_EQ(model.TaperAngle, c.shown);
        model.Store(project_);
        EXPECT_EQ(Data().TaperAngle, c.stored);
    }
    // A taper typed while FHWA computes is stored only as long as it does.
    Data().PileType = kTimberPile;
    Data().CapacityMethod(kFhwa) = 1;
    TPileMaterialModel model;
    model.Load(Data());
    model.TaperAngle = 1.2L;
    // FHWA is turned off between load and store, so the store judges by the data at that moment
    // and writes 0 instead of the typed 1.2.
    Data().CapacityMethod(kFhwa) = 0;
    model.Store(project_);
    EXPECT_EQ(Data().TaperAngle, 0.0L);
}

TEST_F(PileModels, AreaModeAndConstantArea)
{
    // Each area mode enables at most one of the constant-area field and the section-data button.
    for (int mode : {kAreaFromSection, kConstantArea, kAreaAlongPile}) {
        Data().AreaMode = mode;
        Data().ConstantArea = 25.0L;
        TPileMaterialModel model;
        model.Load(Data());
        EXPECT_EQ(model.ConstantAreaEnabled(), mode == kConstantArea);
        EXPECT_EQ(model.SectionDataEnabled(), mode == kAreaAlongPile);
        // A disabled constant area shows 0 (and is stored so).
        EXPECT_EQ(model.ConstantArea, mode == kConstantArea ? 25.0L : 0.0L) << mode;
    }
}

// 3.1416 x (OD^2 - ID^2) / 4 for a steel pipe, 3.1416 x OD^2 / 4 for the
// other circular piles, mm^2 to m^2 in SI; the tip area for an H-pile or a
// square concrete pile. Expected values by hand: 3.1416 x (144 - 132.25) / 4
// = 9.22845; 3.1416 x (90000 - 78400) / 4 / 1E6 = 0.00911064; 3.1416 x 144 / 4
// = 113.0976. The type is the one checked in the window, not the one stored.
TEST_F(PileModels, ComputedSectionArea)
{
    // The type stored in the data and the one checked in the window differ in some rows, showing
    // the area follows the checked one.
    struct Case {
        UnitSystem units;
        int storedType;
        int checkedType;
        bool concreteCircular;
        long double od, id, tipArea;
        long double area;
    };
    // clang-format off
    const Case cases[] = {
        {UnitSystem::English, kSteelPipePile, kSteelPipePile,       true,  12,  11.5, 0,      9.22845L},
        {UnitSystem::SI,      kSteelPipePile, kSteelPipePile,       true,  300, 280,  0,      0.00911064L},
        {UnitSystem::English, kSteelPipePile, kTimberPile,          true,  12,  11.5, 0,      113.0976L},
        {UnitSystem::English, kTimberPile,    kSteelPipePile,       true,  12,  11.5, 0,      9.22845L},
        {UnitSystem::English, kSteelPipePile, kHPile,               true,  12,  11.5, 14.7L,  14.7L},
        {UnitSystem::English, kSteelPipePile, kPrecastConcretePile, false, 12,  11.5, 144,    144},
        {UnitSystem::English, kSteelPipePile, kPrecastConcretePile, true,  12,  11.5, 144,    113.0976L},
    };
    // clang-format on
    for (const Case& c : cases) {
        // SI divides the mm^2 result by 1E6, as in the 300/280 mm row: 3.1416 x 11600 / 4 / 1E6 =
        // 0.00911064.
        Data().UnitSystem = c.units;
        Data().PileType = c.storedType;
        Data().OuterDiameter = c.od;
        Data().InnerDiameter = c.id;
        Data().NcTipArea = c.tipArea;
        TPileMaterialModel model;
        model.Load(Data());
        model.PileType = c.checkedType;
        model.ConcreteCircular = c.concreteCircular;
        // The tolerance is 1e-15 of the expected value, so the area must match the hand value
        // almost to the last digit of a double.
        EXPECT_NEAR(double(model.ComputedArea(Data())), double(c.area), double(c.area) * 1e-15)
            << c.checkedType << " stored " << c.storedType;
    }
}

// A timber pile has no pipe details: inner diameter and end section are shown and written as 0,
// while length, zero-friction length and outer diameter pass through.
TEST_F(PileModels, CircularSectionOfATimberPile)
{
    TProgramData& d = Data();
    d.PileType = kTimberPile;
    d.StickupLength = 2;
    d.OuterDiameter = 14;
    d.InnerDiameter = 12;
    d.TotalLength = 40;
    d.EndSectionLength = 5;
    d.EndSectionInnerDiameter = 11;
    d.ZeroFrictionLength = 3;
    TCircularSectionModel model;
    model.Load(d);
    EXPECT_FALSE(model.PipeDetailsEnabled());
    EXPECT_EQ(model.InnerDiameter, 0.0L);
    EXPECT_EQ(model.EndSectionLength, 0.0L);
    EXPECT_EQ(model.EndSectionInnerDiameter, 0.0L);
    EXPECT_EQ(model.OuterDiameter, 14.0L);
    model.Store(project_);
    EXPECT_EQ(d.InnerDiameter, 0.0L);
    EXPECT_EQ(d.EndSectionLength, 0.0L);
    EXPECT_EQ(d.EndSectionInnerDiameter, 0.0L);
    EXPECT_EQ(d.TotalLength, 40.0L);
    EXPECT_EQ(d.ZeroFrictionLength, 3.0L);
}

// With the data of a new project the pipe details are enabled.
TEST_F(PileModels, CircularSectionOfASteelPipe)
{
    TCircularSectionModel model;
    model.Load(Data());
    EXPECT_TRUE(model.PipeDetailsEnabled());
    model.OuterDiameter = 24;
    model.InnerDiameter = 23;
    model.EndSectionLength = 6;
    model.EndSectionInnerDiameter = 22;
    model.PlugCondition = 2;
    model.Store(project_);
    EXPECT_EQ(Data().OuterDiameter, 24.0L);
    EXPECT_EQ(Data().InnerDiameter, 23.0L);
    EXPECT_EQ(Data().EndSectionLength, 6.0L);
    EXPECT_EQ(Data().EndSectionInnerDiameter, 22.0L);
    EXPECT_EQ(Data().PlugCondition, 2);
    // Storing values that differ from the data marks the project changed.
    EXPECT_TRUE(project_.Changed());
}

// The perimeter and tip area typed here are stored as NcPerimeter and NcTipArea.
TEST_F(PileModels, NoncircularSection)
{
    TNoncircularSectionModel model;
    model.Load(Data());
    model.StickupLength = 1;
    model.Perimeter = 48;
    model.TipArea = 14.7L;
    model.TotalLength = 50;
    model.ZeroFrictionLength = 2;
    model.Store(project_);
    EXPECT_EQ(Data().StickupLength, 1.0L);
    EXPECT_EQ(Data().NcPerimeter, 48.0L);
    EXPECT_EQ(Data().NcTipArea, 14.7L);
    EXPECT_EQ(Data().TotalLength, 50.0L);
    EXPECT_EQ(Data().ZeroFrictionLength, 2.0L);
}

TEST(StickupCheck, NegativeLengthsOnly)
{
    // Any length below zero, however small, gives the warning; zero and positive lengths give
    // none.
    EXPECT_EQ(StickupMessage(-2.0L), kNegativeStickupMessage);
    EXPECT_EQ(StickupMessage(-1e-9L), kNegativeStickupMessage);
    EXPECT_EQ(StickupMessage(0.0L), std::nullopt);
    EXPECT_EQ(StickupMessage(3.0L), std::nullopt);
    // The two lines of the warning are parted by a carriage return alone.
    EXPECT_EQ(kNegativeStickupMessage,
              QStringLiteral("Pile Stickup Length should be a positive number\rIt will be set as 0"));
}

} // namespace
