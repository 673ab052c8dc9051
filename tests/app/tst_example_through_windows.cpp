// The example projects entered by an engineer: a new project, every value
// typed or clicked into the input windows (title, control options,
// computation methods, pile material, circular section, soil layers with the
// soil data dialog, t-z printing with its depth table), saved through Save
// As, then run with Run Analysis through the built engine library.
//
// The saved file must equal tests/data/dialogs/*-friction-angle.ks6d byte
// for byte: the example of examples/ with the sand blow counts 0 (the
// example carries a friction angle and a blow count; the soil data dialog
// keeps the one input chosen, here "Enter Friction Angle (Preferred)").
// Those fixtures were made from the examples by setting B4 of the sand
// points' B lines to 0 by hand, nothing else. The run's report must equal
// the report `kestro run` writes for the fixture (date and folder lines
// masked): the program and the command line give the engineer one answer.

#include "engine_library_support.h"
#include "input_dialog_test_support.h"
#include "soil_dialog_test_support.h"

#include "ProjectFiles.h"
#include "RunMessages.h"
#include "SoilLayersDialog.h"
#include "TableForm.h"

#include <QComboBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace kestro;
using namespace kestro::testing;

namespace {

using Entries = std::vector<std::pair<const char*, const char*>>;

// What the engineer types, per unit system (the values of the example).
struct Example {
    const char* fixture; // file name under tests/data/dialogs
    const char* title;
    const char* jobNumber;
    const char* printEvery;
    const char* increment;
    Entries pile; // circular section window
    const char* modulus;
    Entries layers; // soil layers window: bottoms and the last layer's limit
    std::array<Entries, 3> soils; // soil data dialog of each layer
    std::array<const char*, 2> tzDepths;
};

// Soil data dialog fields: sand DataEdit1/2 unit weight (top/bottom), 3/4
// friction angle, 7/8 Ko, 9/10 Nq; clay DataEdit17/20 unit weight, 18/21
// undrained and 19/22 remolded shear strength, 24/26 PI, 29/32 YSR.
// clang-format off
const Example kEnglish = {
    "pipe-sand-over-clay-english-friction-angle.ks6d",
    "Steel pipe pile 18 in OD, medium dense sand over stiff clay",
    "EX-ENG-1",
    "2",
    "1",
    {{"DataEdit8", "18"}, {"DataEdit9", "17"}, {"DataEdit10", "58"}, {"DataEdit1", "3"}},
    "29000000",
    {{"Depth1", "25"}, {"Depth2", "60"}, {"Depth3", "80"}, {"MaxSideFriction3", "9999000"}},
    {Entries {{"DataEdit1", "58"}, {"DataEdit2", "62"}, {"DataEdit3", "32"}, {"DataEdit4", "34"},
              {"DataEdit7", "0.8"}, {"DataEdit8", "0.8"}, {"DataEdit9", "20"}, {"DataEdit10", "25"}},
     Entries {{"DataEdit17", "55"}, {"DataEdit20", "55"}, {"DataEdit18", "1200"}, {"DataEdit21", "2400"},
              {"DataEdit19", "700"}, {"DataEdit22", "1300"}, {"DataEdit24", "20"}, {"DataEdit26", "20"},
              {"DataEdit29", "1.4"}, {"DataEdit32", "1.1"}},
     Entries {{"DataEdit1", "64"}, {"DataEdit2", "64"}, {"DataEdit3", "35"}, {"DataEdit4", "36"},
              {"DataEdit7", "0.9"}, {"DataEdit8", "0.9"}, {"DataEdit9", "40"}, {"DataEdit10", "40"}}},
    {"10", "40"},
};

const Example kSi = {
    "pipe-sand-over-clay-si-friction-angle.ks6d",
    "Steel pipe pile 457 mm OD, medium dense sand over stiff clay",
    "EX-SI-1",
    "4",
    "0.5",
    {{"DataEdit8", "457"}, {"DataEdit9", "432"}, {"DataEdit10", "17.5"}, {"DataEdit1", "1"}},
    "200000000",
    {{"Depth1", "7.5"}, {"Depth2", "18"}, {"Depth3", "25"}},
    {Entries {{"DataEdit1", "9.1"}, {"DataEdit2", "9.7"}, {"DataEdit3", "32"}, {"DataEdit4", "34"},
              {"DataEdit7", "0.8"}, {"DataEdit8", "0.8"}, {"DataEdit9", "20"}, {"DataEdit10", "25"}},
     Entries {{"DataEdit17", "8.6"}, {"DataEdit20", "8.6"}, {"DataEdit18", "60"}, {"DataEdit21", "115"},
              {"DataEdit19", "35"}, {"DataEdit22", "60"}, {"DataEdit24", "20"}, {"DataEdit26", "20"},
              {"DataEdit29", "1.4"}, {"DataEdit32", "1.1"}},
     Entries {{"DataEdit1", "10"}, {"DataEdit2", "10"}, {"DataEdit3", "35"}, {"DataEdit4", "36"},
              {"DataEdit7", "0.9"}, {"DataEdit8", "0.9"}, {"DataEdit9", "40"}, {"DataEdit10", "40"}}},
    {"3", "12"},
};
// clang-format on

QString Fixture(const char* name)
{
    return QStringLiteral(KESTRO_TEST_DATA "/dialogs/") + QLatin1String(name);
}

} // namespace

class TestExampleThroughWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void enteredSavedAndRun_data();
    void enteredSavedAndRun();

private:
    // Opens a window through its Data or Options menu item and waits until
    // it is the active child.
    QWidget* Open(QAction* item, DialogKey key);
    // Types into numeric fields, each left by Tab.
    bool TypeAll(QWidget* window, const Entries& entries);
    void ShowCapacityTab(QWidget* methods);
    void EnterTitle(const Example& example);
    void EnterOptions(const Example& example);
    void TickCapacityMethods(const std::vector<int>& codes, bool ticked);
    void EnterPile(const Example& example);
    void EnterSoils(const Example& example);
    void EnterTZDepths(const Example& example);
    QByteArray ReportOfKestroRun(const QString& name);

    std::unique_ptr<MainFormScene> scene_;
    TMainForm* form_ = nullptr;
};

void TestExampleThroughWindows::init()
{
    scene_ = std::make_unique<MainFormScene>();
    form_ = scene_->form.get();
    form_->SetEngineLibraryPath(project_testing::EngineLibraryPath());
    form_->resize(1400, 900);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void TestExampleThroughWindows::cleanup()
{
    form_ = nullptr;
    scene_.reset();
}

QWidget* TestExampleThroughWindows::Open(QAction* item, DialogKey key)
{
    item->trigger();
    QWidget* window = form_->Dialog(key);
    if (window && !QTest::qWaitFor([&] { return form_->Host().ActiveChild() == window; }))
        return nullptr;
    soil_testing::Settle();
    return window;
}

bool TestExampleThroughWindows::TypeAll(QWidget* window, const Entries& entries)
{
    for (auto [name, text] : entries) {
        if (!soil_testing::Type(window, QLatin1String(name), QLatin1String(text))) {
            qWarning("could not type %s into %s", text, name);
            return false;
        }
        soil_testing::LeaveField(window);
    }
    return true;
}

void TestExampleThroughWindows::ShowCapacityTab(QWidget* methods)
{
    QTabBar* tabs = methods->findChild<QTabWidget*>()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QTRY_COMPARE(methods->findChild<QTabWidget*>()->currentIndex(), 1);
}

void TestExampleThroughWindows::EnterTitle(const Example& example)
{
    QWidget* title = Open(form_->Actions().DataTitle, DialogKey::Title);
    QVERIFY(title);
    Type(Control<QLineEdit>(title, "TitleMemo"), QLatin1String(example.title));
    Type(Control<QLineEdit>(title, "DataEdit1"), QStringLiteral("KESTRO example"));
    Type(Control<QLineEdit>(title, "DataEdit2"), QLatin1String(example.jobNumber));
    Click(Control<QPushButton>(title, "Button1")); // Close stores
    QTRY_VERIFY(form_->Dialog(DialogKey::Title) == nullptr);
}

void TestExampleThroughWindows::EnterOptions(const Example& example)
{
    QWidget* options = Open(form_->Actions().OptionsControl, DialogKey::ControlOptions);
    QVERIFY(options);
    QVERIFY(TypeAll(options, {{"DataEdit2", example.printEvery}, {"DataEdit3", example.increment}}));
    Click(Control<QPushButton>(options, "Button4"));
    QTRY_VERIFY(form_->Dialog(DialogKey::ControlOptions) == nullptr);
}

void TestExampleThroughWindows::TickCapacityMethods(const std::vector<int>& codes, bool ticked)
{
    QWidget* methods = Open(form_->Actions().DataCompMethod, DialogKey::ComputationMethod);
    QVERIFY(methods);
    ShowCapacityTab(methods);
    for (int code : codes) {
        auto* box = methods->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(code));
        QVERIFY(box);
        if (box->isChecked() != ticked)
            Click(box);
        QCOMPARE(box->isChecked(), ticked);
    }
    Click(Control<QPushButton>(methods, "Button4"));
    QTRY_VERIFY(form_->Dialog(DialogKey::ComputationMethod) == nullptr);
}

void TestExampleThroughWindows::EnterPile(const Example& example)
{
    QWidget* material = Open(form_->Actions().DataPileMaterial, DialogKey::PileMaterial);
    QVERIFY(material);
    QVERIFY(Control<QRadioButton>(material, "OptSteel")->isChecked()); // a new project's pile
    QVERIFY(TypeAll(material, {{"deModulus", example.modulus}}));
    // The section window, entered from the material window: a switch of
    // child stores the material window.
    QWidget* section = Open(form_->Actions().DataCircular, DialogKey::CircularSection);
    QVERIFY(section);
    QVERIFY(TypeAll(section, example.pile));
    Click(Control<QPushButton>(section, "Button1"));
    QTRY_VERIFY(form_->Dialog(DialogKey::CircularSection) == nullptr);
    Click(Control<QPushButton>(material, "Button4"));
    QTRY_VERIFY(form_->Dialog(DialogKey::PileMaterial) == nullptr);
}

void TestExampleThroughWindows::EnterSoils(const Example& example)
{
    auto* layers =
        qobject_cast<TDlgSoilLayers*>(Open(form_->Actions().DataSoilLayers, DialogKey::SoilLayers));
    QVERIFY(layers);
    auto button = [&](const char* name) { return layers->findChild<QPushButton*>(QLatin1String(name)); };
    soil_testing::Click(button("ButtonAdd"));
    soil_testing::Click(button("ButtonAdd"));
    QVERIFY(soil_testing::Pick(soil_testing::Child<QComboBox>(layers, QStringLiteral("SoilType2")),
                               QStringLiteral("Clay")));
    for (auto [name, text] : example.layers)
        QVERIFY2(soil_testing::Type(layers, QLatin1String(name), QLatin1String(text)), name);

    int layer = 0;
    bool typed = true;
    scene_->doubles.modal.OnRun = [&](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        typed = QTest::qWaitForWindowActive(&dialog);
        for (auto [name, text] : example.soils[std::size_t(layer)])
            typed = typed && soil_testing::Type(&dialog, QLatin1String(name), QLatin1String(text));
        // Clay's dialog closes by its second button, sand's by its first.
        const char* close = layer == 1 ? "Button2" : "Button1";
        soil_testing::Click(soil_testing::Child<QPushButton>(&dialog, QLatin1String(close)));
        typed = typed && !dialog.isVisible();
    };
    for (layer = 0; layer < 3; ++layer) {
        soil_testing::Click(layers->findChild<QPushButton*>(TDlgSoilLayers::ControlName("EditLayer", layer)));
        QVERIFY2(typed, qPrintable(QStringLiteral("layer %1").arg(layer + 1)));
    }
    scene_->doubles.modal.OnRun = nullptr;
}

void TestExampleThroughWindows::EnterTZDepths(const Example& example)
{
    QWidget* print = Open(form_->Actions().OptionsTZPrint, DialogKey::TZPrint);
    QVERIFY(print);
    Click(Control<QCheckBox>(print, "ChkPrint"));
    Click(Control<QPushButton>(print, "EditDepths"));
    TGridTable& depths = *form_->Tables().TblTZDepth;
    QTRY_VERIFY(depths.EditorOpen());
    auto* table = dynamic_cast<TTableForm*>(depths.Editor());
    QVERIFY(table);
    QTest::mouseClick(table->findChild<QPushButton*>(QStringLiteral("BtnAdd")), Qt::LeftButton);
    auto* grid = table->findChild<QTableWidget*>(QStringLiteral("Grid"));
    QCOMPARE(grid->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        // Grid column 0 holds the row numbers, column 1 the depths.
        grid->setFocus();
        grid->setCurrentCell(row, 1);
        grid->editItem(grid->item(row, 1));
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = grid->findChild<QLineEdit*>(QStringLiteral("CellEditor"))) &&
                    editor->isVisible());
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, QLatin1String(example.tzDepths[std::size_t(row)]));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    table->CloseWindow();
    QTRY_VERIFY(!depths.EditorOpen());
    QWidget* again = Open(form_->Actions().OptionsTZPrint, DialogKey::TZPrint);
    QVERIFY(again);
    Click(Control<QPushButton>(again, "Button1"));
    QTRY_VERIFY(form_->Dialog(DialogKey::TZPrint) == nullptr);
}

// The report `kestro run` writes for the fixture, copied alone (no CPT data
// file beside it) into a folder of its own under the given name.
QByteArray TestExampleThroughWindows::ReportOfKestroRun(const QString& name)
{
    const QString folder = scene_->Path(QStringLiteral("kestro-run"));
    const QString project = folder + u'/' + name;
    WriteAll(project, ReadAll(Fixture(qPrintable(name))));
    QProcess kestro;
    kestro.start(QStringLiteral(KESTRO_CLI), {QStringLiteral("run"), QStringLiteral("--quiet"), project});
    if (!kestro.waitForFinished(120000) || kestro.exitCode() != 0) {
        qWarning("kestro run: %s", kestro.readAllStandardError().constData());
        return {};
    }
    return ReadAll(ChangeFileExt(project, QStringLiteral(".ks6o")));
}

void TestExampleThroughWindows::enteredSavedAndRun_data()
{
    QTest::addColumn<bool>("si");
    QTest::newRow("English") << false;
    QTest::newRow("SI") << true;
}

void TestExampleThroughWindows::enteredSavedAndRun()
{
    QFETCH(bool, si);
    const Example* example = si ? &kSi : &kEnglish;
    if (si)
        form_->Actions().UnitsSI->trigger(); // a new project is in English units

    EnterTitle(*example);
    EnterOptions(*example);
    // FHWA, USACE, Revised Lambda and API RP 2A (ticked in a new project)
    // compute capacity; ICP/MTD is ticked while the clay is entered, since
    // only it asks for PI and YSR.
    TickCapacityMethods({1, 2, 3, 4, 7}, true);
    EnterPile(*example);
    EnterSoils(*example);
    TickCapacityMethods({7}, false);
    EnterTZDepths(*example);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(scene_->doubles.messages.Texts().isEmpty(),
             qPrintable(scene_->doubles.messages.Texts().join(u'|')));

    const QString name = QLatin1String(example->fixture);
    const QString saved = scene_->Path(name);
    scene_->doubles.files.QueueChoice(saved);
    form_->Actions().FileSaveAs->trigger();
    QVERIFY(form_->SaveCompleted());
    QCOMPARE(ReadAll(saved), ReadAll(Fixture(example->fixture)));

    form_->Actions().CompRun->trigger();
    QCOMPARE(scene_->doubles.messages.Texts(), QStringList {QLatin1String(run_messages::kCompleted)});
    const QByteArray report = ReadAll(ChangeFileExt(saved, QStringLiteral(".ks6o")));
    QVERIFY(!report.isEmpty());
    const QByteArray expected = ReportOfKestroRun(name);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(project_testing::MaskVolatileLines(report), project_testing::MaskVolatileLines(expected));
}

QTEST_MAIN(TestExampleThroughWindows)
#include "tst_example_through_windows.moc"
