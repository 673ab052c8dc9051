// The soil data dialog on screen (offscreen) over a project: the page of the
// layer's soil type, the labels in the project's units, the fields the
// chosen methods and the pile type enable, the option buttons of a granular
// soil's strength, and what closing stores into the layer's data table.

#include "soil_dialog_test_support.h"
#include "soil_layers_fixture.h"

#include "MessageLayer.h"
#include "SoilDataDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>

using namespace kestro;
using namespace kestro::soil_testing;

// Each test builds a fresh message recorder and project in init. Open then builds the dialog over
// that project for one layer index, and Close clicks a button and settles before the checks.
class TestSoilData : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void showsThePageOfTheLayersType_data();
    void showsThePageOfTheLayersType();
    void labelsInTheProjectsUnits_data();
    void labelsInTheProjectsUnits();
    void remoldedStrengthOnlyForPipePiles_data();
    void remoldedStrengthOnlyForPipePiles();
    void sectionThreeNamesItsMethods_data();
    void sectionThreeNamesItsMethods();
    void fhwaAloneDisablesSectionThreeAndQcButStoresThem();
    void optionButtonsChooseTheInput_data();
    void optionButtonsChooseTheInput();
    void blowCountsRoundToEven_data();
    void blowCountsRoundToEven();
    void aHugeBlowCountGetsTheFieldsMessage();
    void closeRefusedWhileAnEntryIsInvalid();
    void escapeStoresAndCloses();

private:
    // Opens the dialog of a layer and waits until it is active.
    TDlgSoils* Open(int layer);
    template <class W> W* Find(const QString& name) { return Child<W>(dialog_.get(), name); }
    void Close(const char* button = "Button1");

    // cleanup resets these in reverse order: the dialog first, since it was built over *project_,
    // then the project, then the recorder.
    std::unique_ptr<MessageRecorder> messages_;
    std::unique_ptr<TProject> project_;
    std::unique_ptr<TDlgSoils> dialog_;
};

void TestSoilData::init()
{
    messages_ = std::make_unique<MessageRecorder>();
    project_ = std::make_unique<TProject>();
}

void TestSoilData::cleanup()
{
    dialog_.reset();
    project_.reset();
    messages_.reset();
}

TDlgSoils* TestSoilData::Open(int layer)
{
    // Assigning dialog_ destroys any dialog opened before, as labelsInTheProjectsUnits does when
    // it reopens after switching units. nullptr means the window never became active, so callers
    // wrap Open in QVERIFY.
    dialog_ = std::make_unique<TDlgSoils>(*project_, layer);
    dialog_->show();
    dialog_->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog_.get()))
        return nullptr;
    return dialog_.get();
}

void TestSoilData::Close(const char* button)
{
    // Button1 is the default; clay tests close with Button2 and the silt page with Button3. Settle
    // is called before the caller checks what closing stored.
    Click(Find<QPushButton>(button));
    Settle();
}

void TestSoilData::showsThePageOfTheLayersType_data()
{
    // clang-format off
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field"); // one of its fields
    // FillLayers is given {kSand, kClay, kSilt}, so layer index and soil type match: layer 0 is
    // sand on TabSheet1, layer 1 clay on TabSheet2, layer 2 silt on TabSheet3.
    QTest::newRow("sand") << 0 << "TabSheet1" << "DataEdit16";
    QTest::newRow("clay") << 1 << "TabSheet2" << "DataEdit32";
    QTest::newRow("silt") << 2 << "TabSheet3" << "DataEdit43";
    // clang-format on
}

void TestSoilData::showsThePageOfTheLayersType()
{
    QFETCH(int, layer);
    QFETCH(QString, page);
    QFETCH(QString, field);
    FillLayers(*project_, {kSand, kClay, kSilt});
    QVERIFY(Open(layer));
    QCOMPARE(dialog_->windowTitle(), QString("Data for Layer %1").arg(layer + 1));
    auto* pages = Find<QTabWidget>("PageControl1");
    // Only the tab of the layer's own soil type is visible; the other two are hidden, not merely
    // unselected.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pages->isTabVisible(i), i == layer);
    QCOMPARE(pages->currentWidget()->objectName(), page);
    QCOMPARE(pages->tabText(layer), QString(layer == 0 ? "Sand" : layer == 1 ? "Clay" : "Silt"));
    // The fields show the cells: row 0 at the top, row 1 at the bottom.
    QCOMPARE(Find<TDataEdit>(field)->text(),
             QString::number(double(FilledValue(layer, layer == 0 ? 5 : 4, kBottomRow))));
    QVERIFY(Find<TDataEdit>(field)->isVisible());
}

void TestSoilData::labelsInTheProjectsUnits_data()
{
    // clang-format off
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("si");
    // Dimensioned labels change with the unit system, for example lbs/ft^3 to kN/m^3.
    // Dimensionless ones such as YSR and Ko read the same in both.
    QTest::newRow("sand weight") << 0 << "DataEdit1" << "1. Effective Unit Weight (lbs/ft^3)"
                                 << "1. Effective Unit Weight (kN/m^3)";
    QTest::newRow("clay weight") << 1 << "DataEdit17" << "1. Effective Unit Weight (lbs/ft^3)"
                                 << "1. Effective Unit Weight (kN/m^3)";
    QTest::newRow("silt weight") << 2 << "DataEdit33" << "1. Effective Unit Weight (lbs/ft^3)"
                                 << "1. Effective Unit Weight (kN/m^3)";
    QTest::newRow("sand skin")   << 0 << "DataEdit11" << "4a. Unit Skin Friction (lbs/ft^2)"
                                 << "4a. Unit Skin Friction (kN/m^2)";
    QTest::newRow("sand qc")     << 0 << "DataEdit15" << "5. Qc from Cone Penetration Data (lbs/ft^2)"
                                 << "5. Qc from Cone Penetration Data (kN/m^2)";
    QTest::newRow("clay su")     << 1 << "DataEdit18" << "2. Undrained Shear Strength (lbs/ft^2)"
                                 << "2. Undrained Shear Strength (kN/m^2)";
    QTest::newRow("clay YSR")    << 1 << "DataEdit29" << "6b. Yield STress Ratio, YSR" << "6b. Yield STress Ratio, YSR";
    QTest::newRow("silt su")     << 2 << "DataEdit41" << "4. Undrained Shear Strength (lbs/ft^2)"
                                 << "4. Undrained Shear Strength (kN/m^2)";
    QTest::newRow("silt Ko")     << 2 << "DataEdit39" << "3. Coefficient of Lateral Earth Pressure, Ko"
                                 << "3. Coefficient of Lateral Earth Pressure, Ko";
    // clang-format on
}

void TestSoilData::labelsInTheProjectsUnits()
{
    QFETCH(int, layer);
    QFETCH(QString, field);
    QFETCH(QString, english);
    QFETCH(QString, si);
    FillLayers(*project_, {kSand, kClay, kSilt});
    QVERIFY(Open(layer));
    QCOMPARE(Find<TDataEdit>(field)->EditLabel()->text(), english);
    // SetUnitSystem(2) switches the project to SI; the dialog is opened again so its labels are
    // built afresh.
    project_->SetUnitSystem(2);
    QVERIFY(Open(layer));
    QCOMPARE(Find<TDataEdit>(field)->EditLabel()->text(), si);
    QVERIFY(Find<TDataEdit>(field)->EditLabel()->isVisible());
}

void TestSoilData::remoldedStrengthOnlyForPipePiles_data()
{
    // clang-format off
    QTest::addColumn<int>("pileType");
    // One row for each pile type from 1 to 7; only type 1 enables the remolded strength.
    for (int type = 1; type <= 7; ++type)
        QTest::addRow("pile type %d", type) << type;
    // clang-format on
}

void TestSoilData::remoldedStrengthOnlyForPipePiles()
{
    QFETCH(int, pileType);
    FillLayers(*project_, {kClay});
    project_->Data().PileType = pileType;
    QVERIFY(Open(0));
    for (const char* name : {"DataEdit19", "DataEdit22"})
        QCOMPARE(Find<TDataEdit>(name)->isEnabled(), pileType == 1);
    QCOMPARE(Find<TDataEdit>("DataEdit19")->EditLabel()->isEnabled(), pileType == 1);
    QVERIFY(Find<TDataEdit>("DataEdit18")->isEnabled());
    // The note explains the remolded strength and goes with it.
    for (QLabel* label : dialog_->findChildren<QLabel*>())
        if (label->text().startsWith("(Only used for open-ended piipe piles"))
            QCOMPARE(label->isEnabled(), pileType == 1);
}

void TestSoilData::sectionThreeNamesItsMethods_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("methods");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("koNotes");
    QTest::addColumn<bool>("ko");
    QTest::addColumn<bool>("nq");
    const QString api = "(API recommends Ko=1 for full displacement\npiles and Ko=0.8 for open ended pipe piles)";
    const QString usace = "(USACE recommends Ko=1.25 for compression\nand Ko=0.5 to 0.7 for tension)";
    const QString lambdaToo = "(Ko also used for Lambda Method)";
    // Ko and nq tell whether the Ko fields (DataEdit7 and DataEdit8, with the section labels) and
    // the Nq fields (DataEdit9 and DataEdit10) are enabled.
    QTest::newRow("API") << QList<int> {kApi} << "3. Data for API Computation Method" << lambdaToo << api << true
                         << true;
    // With USACE and FHWA, Ko stays enabled with the USACE note, but Nq is disabled.
    QTest::newRow("USACE") << QList<int> {kUsace, kFhwa} << "3. Data for USACE Computation Method" << lambdaToo
                           << usace << true << false;
    QTest::newRow("Lambda") << QList<int> {kRevisedLambda} << "3. Data for Revised Lambda Computation Method"
                            << "(Not used in other methods)" << api << true << false;
    // NGI alone keeps the API heading and notes, yet disables both the Ko and the Nq fields.
    QTest::newRow("NGI") << QList<int> {kNgi} << "3. Data for API Computation Method" << lambdaToo << api << false
                         << false;
    // clang-format on
}

void TestSoilData::sectionThreeNamesItsMethods()
{
    QFETCH(QList<int>, methods);
    QFETCH(QString, heading);
    QFETCH(QString, note);
    QFETCH(QString, koNotes);
    QFETCH(bool, ko);
    QFETCH(bool, nq);
    FillLayers(*project_, {kSand});
    // SelectMethods takes a std::vector, so the data row's QList is copied into one.
    SelectMethods(*project_, std::vector<int>(methods.begin(), methods.end()));
    QVERIFY(Open(0));
    QCOMPARE(Find<QLabel>("LabelSection3")->text(), heading);
    QCOMPARE(Find<QLabel>("LabelSection3Note")->text(), note);
    QCOMPARE(Find<QLabel>("LabelKoNotes")->text(), koNotes);
    for (const char* name : {"LabelSection3", "LabelSection3Note", "LabelKoNotes"})
        QCOMPARE(Find<QLabel>(name)->isEnabled(), ko);
    for (const char* name : {"DataEdit7", "DataEdit8"})
        QCOMPARE(Find<TDataEdit>(name)->isEnabled(), ko);
    for (const char* name : {"DataEdit9", "DataEdit10"})
        QCOMPARE(Find<TDataEdit>(name)->isEnabled(), nq);
    QCOMPARE(Find<TDataEdit>("DataEdit9")->EditLabel()->isEnabled(), nq);
}

// Disabled fields show their values and store them all the same.
void TestSoilData::fhwaAloneDisablesSectionThreeAndQcButStoresThem()
{
    // With FHWA alone, section 3 and the fields DataEdit11, 14, 15 and 16 are disabled, though
    // DataEdit15 still shows 1050. After 110 is typed into the unit weight and the dialog closes,
    // the top row weight is 110, while the Ko, Nq, Qc and user end bearing cells in both rows keep
    // their filled values.
    FillLayers(*project_, {kSand});
    SelectMethods(*project_, {kFhwa});
    QVERIFY(Open(0));
    for (const char* name : {"DataEdit7", "DataEdit8", "DataEdit9", "DataEdit10", "DataEdit11", "DataEdit14",
                             "DataEdit15", "DataEdit16"})
        QVERIFY2(!Find<TDataEdit>(name)->isEnabled(), name);
    QVERIFY(!Find<QLabel>("LabelSection3")->isEnabled());
    QVERIFY(!Find<TDataEdit>("DataEdit15")->EditLabel()->isEnabled());
    QCOMPARE(Find<TDataEdit>("DataEdit15")->text(), QString("1050"));
    QVERIFY(Find<TDataEdit>("DataEdit1")->isEnabled());
    QVERIFY(Type(dialog_.get(), "DataEdit1", "110"));
    Close();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(double(LayerCell(*project_, 0, sand_column::kUnitWeight, kTopRow)), 110.0);
    for (int column : {sand_column::kKo, sand_column::kNq, sand_column::kQc, sand_column::kUserEndBearing})
        for (int row : {kTopRow, kBottomRow})
            QCOMPARE(double(LayerCell(*project_, 0, column, row)), double(FilledValue(0, column, row)));
}

void TestSoilData::optionButtonsChooseTheInput_data()
{
    // clang-format off
    QTest::addColumn<int>("type");
    // The two counts are written into the blow count column before opening. Opening picks the blow
    // counts button when either count is nonzero, and the angle button otherwise: "0/15" opens
    // with blow counts, "0/0" with the angle.
    QTest::addColumn<int>("topCount");
    QTest::addColumn<int>("bottomCount");
    QTest::addColumn<QString>("click"); // the option button clicked, none when empty
    QTest::addColumn<bool>("blowCounts"); // chosen when closing
    QTest::newRow("sand 0/0 opens with the angle")        << int(kSand) << 0 << 0 << "" << false;
    QTest::newRow("sand 0/15 opens with blow counts")     << int(kSand) << 0 << 15 << "" << true;
    QTest::newRow("sand: angle clicked")                  << int(kSand) << 10 << 12 << "RadioButton1" << false;
    QTest::newRow("sand: blow counts clicked")            << int(kSand) << 0 << 0 << "RadioButton2" << true;
    QTest::newRow("silt: angle clicked")                  << int(kSilt) << 7 << 0 << "RadioButton3" << false;
    QTest::newRow("silt: blow counts kept")               << int(kSilt) << 7 << 9 << "" << true;
    // clang-format on
}

void TestSoilData::optionButtonsChooseTheInput()
{
    QFETCH(int, type);
    QFETCH(int, topCount);
    QFETCH(int, bottomCount);
    QFETCH(QString, click);
    QFETCH(bool, blowCounts);
    FillLayers(*project_, {type});
    LayerData(*project_, 0).Cell(kBlowCountColumn, kTopRow).SetAsInteger(topCount);
    LayerData(*project_, 0).Cell(kBlowCountColumn, kBottomRow).SetAsInteger(bottomCount);
    QVERIFY(Open(0));
    const bool silt = type == kSilt;
    const QString angleFields[] = {silt ? "DataEdit35" : "DataEdit3", silt ? "DataEdit37" : "DataEdit4"};
    const QString countFields[] = {silt ? "DataEdit36" : "DataEdit5", silt ? "DataEdit38" : "DataEdit6"};
    const bool opened = topCount != 0 || bottomCount != 0;
    // The sand page's option buttons are RadioButton1 (angle) and RadioButton2 (blow counts); the
    // silt page's are RadioButton3 and RadioButton4.
    QCOMPARE(Find<QRadioButton>(silt ? "RadioButton4" : "RadioButton2")->isChecked(), opened);
    QCOMPARE(Find<QRadioButton>(silt ? "RadioButton3" : "RadioButton1")->isChecked(), !opened);
    if (!click.isEmpty())
        Click(Find<QRadioButton>(click));
    // The chosen option enables its own pair of fields and disables the other pair.
    for (const QString& name : angleFields)
        QCOMPARE(Find<TDataEdit>(name)->isEnabled(), !blowCounts);
    for (const QString& name : countFields)
        QCOMPARE(Find<TDataEdit>(name)->isEnabled(), blowCounts);
    Close(silt ? "Button3" : "Button1");
    QVERIFY(!dialog_->isVisible());
    // Closing stores the chosen input and clears the other. With blow counts, the counts are kept
    // and column 1 becomes 0. With the angle, the counts become 0 and column 1 keeps its filled
    // value, so "sand: angle clicked" with 10 and 12 stores counts of 0 and 0.
    for (int row : {kTopRow, kBottomRow}) {
        const int count = row == kTopRow ? topCount : bottomCount;
        QCOMPARE(double(LayerCell(*project_, 0, kBlowCountColumn, row)), blowCounts ? double(count) : 0.0);
        QCOMPARE(double(LayerCell(*project_, 0, 1, row)), blowCounts ? 0.0 : double(FilledValue(0, 1, row)));
    }
}

void TestSoilData::blowCountsRoundToEven_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // A half rounds to the even neighbour: 12.5 gives 12, 13.5 gives 14, and -0.5 gives 0.
    // "25/2+1" is evaluated to 13.5 before rounding, and 2147483647, the largest 32-bit integer,
    // is stored as typed.
    QTest::newRow("12.5") << "12.5" << 12;
    QTest::newRow("13.5") << "13.5" << 14;
    QTest::newRow("25/2+1") << "25/2+1" << 14; // 13.5
    QTest::newRow("-0.5") << "-0.5" << 0;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // clang-format on
}

void TestSoilData::blowCountsRoundToEven()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    FillLayers(*project_, {kSand});
    QVERIFY(Open(0));
    // Only the bottom count is typed; the top cell must keep its filled value, and no message may
    // appear.
    QVERIFY(Type(dialog_.get(), "DataEdit6", typed)); // the bottom
    Close();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(LayerData(*project_, 0).Cell(kBlowCountColumn, kBottomRow).AsInteger(), stored);
    QCOMPARE(LayerData(*project_, 0).Cell(kBlowCountColumn, kTopRow).AsInteger(), int(FilledValue(0, 2, 0)));
    QVERIFY(messages_->Texts().isEmpty());
}

// The cell holds a 32-bit integer: a larger count is the field's own error,
// never a conversion out of range.
void TestSoilData::aHugeBlowCountGetsTheFieldsMessage()
{
    FillLayers(*project_, {kSand});
    QVERIFY(Open(0));
    // 1e10 is past the 32-bit limit, so closing is refused with the field's own range message. The
    // dialog stays open with focus back on the field, and the top cell keeps its filled value.
    QVERIFY(Type(dialog_.get(), "DataEdit5", "1e10"));
    Close();
    QCOMPARE(messages_->Texts(), QStringList {"Entry must be less than or equal to 2147483647"});
    QVERIFY(dialog_->isVisible());
    QTRY_VERIFY(Find<TDataEdit>("DataEdit5")->hasFocus());
    QCOMPARE(LayerData(*project_, 0).Cell(kBlowCountColumn, kTopRow).AsInteger(), int(FilledValue(0, 2, 0)));
    // -3e9 is below the limit and is reported when focus leaves the field, without closing, as a
    // second message.
    QVERIFY(Type(dialog_.get(), "DataEdit5", "-3e9"));
    LeaveField(dialog_.get());
    QCOMPARE(messages_->Texts().size(), 2);
    QCOMPARE(messages_->Texts().last(), QString("Entry must be greater than or equal to -2147483648"));
}

void TestSoilData::closeRefusedWhileAnEntryIsInvalid()
{
    FillLayers(*project_, {kClay});
    QVERIFY(Open(0));
    // "12OO" ends in letter Os, so it is not a number. Closing is refused with one message, focus
    // returns to the field, and the project stays unchanged until the valid "1200" is stored and
    // marks it changed.
    QVERIFY(Type(dialog_.get(), "DataEdit21", "12OO"));
    Close("Button2");
    QCOMPARE(messages_->Texts().size(), 1);
    QVERIFY(dialog_->isVisible());
    QTRY_VERIFY(Find<TDataEdit>("DataEdit21")->hasFocus());
    QVERIFY(!project_->Changed());
    QVERIFY(Type(dialog_.get(), "DataEdit21", "1200"));
    Close("Button2");
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(double(LayerCell(*project_, 0, clay_column::kUndrainedStrength, kBottomRow)), 1200.0);
    QVERIFY(project_->Changed());
}

void TestSoilData::escapeStoresAndCloses()
{
    FillLayers(*project_, {kSilt});
    QVERIFY(Open(0));
    QVERIFY(Type(dialog_.get(), "DataEdit43", "2*400"));
    // Escape stores rather than discards: "2*400" is evaluated and its 800 stored in the silt
    // layer's bottom undrained strength before the dialog closes.
    QTest::keyClick(Find<TDataEdit>("DataEdit43"), Qt::Key_Escape);
    Settle();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(double(LayerCell(*project_, 0, silt_column::kUndrainedStrength, kBottomRow)), 800.0);
}

QTEST_MAIN(TestSoilData)
#include "tst_soildata.moc"
