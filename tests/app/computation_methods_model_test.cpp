// The Computation Methods window without a screen: the method selection and
// its rules, the enabling rules, and what storing writes into the project,
// silt layers included.

#include "ComputationMethodsModel.h"
#include "MessageLayer.h"
#include "Project.h"
#include "ProjectFileLayout.h"

#include <gtest/gtest.h>

using namespace kestro;

namespace {

class MethodsModel : public ::testing::Test {
protected:
    MethodsModel() { model_.Load(project_.Data()); }

    TProgramData& Data() { return project_.Data(); }
    TGridTable& Layer(int row) { return *project_.Tables().D->Cell(kLayerDataColumn, row).AsTable(); }

    // Layer 2 (row 1) becomes silt with distinct values at its top and bottom:
    // unit weight, friction angle, blow count, Ko, undrained strength.
    void AddSiltLayer()
    {
        TGridTable& d = *project_.Tables().D;
        d.SetRowCount(2);
        d.Cell(kSoilTypeColumn, 1).SetAsInteger(kSilt);
        for (int point = 0; point < 2; ++point) {
            TGridTable& silt = Layer(1);
            silt.Cell(0, point).SetAsFloat(110 + point);
            silt.Cell(1, point).SetAsFloat(28 + point);
            silt.Cell(kBlowCountColumn, point).SetAsInteger(12 + point);
            silt.Cell(3, point).SetAsFloat(0.8L + point / 10.0L);
            silt.Cell(4, point).SetAsFloat(900 + point);
        }
        project_.SetChanged(false);
    }

    void Select(std::initializer_list<int> codes)
    {
        model_.Selection.Capacity.fill(false);
        for (int code : codes)
            model_.SetComputes(code, true);
    }

    MessageRecorder messages_;
    TProject project_;
    TComputationMethodsModel model_;
};

TEST_F(MethodsModel, LoadTransferChoiceChecksItsBoxAndMovesTheMark)
{
    EXPECT_EQ(model_.Selection.LoadTransfer, kApi);
    model_.ClearSelections();
    model_.ChooseLoadTransfer(kRevisedLambda);
    EXPECT_TRUE(model_.Selection.Computes(kRevisedLambda));
    EXPECT_TRUE(model_.ShowsLoadSettlementMark(kRevisedLambda));
    EXPECT_FALSE(model_.ShowsLoadSettlementMark(kApi));

    model_.ChooseLoadTransfer(kApi);
    for (int code = 1; code <= kMethodCount; ++code)
        EXPECT_EQ(model_.ShowsLoadSettlementMark(code), code == kApi) << code;
    // Clear Selections leaves the load-transfer method's box alone.
    model_.ClearSelections();
    for (int code = 1; code <= kMethodCount; ++code)
        EXPECT_EQ(model_.Selection.Computes(code), code == kApi) << code;
    // Its box cannot be unchecked.
    model_.SetComputes(kApi, false);
    EXPECT_TRUE(model_.Selection.Computes(kApi));
    model_.SelectAll();
    for (int code = 1; code <= kMethodCount; ++code)
        EXPECT_TRUE(model_.Selection.Computes(code)) << code;
}

TEST_F(MethodsModel, LoadChecksTheBoxOfTheLoadTransferMethod)
{
    Data().LoadTransferMethod = kNgi;
    Data().CapacityMethods = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    model_.Load(Data());
    EXPECT_TRUE(model_.Selection.Computes(kNgi));
    EXPECT_TRUE(model_.Selection.Computes(kFhwa));
}

TEST_F(MethodsModel, EnablingRules)
{
    struct Case {
        std::initializer_list<int> methods;
        int criticalOption;
        bool tension;
        bool criticalOptions, criticalDepth, clay, factor;
    };
    // clang-format off
    const Case cases[] = {
        // methods                      option tension   options depth  clay   factor
        {{kApi},                          2,   true,     false,  false, false, true },
        {{kApi},                          2,   false,    false,  false, false, false},
        {{kUsace},                        2,   false,    true,   true,  false, false},
        {{kUsace},                        1,   false,    true,   false, false, false},
        {{kUsace, kIcpMtd},               0,   true,     true,   false, true,  false},
        {{kIcpMtd, kApi, kFhwa},          2,   true,     false,  false, true,  true },
    };
    // clang-format on
    for (const Case& c : cases) {
        model_.Selection.LoadTransfer = *c.methods.begin();
        Select(c.methods);
        model_.CriticalDepthOption = c.criticalOption;
        model_.Tension = c.tension;
        SCOPED_TRACE(testing::Message() << "first method " << *c.methods.begin() << ", option "
                                        << c.criticalOption << ", tension " << c.tension);
        EXPECT_EQ(model_.CriticalDepthOptionsEnabled(), c.criticalOptions);
        EXPECT_EQ(model_.CriticalDepthEnabled(), c.criticalDepth);
        EXPECT_EQ(model_.ClayConditionEnabled(), c.clay);
        EXPECT_EQ(model_.TensionFactorEnabled(), c.factor);
    }
}

TEST_F(MethodsModel, StoresEveryField)
{
    model_.ChooseLoadTransfer(kUsace);
    model_.SetComputes(kIcpMtd, true);
    model_.Reduced = true;
    model_.CriticalDepthOption = 2;
    model_.CriticalDepth = 35;
    model_.Drained = true;
    model_.Tension = true;
    model_.TensionFactor = 0.7L;
    model_.Store(project_);
    const TProgramData& d = Data();
    EXPECT_EQ(d.LoadTransferMethod, kUsace);
    EXPECT_EQ(d.CapacityMethods, (std::array<int, kMethodCount> {0, 1, 0, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(d.ReducedResistance, 1);
    EXPECT_EQ(d.CriticalDepthOption, 2);
    EXPECT_EQ(d.CriticalDepth, 35.0L);
    EXPECT_EQ(d.ClayCondition, 1);
    EXPECT_EQ(d.LoadDirection, 1);
    EXPECT_EQ(d.TensionFactor, 0.7L);
    EXPECT_TRUE(project_.Changed());
}

TEST_F(MethodsModel, CompressionStoresTensionFactorOne)
{
    Data().TensionFactor = 0.5L;
    model_.Load(Data());
    model_.TensionFactor = 0.3L; // what the field shows
    model_.Tension = false;
    model_.Store(project_);
    EXPECT_EQ(Data().LoadDirection, 0);
    EXPECT_EQ(Data().TensionFactor, 1.0L);
}

TEST_F(MethodsModel, StoringWhatWasLoadedChangesNothing)
{
    model_.Store(project_);
    EXPECT_FALSE(project_.Changed());
}

// The taper angle is used by FHWA alone: it is reset when FHWA does not
// compute capacity, whatever shapes the load transfer (a tapered pile used to
// lose its taper whenever another load-transfer method was chosen).
TEST_F(MethodsModel, TaperAngleKeptWhileFhwaComputesCapacity)
{
    struct Case {
        int loadTransfer;
        bool fhwa;
        long double taper;
    };
    const Case cases[] = {{kRevisedLambda, true, 1.5L},
                          {kApi, true, 1.5L},
                          {kFhwa, true, 1.5L},
                          {kRevisedLambda, false, 0.0L},
                          {kApi, false, 0.0L}};
    for (const Case& c : cases) {
        Data().TaperAngle = 1.5L;
        model_.Load(Data());
        model_.ClearSelections();
        model_.ChooseLoadTransfer(c.loadTransfer);
        model_.ClearSelections();
        if (c.fhwa)
            model_.SetComputes(kFhwa, true);
        model_.Store(project_);
        EXPECT_EQ(Data().TaperAngle, c.taper) << c.loadTransfer << " " << c.fhwa;
    }
}

TEST_F(MethodsModel, UserColumnsShownOnlyForTheUserSpecifiedMethod)
{
    TGridTable& d = *project_.Tables().D;
    d.SetRowCount(2);
    d.Cell(kSoilTypeColumn, 1).SetAsInteger(kClay);
    ProjectTables& t = project_.Tables();
    for (int method = 1; method <= kMethodCount; ++method) {
        model_.ChooseLoadTransfer(method);
        model_.Store(project_);
        const bool shown = method == kUserSpecified;
        for (TGridTable* table : {t.tblDataSand.get(), t.tblDataClay.get(), &Layer(0), &Layer(1)})
            for (int column : {kUserSkinFrictionColumn, kUserEndBearingColumn})
                EXPECT_EQ(table->Columns(column).Visible, shown)
                    << method << " " << table->Caption.toStdString();
        // Silt points carry no user-specified values into the file: never shown.
        for (int column : {5, kUserSkinFrictionColumn, kUserEndBearingColumn})
            EXPECT_FALSE(t.tblDataSilt->Columns(column).Visible) << method;
    }
}

TEST_F(MethodsModel, SiltKeptWithUsaceAlone)
{
    AddSiltLayer();
    model_.ChooseLoadTransfer(kUsace);
    model_.ClearSelections();
    model_.Store(project_);
    EXPECT_TRUE(messages_.Texts().isEmpty());
    EXPECT_EQ(project_.Tables().D->Cell(kSoilTypeColumn, 1).AsInteger(), kSilt);
    EXPECT_EQ(Layer(1).Cell(4, 1).AsFloat(), 901.0L);
}

TEST_F(MethodsModel, SiltTurnedIntoSandAfterYes)
{
    AddSiltLayer();
    model_.ChooseLoadTransfer(kUsace);
    model_.SetComputes(kFhwa, true);
    messages_.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(model_.Store(project_), TComputationMethodsModel::StoreOutcome::Stored);
    ASSERT_EQ(messages_.Records().size(), 1u);
    EXPECT_EQ(messages_.Records()[0].kind, MessageKind::ConfirmYesNo);
    EXPECT_EQ(messages_.Records()[0].text, kSiltToSandQuestion);

    EXPECT_EQ(project_.Tables().D->Cell(kSoilTypeColumn, 1).AsInteger(), kSand);
    TGridTable& sand = Layer(1);
    EXPECT_EQ(sand.Caption, QStringLiteral("Sand Layer Data"));
    for (int point = 0; point < 2; ++point) {
        SCOPED_TRACE(point);
        EXPECT_EQ(sand.Cell(0, point).AsFloat(), 110.0L + point);
        EXPECT_EQ(sand.Cell(1, point).AsFloat(), 28.0L + point);
        EXPECT_EQ(sand.Cell(kBlowCountColumn, point).AsInteger(), 12 + point);
        EXPECT_EQ(sand.Cell(3, point).AsFloat(), 0.8L + point / 10.0L);
        // Nq of the sand table starts from the template: the silt strength is gone.
        EXPECT_EQ(sand.Cell(4, point).AsFloat(), 0.0L);
    }
    EXPECT_EQ(Data().CapacityMethod(kFhwa), 1);
    EXPECT_TRUE(project_.Changed());
}

// A transient tick must not destroy silt data without a word: No keeps the
// silt and restores the selection the project held, and the same selection
// is not asked about again.
TEST_F(MethodsModel, SiltKeptAndSelectionRestoredAfterNo)
{
    AddSiltLayer();
    Data().LoadTransferMethod = kUsace;
    Data().CapacityMethods = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    model_.Load(Data());
    model_.ChooseLoadTransfer(kApi);
    model_.SetComputes(kFhwa, true);
    messages_.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(model_.Store(project_), TComputationMethodsModel::StoreOutcome::SelectionRestored);
    EXPECT_EQ(messages_.Texts(), QStringList {kSiltToSandQuestion});
    EXPECT_EQ(project_.Tables().D->Cell(kSoilTypeColumn, 1).AsInteger(), kSilt);
    EXPECT_EQ(Layer(1).Cell(4, 0).AsFloat(), 900.0L);
    EXPECT_EQ(model_.Selection.LoadTransfer, kUsace);
    EXPECT_TRUE(model_.Selection.KeepsSilt());
    EXPECT_EQ(Data().LoadTransferMethod, kUsace);
    EXPECT_EQ(Data().CapacityMethods, (std::array<int, kMethodCount> {0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(project_.Changed());
}

// A project read with silt and another method (the file allows it): the
// question comes once; kept, it is not asked again at every store.
TEST_F(MethodsModel, SiltWithAnotherMethodAskedOnce)
{
    AddSiltLayer();
    model_.Load(Data()); // API RP 2A
    model_.Store(project_); // No: the cautious answer
    model_.Store(project_);
    EXPECT_EQ(messages_.Texts(), QStringList {kSiltToSandQuestion});
    EXPECT_EQ(project_.Tables().D->Cell(kSoilTypeColumn, 1).AsInteger(), kSilt);
    // Another selection is asked about again.
    model_.SetComputes(kNgi, true);
    messages_.QueueAnswer(MessageAnswer::Yes);
    model_.Store(project_);
    EXPECT_EQ(messages_.Texts().size(), 2);
    EXPECT_EQ(project_.Tables().D->Cell(kSoilTypeColumn, 1).AsInteger(), kSand);
}

} // namespace
