// The soil layers window on the main window, used as a user does: opened
// from the Data menu, typed into, left for another child window, its type
// lists picked, its buttons clicked (the delete question and the soil data
// dialog answered through the message layer and the modal recorder), and
// what reaches the project's table D.

#include "mainform_test_support.h"
#include "soil_dialog_test_support.h"
#include "soil_layers_fixture.h"

#include "EngineLimits.h"
#include "SoilDataDialog.h"
#include "SoilLayersDialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QWheelEvent>

using namespace kestro;
using namespace kestro::testing;
using namespace kestro::soil_testing;

namespace {

const QString kInvalid = QStringLiteral("Entry could not be evaluated:\rinvalid character(s) in expression");

} // namespace

class TestSoilLayers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void showsTheLayersOfTheProject();
    void aFieldLeftIsWrittenAtOnce_data();
    void aFieldLeftIsWrittenAtOnce();
    void lookingChangesNothing();
    void enteredByAClickIntoAField();
    void unitSwitchWithTheWindowOpen();
    void invalidEntryKeepsTheWindowWhenAnotherChildIsEntered();
    void invalidEntryIsNeverWritten();
    void fortyLayersDisableAddAndInsert();
    void typeListOffers_data();
    void typeListOffers();
    void scrollingNeverChangesAType();
    void pickingATypeCarriesValues_data();
    void pickingATypeCarriesValues();
    void deleteAsksForTheCurrentLayer_data();
    void deleteAsksForTheCurrentLayer();
    void theLastLayerCannotBeDeleted();
    void insertAtLayerTwoOfThree();
    void editLayerStoresFirstAndShowsAfresh();
    void closeStoresAndForgets();
    void closeRefusedWhileAnEntryIsInvalid();
    void theExampleProfileEnteredThroughTheDialogs();

private:
    TDlgSoilLayers* Open();
    template <class W> W* Find(const QString& name) { return Child<W>(window_, name); }
    void LoadExample();

    std::unique_ptr<MainFormScene> scene_;
    Doubles* doubles_ = nullptr;
    TMainForm* form_ = nullptr;
    TProject* project_ = nullptr;
    TDlgSoilLayers* window_ = nullptr;
};

void TestSoilLayers::init()
{
    scene_ = std::make_unique<MainFormScene>();
    doubles_ = &scene_->doubles;
    form_ = scene_->form.get();
    project_ = &form_->Project();
    form_->Dialogs().Register(DialogKey::Title, TestDialogFactory(QStringLiteral("Other")));
    form_->resize(1400, 800);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void TestSoilLayers::cleanup()
{
    window_ = nullptr;
    scene_.reset();
}

TDlgSoilLayers* TestSoilLayers::Open()
{
    form_->Actions().DataSoilLayers->trigger();
    window_ = qobject_cast<TDlgSoilLayers*>(form_->Dialog(DialogKey::SoilLayers));
    if (window_ && !QTest::qWaitFor([&] { return form_->Host().ActiveChild() == window_; }))
        return nullptr;
    return window_;
}

// The English example: sand 0-25 ft, clay 25-60 ft, sand 60-80 ft (limit of
// side friction 9999000 on the last).
void TestSoilLayers::LoadExample()
{
    const QString path = scene_->Path("example.ks6d");
    CopyExample(path);
    QVERIFY(form_->OpenProject(path, ProjectLayout::Current));
}

void TestSoilLayers::showsTheLayersOfTheProject()
{
    LoadExample();
    QVERIFY(Open());
    QCOMPARE(window_->windowTitle(), QString("Soill Layers"));
    auto* grid = Find<QTableWidget>("LayerGrid");
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->height(), 186);
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString(" Depth at Bottom * \n of each layer (ft) "));
    QCOMPARE(grid->horizontalHeaderItem(3)->text(), QString(" Max. Side Friction ** \n       (lb/ft^2)    "));
    for (int c = 0; c < kLayerGridColumns; ++c)
        QCOMPARE(grid->columnWidth(c), LayerGridColumnWidth(c, grid->width()));
    // Every heading line fits its column.
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    for (int c = 0; c < kLayerGridColumns; ++c)
        for (const QString& line : grid->horizontalHeaderItem(c)->text().split('\n'))
            QVERIFY2(metrics.horizontalAdvance(line) < grid->columnWidth(c), qPrintable(line));

    // clang-format off
    const std::pair<const char*, const char*> texts[] = {
        {"Depth1", "25"}, {"Depth2", "60"}, {"Depth3", "80"}, {"MaxSideFriction3", "9999000"},
        {"MaxEndBearing2", "0"}, {"SideFactor1", "1"}, {"EndFactor3", "1"},
    };
    // clang-format on
    for (auto [name, text] : texts)
        QCOMPARE(Find<TDataEdit>(name)->text(), QString(text));
    QCOMPARE(Find<QPushButton>("EditLayer2")->text(), QString("Edit Layer 2"));
    QCOMPARE(Find<QComboBox>("SoilType2")->currentText(), QString("Clay"));
    QCOMPARE(Find<QComboBox>("SoilType3")->currentText(), QString("Sand"));
    // The controls sit in their cells, so they scroll with their rows.
    QCOMPARE(grid->cellWidget(1, 0), Find<QPushButton>("EditLayer2"));
    QCOMPARE(grid->cellWidget(2, 6), Find<TDataEdit>("EndFactor3"));

    QVERIFY(Find<QPushButton>("ButtonAdd")->isEnabled());
    QVERIFY(Find<QPushButton>("ButtonIns")->isEnabled());
    QVERIFY(Find<QPushButton>("ButtonDel")->isEnabled());
    QVERIFY(Find<QCheckBox>("CheckBoxDel")->isChecked());
    QStringList labels;
    for (QLabel* label : window_->findChildren<QLabel*>())
        labels << label->text();
    for (const char* note :
         {"Notes:", "* Bottom of last layer must be deeper than the pile tip plus two pile diameters.",
          "** If entries are left as zero, the program assumes no limits in Side/End Transfers."})
        QVERIFY2(labels.contains(note), note);
}

void TestSoilLayers::aFieldLeftIsWrittenAtOnce_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("column"); // of D
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown"); // afterwards
    QTest::newRow("depth 2*10")   << "Depth1" << "2*10" << kBottomDepthColumn << 20.0 << "20";
    QTest::newRow("side limit")   << "MaxSideFriction1" << "1/4" << kMaxSideFrictionColumn << 0.25 << "0.25";
    QTest::newRow("end limit")    << "MaxEndBearing1" << "1e3" << kMaxEndBearingColumn << 1000.0 << "1000";
    QTest::newRow("side factor")  << "SideFactor1" << "0.85" << kSideFactorColumn << 0.85 << "0.85";
    QTest::newRow("end factor")   << "EndFactor1" << "-2" << kEndFactorColumn << -2.0 << "-2"; // no limits
    // clang-format on
}

void TestSoilLayers::aFieldLeftIsWrittenAtOnce()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QVERIFY(Open());
    QVERIFY(Type(window_, field, typed));
    QVERIFY(!project_->Changed());
    LeaveField(window_);
    QCOMPARE(double(LayerValue(*project_, column, 0)), value);
    QCOMPARE(Find<TDataEdit>(field)->text(), shown);
    QVERIFY(project_->Changed());
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

// A value with more digits than a field shows keeps them while the field is
// only looked at, entered and left.
void TestSoilLayers::lookingChangesNothing()
{
    FillLayers(*project_, {kSand, kClay});
    project_->Tables().D->Cell(kBottomDepthColumn, 0).SetAsFloat(7.62000000003048L);
    project_->SetChanged(false);
    QVERIFY(Open());
    QCOMPARE(Find<TDataEdit>("Depth1")->text(), QString("7.62"));
    QVERIFY(Enter(window_, "Depth1"));
    LeaveField(window_);
    QVERIFY(form_->CommitActiveChild());
    QCOMPARE(LayerValue(*project_, kBottomDepthColumn, 0), 7.62000000003048L);
    QVERIFY(!project_->Changed());
}

// Entering the window shows D afresh in the same controls: the field clicked
// into from another child window gets the focus.
void TestSoilLayers::enteredByAClickIntoAField()
{
    LoadExample();
    QVERIFY(Open());
    TDataEdit* depth = Find<TDataEdit>("Depth3");
    form_->ShowDialog(DialogKey::Title);
    QTRY_VERIFY(form_->Host().ActiveChild() != window_);
    project_->Tables().D->Cell(kBottomDepthColumn, 2).SetAsFloat(85); // changed meanwhile
    Click(depth);
    QTRY_COMPARE(form_->Host().ActiveChild(), window_);
    QCOMPARE(Find<TDataEdit>("Depth3"), depth);
    QTRY_VERIFY(depth->hasFocus());
    QCOMPARE(depth->text(), QString("85"));
    QTest::keyClicks(depth, "0");
    LeaveField(window_);
    QCOMPARE(double(LayerValue(*project_, kBottomDepthColumn, 2)), 850.0);
}

// A unit switch commits what is typed, converts D and shows it afresh with
// the headings of the new units; nothing in the old units is written back.
void TestSoilLayers::unitSwitchWithTheWindowOpen()
{
    LoadExample();
    QVERIFY(Open());
    QVERIFY(Type(window_, "Depth1", "30")); // not left
    form_->Actions().UnitsSI->trigger();
    // The factors to SI are the reciprocals of those to English, good to
    // about 1e-12 (0.3048000000012192 m per ft).
    const auto near = [](long double value, double expected) {
        return qAbs(double(value) - expected) < 1e-9;
    };
    QVERIFY(near(LayerValue(*project_, kBottomDepthColumn, 0), 9.144));
    auto* grid = Find<QTableWidget>("LayerGrid");
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString(" Depth at Bottom * \n of each layer (m) "));
    QCOMPARE(grid->horizontalHeaderItem(4)->text(), QString(" Max. End Bearing ** \n       (kN/m^2)    "));
    QCOMPARE(Find<TDataEdit>("Depth1")->text(), QString("9.144"));
    QCOMPARE(Find<TDataEdit>("Depth2")->text(), QString("18.288"));
    QCOMPARE(Find<TDataEdit>("MaxSideFriction3")->text(), QString("478754.75"));

    // Entering and leaving fields and the window stores the values shown.
    QVERIFY(Type(window_, "Depth2", "18.288"));
    LeaveField(window_);
    form_->ShowDialog(DialogKey::Title);
    QTRY_VERIFY(form_->Host().ActiveChild() != window_);
    QVERIFY(near(LayerValue(*project_, kBottomDepthColumn, 0), 9.144));
    QVERIFY(near(LayerValue(*project_, kBottomDepthColumn, 1), 18.288));
    QVERIFY(qAbs(double(LayerValue(*project_, kMaxSideFrictionColumn, 2)) / 478754.7506 - 1) < 1e-9);

    form_->Actions().UnitsEnglish->trigger();
    QVERIFY(near(LayerValue(*project_, kBottomDepthColumn, 0), 30.0));
    QCOMPARE(Find<TDataEdit>("Depth1")->text(), QString("30"));
    QCOMPARE(grid->horizontalHeaderItem(3)->text(), QString(" Max. Side Friction ** \n       (lb/ft^2)    "));
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

void TestSoilLayers::invalidEntryKeepsTheWindowWhenAnotherChildIsEntered()
{
    LoadExample();
    auto* other = dynamic_cast<TTestDialog*>(form_->ShowDialog(DialogKey::Title));
    QVERIFY(Open());
    QVERIFY(Type(window_, "Depth2", "abc"));
    Click(other->field); // another child window
    QCOMPARE(doubles_->messages.Texts(), QStringList {kInvalid});
    QTRY_VERIFY(Find<TDataEdit>("Depth2")->hasFocus());
    Settle();
    QCOMPARE(form_->Host().ActiveChild(), window_);
    QCOMPARE(doubles_->messages.Texts().size(), 1);
    QCOMPARE(Find<TDataEdit>("Depth2")->text(), QString("abc"));
    QCOMPARE(double(LayerValue(*project_, kBottomDepthColumn, 1)), 60.0);
    QVERIFY(!project_->Changed());
}

// A refused entry writes nothing, and no button acts while the focus goes
// back to it.
void TestSoilLayers::invalidEntryIsNeverWritten()
{
    LoadExample();
    QVERIFY(Open());
    QVERIFY(Type(window_, "MaxEndBearing1", "2+"));
    Click(Find<QPushButton>("ButtonAdd"));
    QCOMPARE(doubles_->messages.Texts().size(), 1);
    QTRY_VERIFY(Find<TDataEdit>("MaxEndBearing1")->hasFocus());
    QCOMPARE(project_->Tables().D->RowCount(), 3);
    QCOMPARE(double(LayerValue(*project_, kMaxEndBearingColumn, 0)), 0.0);
    QVERIFY(!project_->Changed());
}

void TestSoilLayers::fortyLayersDisableAddAndInsert()
{
    QVERIFY(Open());
    auto* add = Find<QPushButton>("ButtonAdd");
    for (int layers = 1; layers < kMaxSoilLayers; ++layers) {
        QVERIFY(add->isEnabled());
        Click(add);
    }
    QCOMPARE(project_->Tables().D->RowCount(), 40);
    QCOMPARE(Find<QTableWidget>("LayerGrid")->rowCount(), 40);
    QVERIFY(!add->isEnabled());
    QVERIFY(!Find<QPushButton>("ButtonIns")->isEnabled()); // an insert would make 41
    QVERIFY(Find<QPushButton>("ButtonDel")->isEnabled());
    QCOMPARE(Find<QPushButton>("EditLayer40")->text(), QString("Edit Layer 40"));
    // The last layer is in view.
    QScrollBar* scroll = Find<QTableWidget>("LayerGrid")->verticalScrollBar();
    QCOMPARE(scroll->value(), scroll->maximum());
    QCOMPARE(LayerType(*project_, 39), int(kSand));
    QCOMPARE(double(LayerValue(*project_, kSideFactorColumn, 39)), 1.0);
}

void TestSoilLayers::typeListOffers_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("methods");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    const QStringList two = {"Sand", "Clay"};
    const QStringList three = {"Sand", "Clay", "Silt"};
    QTest::newRow("USACE alone")          << QList<int> {kUsace} << int(kSand) << three << "Sand";
    QTest::newRow("API")                  << QList<int> {kApi} << int(kSand) << two << "Sand";
    QTest::newRow("USACE and API")        << QList<int> {kUsace, kApi} << int(kClay) << two << "Clay";
    QTest::newRow("FHWA")                 << QList<int> {kFhwa} << int(kClay) << two << "Clay";
    // A silt layer under other methods still shows as silt.
    QTest::newRow("silt row, API")        << QList<int> {kApi} << int(kSilt) << three << "Silt";
    QTest::newRow("silt row, USACE+UWA")  << QList<int> {kUsace, kUwa} << int(kSilt) << three << "Silt";
    // clang-format on
}

void TestSoilLayers::typeListOffers()
{
    QFETCH(QList<int>, methods);
    QFETCH(int, type);
    QFETCH(QStringList, items);
    QFETCH(QString, current);
    FillLayers(*project_, {type});
    SelectMethods(*project_, std::vector<int>(methods.begin(), methods.end()));
    QVERIFY(Open());
    auto* combo = Find<QComboBox>("SoilType1");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentText(), current);
}

// The wheel over a type list the user is not in scrolls nothing into it: a
// soil type changes only when picked.
void TestSoilLayers::scrollingNeverChangesAType()
{
    LoadExample();
    QVERIFY(Open());
    QVERIFY(Enter(window_, "Depth1"));
    auto* combo = Find<QComboBox>("SoilType2");
    const QPoint at = combo->rect().center();
    QWheelEvent wheel(at, combo->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    QCOMPARE(combo->currentText(), QString("Clay"));
    QCOMPARE(LayerType(*project_, 1), int(kClay));
    QVERIFY(!project_->Changed());
    // In the list, the wheel picks as the keys do.
    combo->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(combo->hasFocus());
    QWheelEvent again(at, combo->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &again);
    QCOMPARE(combo->currentText(), QString("Sand"));
    QCOMPARE(LayerType(*project_, 1), int(kSand));
}

void TestSoilLayers::pickingATypeCarriesValues_data()
{
    // clang-format off
    QTest::addColumn<QString>("to");
    QTest::addColumn<QList<int>>("kept"); // columns besides the unit weight and the user values
    QTest::newRow("sand to silt") << "Silt" << QList<int> {1, 2, 3};
    QTest::newRow("sand to clay") << "Clay" << QList<int> {};
    // clang-format on
}

void TestSoilLayers::pickingATypeCarriesValues()
{
    QFETCH(QString, to);
    QFETCH(QList<int>, kept);
    project_->Tables().D->SetRowCount(1);
    TGridTable& sand = LayerData(*project_, 0);
    // clang-format off
    const long double values[8][2] = {{115, 120}, {32, 34}, {10, 12}, {0.5, 0.5},
                                      {20, 25}, {150, 160}, {1.5, 2.5}, {30, 40}};
    // clang-format on
    for (int column = 0; column < 8; ++column)
        for (int row : {kTopRow, kBottomRow}) {
            if (column == kBlowCountColumn)
                sand.Cell(column, row).SetAsInteger(int(values[column][row]));
            else
                sand.Cell(column, row).SetAsFloat(values[column][row]);
        }
    SelectMethods(*project_, {kUsace});
    QVERIFY(Open());
    QVERIFY(Pick(Find<QComboBox>("SoilType1"), to));
    QCOMPARE(LayerType(*project_, 0), to == "Silt" ? int(kSilt) : int(kClay));
    kept << 0 << 6 << 7;
    for (int column = 0; column < 8; ++column)
        for (int row : {kTopRow, kBottomRow}) {
            const long double expected = kept.contains(column) ? values[column][row] : 0.0L;
            QCOMPARE(double(LayerCell(*project_, 0, column, row)), double(expected));
        }
    QVERIFY(project_->Changed());
}

void TestSoilLayers::deleteAsksForTheCurrentLayer_data()
{
    // clang-format off
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("answer"); // MessageAnswer
    QTest::addColumn<bool>("deleted");
    QTest::newRow("No keeps the layer") << true << int(MessageAnswer::No) << false;
    QTest::newRow("Yes deletes it")     << true << int(MessageAnswer::Yes) << true;
    QTest::newRow("not asked")          << false << int(MessageAnswer::No) << true;
    // clang-format on
}

void TestSoilLayers::deleteAsksForTheCurrentLayer()
{
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    LoadExample();
    QVERIFY(Open());
    if (!confirm)
        Click(Find<QCheckBox>("CheckBoxDel"));
    QVERIFY(Enter(window_, "SideFactor2")); // layer 2 becomes current
    doubles_->messages.QueueAnswer(MessageAnswer(answer));
    Click(Find<QPushButton>("ButtonDel"));
    const QStringList asked = {"Do you want to delete soil layer in row 2"};
    QCOMPARE(doubles_->messages.Texts(), confirm ? asked : QStringList());
    if (confirm)
        QCOMPARE(doubles_->messages.Records().front().kind, MessageKind::ConfirmYesNo);
    QCOMPARE(project_->Tables().D->RowCount(), deleted ? 2 : 3);
    QCOMPARE(Find<QTableWidget>("LayerGrid")->rowCount(), deleted ? 2 : 3);
    QCOMPARE(LayerType(*project_, 1), deleted ? int(kSand) : int(kClay));
    QCOMPARE(Find<TDataEdit>("Depth2")->text(), QString(deleted ? "80" : "60"));
    QCOMPARE(Find<QComboBox>("SoilType2")->currentText(), QString(deleted ? "Sand" : "Clay"));
    QCOMPARE(project_->Changed(), deleted);
}

// The project keeps its last layer (the file and the engine need its bottom).
void TestSoilLayers::theLastLayerCannotBeDeleted()
{
    QVERIFY(Open());
    QCOMPARE(project_->Tables().D->RowCount(), 1);
    QVERIFY(!Find<QPushButton>("ButtonDel")->isEnabled());
    QVERIFY(Find<QPushButton>("ButtonIns")->isEnabled());
    Click(Find<QPushButton>("ButtonAdd"));
    QVERIFY(Find<QPushButton>("ButtonDel")->isEnabled());
    doubles_->messages.QueueAnswer(MessageAnswer::Yes);
    Click(Find<QPushButton>("ButtonDel"));
    QCOMPARE(project_->Tables().D->RowCount(), 1);
    QVERIFY(!Find<QPushButton>("ButtonDel")->isEnabled());
}

// Layers 3 and 4 hold the former layers 2 and 3; the new layer 2 is a fresh
// sand layer, whatever soil data the layer at its place had.
void TestSoilLayers::insertAtLayerTwoOfThree()
{
    FillLayers(*project_, {kClay, kClay, kSilt});
    QVERIFY(Open());
    Click(Find<QPushButton>("EditLayer2")); // layer 2 current; the data dialog is answered at once
    Click(Find<QPushButton>("ButtonIns"));
    QCOMPARE(project_->Tables().D->RowCount(), 4);
    const int types[] = {kClay, kSand, kClay, kSilt};
    const int former[] = {0, -1, 1, 2};
    for (int layer = 0; layer < 4; ++layer) {
        const int f = former[layer];
        QCOMPARE(LayerType(*project_, layer), types[layer]);
        QCOMPARE(double(LayerValue(*project_, kBottomDepthColumn, layer)), f < 0 ? 0.0 : 10.0 * (f + 1));
        QCOMPARE(double(LayerValue(*project_, kMaxEndBearingColumn, layer)), f < 0 ? 0.0 : 200.0 * (f + 1));
        QCOMPARE(double(LayerValue(*project_, kEndFactorColumn, layer)), f < 0 ? 1.0 : 0.8);
        for (int column = 0; column < 8; ++column)
            QCOMPARE(double(LayerCell(*project_, layer, column, kBottomRow)),
                     f < 0 ? 0.0 : double(FilledValue(f, column, kBottomRow)));
    }
    QCOMPARE(Find<TDataEdit>("Depth3")->text(), QString("20"));
    QCOMPARE(Find<QComboBox>("SoilType2")->currentText(), QString("Sand"));
    QCOMPARE(Find<QPushButton>("EditLayer4")->text(), QString("Edit Layer 4"));
}

// The soil data dialog works on D: what the window shows is written before
// it opens, and shown afresh after it closed.
void TestSoilLayers::editLayerStoresFirstAndShowsAfresh()
{
    LoadExample();
    QVERIFY(Open());
    QString title;
    long double depthWhenOpen = 0;
    doubles_->modal.OnRun = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        depthWhenOpen = LayerValue(*project_, kBottomDepthColumn, 1);
        project_->Tables().D->Cell(kMaxSideFrictionColumn, 1).SetAsFloat(5); // changed meanwhile
    };
    QVERIFY(Type(window_, "Depth2", "33")); // not left
    Click(Find<QPushButton>("EditLayer2"));
    QCOMPARE(doubles_->modal.Records().size(), std::size_t {1});
    QCOMPARE(doubles_->modal.Records().front().objectName, QString("DlgSoils"));
    QCOMPARE(title, QString("Data for Layer 2"));
    QCOMPARE(double(depthWhenOpen), 33.0);
    QCOMPARE(Find<TDataEdit>("MaxSideFriction2")->text(), QString("5"));
    QCOMPARE(Find<TDataEdit>("Depth2")->text(), QString("33"));
}

void TestSoilLayers::closeStoresAndForgets()
{
    LoadExample();
    QVERIFY(Open());
    QVERIFY(Type(window_, "MaxEndBearing3", "4*5")); // not left
    Click(Find<QPushButton>("Button1"));
    QTRY_VERIFY(!form_->Dialog(DialogKey::SoilLayers));
    QCOMPARE(double(LayerValue(*project_, kMaxEndBearingColumn, 2)), 20.0);
    QVERIFY(project_->Changed());
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

void TestSoilLayers::closeRefusedWhileAnEntryIsInvalid()
{
    LoadExample();
    QVERIFY(Open());
    QVERIFY(Type(window_, "Depth3", "8o"));
    Click(Find<QPushButton>("Button1"));
    Settle();
    QCOMPARE(doubles_->messages.Texts(), QStringList {kInvalid});
    QCOMPARE(form_->Dialog(DialogKey::SoilLayers), window_);
    QTRY_VERIFY(Find<TDataEdit>("Depth3")->hasFocus());
    QCOMPARE(double(LayerValue(*project_, kBottomDepthColumn, 2)), 80.0);
}

// The soil profile of the English example typed into a new project through
// both dialogs, sand by friction angle: the saved file's unit and point
// count line, its last-depth line and its soil points equal the example's,
// but with the sand blow counts 0 (the example carries both inputs; the
// soil data dialog keeps only the one chosen).
void TestSoilLayers::theExampleProfileEnteredThroughTheDialogs()
{
    // What other dialogs set: Ko and Nq need API RP 2A, PI and YSR ICP/MTD.
    SelectMethods(*project_, {kApi, kIcpMtd});
    project_->Data().PrintEvery = 2;
    QVERIFY(Open());
    Click(Find<QPushButton>("ButtonAdd"));
    Click(Find<QPushButton>("ButtonAdd"));
    QVERIFY(Pick(Find<QComboBox>("SoilType2"), "Clay"));
    // clang-format off
    const std::pair<const char*, const char*> grid[] = {
        {"Depth1", "25"}, {"Depth2", "60"}, {"Depth3", "80"}, {"MaxSideFriction3", "9999000"},
    };
    // Per layer: field and text, top and bottom.
    const std::vector<std::pair<const char*, const char*>> soils[] = {
        {{"DataEdit1", "58"}, {"DataEdit2", "62"}, {"DataEdit3", "32"}, {"DataEdit4", "34"},
         {"DataEdit7", "0.8"}, {"DataEdit8", "0.8"}, {"DataEdit9", "20"}, {"DataEdit10", "25"}},
        {{"DataEdit17", "55"}, {"DataEdit20", "55"}, {"DataEdit18", "1200"}, {"DataEdit21", "2400"},
         {"DataEdit19", "700"}, {"DataEdit22", "1300"}, {"DataEdit24", "20"}, {"DataEdit26", "20"},
         {"DataEdit29", "1.4"}, {"DataEdit32", "1.1"}},
        {{"DataEdit1", "64"}, {"DataEdit2", "64"}, {"DataEdit3", "35"}, {"DataEdit4", "36"},
         {"DataEdit7", "0.9"}, {"DataEdit8", "0.9"}, {"DataEdit9", "40"}, {"DataEdit10", "40"}},
    };
    // clang-format on
    for (auto [name, text] : grid)
        QVERIFY2(Type(window_, name, text), name);
    int layer = 0;
    bool typed = true;
    doubles_->modal.OnRun = [&](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        typed = QTest::qWaitForWindowActive(&dialog);
        for (auto [name, text] : soils[layer])
            typed = typed && Type(&dialog, name, text);
        const char* close = layer == 1 ? "Button2" : "Button1";
        Click(Child<QPushButton>(&dialog, close));
        typed = typed && !dialog.isVisible();
    };
    for (layer = 0; layer < 3; ++layer) {
        Click(Find<QPushButton>(TDlgSoilLayers::ControlName("EditLayer", layer)));
        QVERIFY2(typed, qPrintable(QString("layer %1").arg(layer + 1)));
    }
    QVERIFY(doubles_->messages.Texts().isEmpty());

    const QString saved = scene_->Path("entered.ks6d");
    doubles_->files.QueueChoice(saved);
    form_->Actions().FileSaveAs->trigger();
    QVERIFY(form_->SaveCompleted());

    const QString example = QStringLiteral(KESTRO_EXAMPLES "/pipe-sand-over-clay-english.ks6d");
    QList<QByteArray> expected = ReadAll(example).split('\n');
    // The sand points' blow counts (B4 of lines 11, 13, 19, 21) become 0.
    for (int line : {10, 12, 18, 20}) {
        QList<QByteArray> values = expected[line].split(' ');
        values[3] = "0";
        expected[line] = values.join(' ');
    }
    const QList<QByteArray> lines = ReadAll(saved).split('\n');
    QVERIFY(lines.size() >= 21);
    QCOMPARE(lines[3], expected[3]); // record 4: units, print interval, 6 points
    QCOMPARE(lines[8], expected[8]); // record 9: bottom of the last layer, constant area
    for (int line = 9; line < 21; ++line) // record 10: two lines per point, six points
        QCOMPARE(lines[line], expected[line]);
}

QTEST_MAIN(TestSoilLayers)
#include "tst_soillayers.moc"
