// The "Computation Methods" window on screen (offscreen platform): clicks on
// its options and boxes, the enabling rules, the numeric fields' limits, and
// what storing writes into the project (user columns, silt layers, taper,
// the Pile Material window reloaded).

#include "input_dialog_test_support.h"

#include "ComputationMethodsModel.h"
#include "ProjectFileLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>

using namespace kestro;
using namespace kestro::testing;

// Each test opens the window in a fresh scene; Commit must return true before the project's values
// are read.
class TestComputationMethodsDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { scene_ = std::make_unique<InputDialogScene>(); }
    void cleanup() { scene_.reset(); }

    void showsTheProjectWithoutChangingIt();
    void loadTransferChoiceChecksItsBox_data();
    void loadTransferChoiceChecksItsBox();
    void selectAllAndClearSelections();
    void enablingFollowsTheClicks();
    void reductionFactorPulledIntoItsLimits_data();
    void reductionFactorPulledIntoItsLimits();
    void compressionStoresTensionFactorOne();
    void storesEveryField();
    void userColumnsShownForTheUserMethodOnly();
    void siltQuestionAnsweredNoRestoresTheSelection();
    void siltQuestionAnsweredYesTurnsSiltIntoSand();
    void siltKeptWithUsaceAlone();
    void taperKeptWhileFhwaComputes();
    void pileMaterialWindowReloadedAfterStore();

private:
    QWidget* Open() const { return scene_->Open(DialogKey::ComputationMethod); }
    void AddSiltLayer() const;

    std::unique_ptr<InputDialogScene> scene_;
};

namespace {

// The object names of the load-transfer options in method-code order: code c has entry c - 1, for
// codes 1 to kMethodCount.
const char* const kLoadTransferNames[] = {"OptFHWA", "OptUSCOE", "OptLamda", "OptAPI", "OptUserSpecified",
                                          "OptNGI",  "OptMTD",   "OptFugro", "OptUWA"};

QCheckBox* CapacityBox(QWidget* dialog, int code)
{
    // Capacity boxes are named by method code: code 4 finds "CheckBox4".
    return dialog->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(code));
}

QLabel* LsMark(QWidget* dialog, int code)
{
    // The mark labels are numbered from 21: code 3 finds "Label23".
    return dialog->findChild<QLabel*>(QStringLiteral("Label%1").arg(20 + code));
}

// The first tab widget in the window: page 0 for load settlement, page 1 for capacity.
QTabWidget* Pages(QWidget* dialog) { return dialog->findChild<QTabWidget*>(); }

} // namespace

void TestComputationMethodsDialog::AddSiltLayer() const
{
    TGridTable& d = *scene_->Form().Tables().D;
    // Row 1 is made a silt layer, whose cell in kLayerDataColumn holds its nested table of points.
    d.SetRowCount(2);
    d.Cell(kSoilTypeColumn, 1).SetAsInteger(kSilt);
    TGridTable& silt = *d.Cell(kLayerDataColumn, 1).AsTable();
    // Two points get the same values; column 4 holds 800 here and is expected to be 0 after the
    // layer turns into sand.
    for (int point = 0; point < 2; ++point) {
        silt.Cell(0, point).SetAsFloat(112);
        silt.Cell(1, point).SetAsFloat(30);
        silt.Cell(kBlowCountColumn, point).SetAsInteger(15);
        silt.Cell(3, point).SetAsFloat(0.9L);
        silt.Cell(4, point).SetAsFloat(800);
    }
    // USACE is both the load-transfer method and the only capacity method: the second entry, code
    // 2, is the one set.
    scene_->Data().LoadTransferMethod = kUsace;
    scene_->Data().CapacityMethods = {0, 1, 0, 0, 0, 0, 0, 0, 0};
    // Reset so that each test sees only the changes the window makes.
    scene_->Project().SetChanged(false);
}

void TestComputationMethodsDialog::showsTheProjectWithoutChangingIt()
{
    // Codes 1 and 4 are ticked, which the checks below show as the FHWA and API boxes.
    scene_->Data().CapacityMethods = {1, 0, 0, 1, 0, 0, 0, 0, 0};
    scene_->Data().ReducedResistance = 1;
    QWidget* dialog = Open();
    QCOMPARE(dialog->windowTitle(), QString("Computation Methods"));
    QCOMPARE(Pages(dialog)->tabText(0), QString("Method for Load Settlement"));
    QCOMPARE(Pages(dialog)->tabText(1), QString("Method for Pile Capacity"));
    QVERIFY(Control<QRadioButton>(dialog, "OptAPI")->isChecked());
    QVERIFY(CapacityBox(dialog, kFhwa)->isChecked());
    QVERIFY(CapacityBox(dialog, kApi)->isChecked());
    QVERIFY(!CapacityBox(dialog, kUsace)->isChecked());
    QVERIFY(Control<QRadioButton>(dialog, "OptLow")->isChecked());
    QVERIFY(Control<QRadioButton>(dialog, "OptCompression")->isChecked());
    QCOMPARE(Control<TDataEdit>(dialog, "deREDUCT")->text(), QString("1"));
    QCOMPARE(Control<QLabel>(dialog, "deREDUCTLabel")->text(),
             QString("&Reduction factor for tension loading"));
    QCOMPARE(Control<QLabel>(dialog, "DataEdit1Label")->text(), QString(" (ft)"));
    QVERIFY(!scene_->Project().Changed());
    // Committing without an edit leaves the project unchanged.
    QVERIFY(scene_->Commit());
    QVERIFY(!scene_->Project().Changed());
    // A click counts as an edit.
    Click(Control<QRadioButton>(dialog, "OptHigh"));
    QVERIFY(scene_->Project().Changed());
}

void TestComputationMethodsDialog::loadTransferChoiceChecksItsBox_data()
{
    QTest::addColumn<int>("code");
    for (int code = 1; code <= kMethodCount; ++code)
        QTest::newRow(kLoadTransferNames[code - 1]) << code;
}

void TestComputationMethodsDialog::loadTransferChoiceChecksItsBox()
{
    QFETCH(int, code);
    QWidget* dialog = Open(); // API RP 2A alone
    Click(Control<QRadioButton>(dialog, kLoadTransferNames[code - 1]));
    Pages(dialog)->setCurrentIndex(1);
    for (int other = 1; other <= kMethodCount; ++other) {
        // Only the chosen method's mark shows, and its box is ticked in addition to API's.
        QCOMPARE(LsMark(dialog, other)->isVisible(), other == code);
        QCOMPARE(CapacityBox(dialog, other)->isChecked(), other == code || other == kApi);
    }
    // Clear Selections leaves the load-transfer method's box checked.
    Click(Control<QAbstractButton>(dialog, "Button3"));
    for (int other = 1; other <= kMethodCount; ++other)
        QCOMPARE(CapacityBox(dialog, other)->isChecked(), other == code);
    // Its box cannot be unchecked.
    Click(CapacityBox(dialog, code));
    QVERIFY(CapacityBox(dialog, code)->isChecked());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().LoadTransferMethod, code);
    for (int other = 1; other <= kMethodCount; ++other)
        QCOMPARE(scene_->Data().CapacityMethod(other), other == code ? 1 : 0);
}

void TestComputationMethodsDialog::selectAllAndClearSelections()
{
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    // Button1 ticks every box; Button3 clears them.
    Click(Control<QAbstractButton>(dialog, "Button1"));
    for (int code = 1; code <= kMethodCount; ++code)
        QVERIFY(CapacityBox(dialog, code)->isChecked());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().CapacityMethods, (std::array<int, kMethodCount> {1, 1, 1, 1, 1, 1, 1, 1, 1}));
    Click(Control<QAbstractButton>(dialog, "Button3"));
    QVERIFY(scene_->Commit());
    // Clearing keeps only the load-transfer method's box, here code 4 (API).
    QCOMPARE(scene_->Data().CapacityMethods, (std::array<int, kMethodCount> {0, 0, 0, 1, 0, 0, 0, 0, 0}));
}

void TestComputationMethodsDialog::enablingFollowsTheClicks()
{
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    const auto enabled = [dialog](const char* name) { return Control(dialog, name)->isEnabled(); };
    // With the defaults, the USACE, ICP/MTD and tension controls are all disabled.
    QVERIFY(!enabled("RadioButton1") && !enabled("RadioButton3") && !enabled("CriticalDepthNote"));
    QVERIFY(!enabled("DataEdit1") && !enabled("DataEdit1Label"));
    QVERIFY(!enabled("OptDrain") && !enabled("OptUndrain"));
    QVERIFY(!enabled("deREDUCT") && !enabled("ReductNote"));

    Click(CapacityBox(dialog, kUsace));
    QVERIFY(enabled("RadioButton1") && enabled("RadioButton2") && enabled("CriticalDepthNote"));
    QVERIFY(!enabled("DataEdit1"));
    // The third critical-depth option enables the depth entry; unticking USACE disables the entry
    // and the options again.
    Click(Control<QRadioButton>(dialog, "RadioButton3"));
    QVERIFY(enabled("DataEdit1") && enabled("DataEdit1Label"));
    Click(CapacityBox(dialog, kUsace));
    QVERIFY(!enabled("DataEdit1") && !enabled("RadioButton3"));

    Click(CapacityBox(dialog, kIcpMtd));
    QVERIFY(enabled("OptDrain") && enabled("OptUndrain"));

    Click(Control<QRadioButton>(dialog, "OptTension"));
    QVERIFY(enabled("deREDUCT") && enabled("ReductNote") && enabled("deREDUCTLabel"));
    Pages(dialog)->setCurrentIndex(0);
    // Choosing UWA for load transfer leaves API ticked for capacity, so the reduction factor stays
    // enabled; then unticking API, no longer the load-transfer method, disables it.
    Click(Control<QRadioButton>(dialog, "OptUWA")); // API RP 2A still computes
    Pages(dialog)->setCurrentIndex(1);
    QVERIFY(enabled("deREDUCT"));
    Click(CapacityBox(dialog, kApi));
    QVERIFY(!CapacityBox(dialog, kApi)->isChecked());
    QVERIFY(!enabled("deREDUCT") && !enabled("ReductNote"));
}

void TestComputationMethodsDialog::reductionFactorPulledIntoItsLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // The factor's limits are 0.001 and 10: an entry outside them is pulled to the nearer limit,
    // with one message naming it.
    QTest::newRow("below") << "0.0001"
                           << "0.001"
                           << "Entry must be greater than or equal to 0.001";
    QTest::newRow("above") << "20"
                           << "10"
                           << "Entry must be less than or equal to 10";
    QTest::newRow("inside") << "0.75"
                            << "0.75"
                            << "";
}

void TestComputationMethodsDialog::reductionFactorPulledIntoItsLimits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    Click(Control<QRadioButton>(dialog, "OptTension"));
    auto* factor = Control<TDataEdit>(dialog, "deREDUCT");
    Enter(factor, typed);
    QCOMPARE(factor->text(), shown);
    QCOMPARE(scene_->Messages().Texts(), message.isEmpty() ? QStringList() : QStringList {message});
    QVERIFY(scene_->Commit());
    // The stored factor is the one shown, and tension stores LoadDirection 1.
    QCOMPARE(double(scene_->Data().TensionFactor), shown.toDouble());
    QCOMPARE(scene_->Data().LoadDirection, 1);
}

void TestComputationMethodsDialog::compressionStoresTensionFactorOne()
{
    scene_->Data().LoadDirection = 1;
    scene_->Data().TensionFactor = 0.6L;
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    QCOMPARE(Control<TDataEdit>(dialog, "deREDUCT")->text(), QString("0.6"));
    Click(Control<QRadioButton>(dialog, "OptCompression"));
    // The field still shows 0.6, but compression stores a factor of 1.
    QCOMPARE(Control<TDataEdit>(dialog, "deREDUCT")->text(), QString("0.6"));
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().LoadDirection, 0);
    QCOMPARE(double(scene_->Data().TensionFactor), 1.0);
}

void TestComputationMethodsDialog::storesEveryField()
{
    QWidget* dialog = Open();
    Click(Control<QRadioButton>(dialog, "OptLow"));
    Pages(dialog)->setCurrentIndex(1);
    Click(CapacityBox(dialog, kUsace));
    Click(Control<QRadioButton>(dialog, "RadioButton3"));
    // "12*2" is evaluated to 24 and stored as CriticalDepth with option 2.
    Enter(Control<TDataEdit>(dialog, "DataEdit1"), "12*2");
    Click(CapacityBox(dialog, kIcpMtd));
    Click(Control<QRadioButton>(dialog, "OptDrain"));
    const QPointer<QWidget> frame = SubWindowOf(dialog);
    // The Close button stores; QTRY accepts a frame that is either deleted or hidden.
    Click(Control<QAbstractButton>(dialog, "Button4")); // Close
    QTRY_VERIFY(frame.isNull() || frame->isHidden());
    const TProgramData& d = scene_->Data();
    QCOMPARE(d.ReducedResistance, 1);
    // Codes 2, 4 and 7 end up ticked: USACE and ICP/MTD added to API.
    QCOMPARE(d.CapacityMethods, (std::array<int, kMethodCount> {0, 1, 0, 1, 0, 0, 1, 0, 0}));
    QCOMPARE(d.CriticalDepthOption, 2);
    QCOMPARE(double(d.CriticalDepth), 24.0);
    QCOMPARE(d.ClayCondition, 1);
    QVERIFY(!scene_->Form().Dialog(DialogKey::ComputationMethod));
}

void TestComputationMethodsDialog::userColumnsShownForTheUserMethodOnly()
{
    ProjectTables& t = scene_->Form().Tables();
    TGridTable& sandLayer = *t.D->Cell(kLayerDataColumn, 0).AsTable();
    sandLayer.ShowEditor(); // an open editing window is laid out again
    auto* grid = scene_->Form().findChild<QTableWidget*>("Grid");
    QVERIFY(grid);
    const int columnsBefore = grid->columnCount();
    QWidget* dialog = Open();
    Click(Control<QRadioButton>(dialog, "OptUserSpecified"));
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().LoadTransferMethod, int(kUserSpecified));
    // The user columns show in the sand and clay tables and in the layer's own table, but not in
    // the silt table.
    for (TGridTable* table : {t.tblDataSand.get(), t.tblDataClay.get(), &sandLayer}) {
        QVERIFY(table->Columns(kUserSkinFrictionColumn).Visible);
        QVERIFY(table->Columns(kUserEndBearingColumn).Visible);
    }
    QVERIFY(!t.tblDataSilt->Columns(kUserSkinFrictionColumn).Visible);
    QTRY_VERIFY(scene_->Form().findChild<QTableWidget*>("Grid"));
    // The grid is looked up again each time, because relaying it out may replace the widget; it
    // gains the two user columns.
    QTRY_COMPARE(scene_->Form().findChild<QTableWidget*>("Grid")->columnCount(), columnsBefore + 2);

    Click(Control<QRadioButton>(dialog, "OptNGI"));
    QVERIFY(scene_->Commit());
    // Choosing another method hides the user columns again.
    QVERIFY(!t.tblDataSand->Columns(kUserSkinFrictionColumn).Visible);
    QVERIFY(!sandLayer.Columns(kUserEndBearingColumn).Visible);
}

// Ticking another method while a silt layer exists asks before the silt is
// lost; No restores the selection the project held and keeps the layer.
void TestComputationMethodsDialog::siltQuestionAnsweredNoRestoresTheSelection()
{
    AddSiltLayer();
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    Click(CapacityBox(dialog, kFhwa));
    Pages(dialog)->setCurrentIndex(0);
    Click(Control<QRadioButton>(dialog, "OptAPI"));
    Pages(dialog)->setCurrentIndex(1);
    // The answer is queued before the commit that asks the question.
    scene_->Messages().QueueAnswer(MessageAnswer::No);
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Messages().Texts(), QStringList {kSiltToSandQuestion});
    QCOMPARE(scene_->Messages().Records().front().kind, MessageKind::ConfirmYesNo);
    QCOMPARE(scene_->Form().Tables().D->Cell(kSoilTypeColumn, 1).AsInteger(), int(kSilt));
    QCOMPARE(scene_->Data().LoadTransferMethod, int(kUsace));
    // Both the load-transfer method and the capacity selection are back to USACE alone.
    QCOMPARE(scene_->Data().CapacityMethods, (std::array<int, kMethodCount> {0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // The window shows the selection kept.
    QVERIFY(Control<QRadioButton>(dialog, "OptUSCOE")->isChecked());
    QVERIFY(!CapacityBox(dialog, kFhwa)->isChecked());
    QVERIFY(!CapacityBox(dialog, kApi)->isChecked());
    QVERIFY(LsMark(dialog, kUsace)->isVisible());
    QVERIFY(!LsMark(dialog, kApi)->isVisible());
}

void TestComputationMethodsDialog::siltQuestionAnsweredYesTurnsSiltIntoSand()
{
    AddSiltLayer();
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    Click(CapacityBox(dialog, kFhwa));
    // The question comes with the switch to another window, here the
    // editing window of the soil layers, which then shows sand.
    scene_->Messages().QueueAnswer(MessageAnswer::Yes);
    TGridTable& d = *scene_->Form().Tables().D;
    d.ShowEditor();
    QTRY_COMPARE(scene_->Messages().Texts(), QStringList {kSiltToSandQuestion});
    QTRY_VERIFY(d.EditorOpen());
    QTRY_COMPARE(scene_->Form().Host().ActiveChild(), dynamic_cast<QWidget*>(d.Editor()));
    auto* grid = dynamic_cast<QWidget*>(d.Editor())->findChild<QTableWidget*>("Grid");
    // Row 1's soil type is shown by a combo box in grid column 1.
    auto* soilType = qobject_cast<QComboBox*>(grid->cellWidget(1, 1));
    QVERIFY(soilType);
    QCOMPARE(soilType->currentText(), QString("sand"));
    QCOMPARE(d.Cell(kSoilTypeColumn, 1).AsInteger(), int(kSand));
    TGridTable& sand = *d.Cell(kLayerDataColumn, 1).AsTable();
    for (int point = 0; point < 2; ++point) {
        QCOMPARE(double(sand.Cell(0, point).AsFloat()), 112.0);
        QCOMPARE(double(sand.Cell(1, point).AsFloat()), 30.0);
        QCOMPARE(sand.Cell(kBlowCountColumn, point).AsInteger(), 15);
        QCOMPARE(double(sand.Cell(3, point).AsFloat()), 0.9);
        QCOMPARE(double(sand.Cell(4, point).AsFloat()), 0.0); // Nq from the template
    }
    // The new selection is kept: FHWA added to USACE.
    QCOMPARE(scene_->Data().CapacityMethods, (std::array<int, kMethodCount> {1, 1, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(scene_->Project().Changed());
}

void TestComputationMethodsDialog::siltKeptWithUsaceAlone()
{
    AddSiltLayer();
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    // Only the load direction changes and USACE stays alone, so no question is asked and the silt
    // stays.
    Click(Control<QRadioButton>(dialog, "OptTension"));
    QVERIFY(scene_->Commit());
    QVERIFY(scene_->Messages().Texts().isEmpty());
    QCOMPARE(scene_->Form().Tables().D->Cell(kSoilTypeColumn, 1).AsInteger(), int(kSilt));
}

// A tapered pile keeps its taper when another load-transfer method is chosen,
// as long as FHWA computes capacity.
void TestComputationMethodsDialog::taperKeptWhileFhwaComputes()
{
    // Pile type 2 with a positive taper, and FHWA ticked for capacity.
    scene_->Data().PileType = 2;
    scene_->Data().TaperAngle = 0.8L;
    scene_->Data().CapacityMethods = {1, 0, 0, 1, 0, 0, 0, 0, 0};
    QWidget* dialog = Open();
    Click(Control<QRadioButton>(dialog, "OptLamda"));
    QVERIFY(scene_->Commit());
    QCOMPARE(double(scene_->Data().TaperAngle), 0.8);
    QCOMPARE(scene_->Data().LoadTransferMethod, int(kRevisedLambda));
    Pages(dialog)->setCurrentIndex(1);
    Click(CapacityBox(dialog, kFhwa));
    QVERIFY(scene_->Commit());
    // Once FHWA no longer computes, the taper is stored as 0.
    QCOMPARE(double(scene_->Data().TaperAngle), 0.0);
}

void TestComputationMethodsDialog::pileMaterialWindowReloadedAfterStore()
{
    scene_->Data().PileType = 2;
    scene_->Data().TaperAngle = 1.5L;
    scene_->Data().CapacityMethods = {1, 0, 0, 1, 0, 0, 0, 0, 0};
    QWidget* material = scene_->Open(DialogKey::PileMaterial);
    auto* angle = Control<TDataEdit>(material, "deAngle");
    QVERIFY(angle->isEnabled());
    QCOMPARE(angle->text(), QString("1.5"));
    QWidget* dialog = Open();
    Pages(dialog)->setCurrentIndex(1);
    Click(CapacityBox(dialog, kFhwa));
    QVERIFY(scene_->Commit());
    // The open Pile Material window was reloaded by the store: the angle shows 0 and is disabled
    // with its label.
    QVERIFY(!angle->isEnabled());
    QCOMPARE(angle->text(), QString("0"));
    QVERIFY(!Control<QLabel>(material, "deAngleLabel")->isEnabled());
}

QTEST_MAIN(TestComputationMethodsDialog)
#include "tst_computation_methods_dialog.moc"
