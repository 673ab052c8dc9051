// The "Data of Cone Penetration Test" window on the main window (offscreen),
// driven through its widgets: the source file typed or browsed, its layout,
// Ua, the three graphics buttons and the graph windows they show, a short or
// missing file, the field limits, the editor, storing, and a unit switch.
// The CPT source files are written by the tests.

#include "CptDataDialog.h"
#include "GraphPlot.h"
#include "PlotForm.h"
#include "cpt_test_files.h"
#include "QtFileDialogs.h"
#include "mainform_test_support.h"
#include "soil_dialog_test_support.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>

using namespace kestro;
using namespace kestro::testing;
using kestro::soil_testing::Child;
using kestro::soil_testing::Click;
using kestro::soil_testing::LeaveField;
using kestro::soil_testing::Settle;
using kestro::soil_testing::Type;

namespace {

using kestro::testing::kCptSiteFile;

// Text of the one message each graphics button is expected to show when the data-line count asks
// for more lines than the file holds after its headers.
const char* kReadError = "There was an error reading the input CPT file.";

} // namespace

// Each test gets a fresh MainFormScene from init and loses it in cleanup, so form_ and dialog_
// point into that scene and are only good within a single test.
class TestCptData : public QObject {
    Q_OBJECT

private slots:
    // Test mode of QStandardPaths points the standard locations at test folders, so settings read
    // or written by the form stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    // Resetting the scene destroys the main form and its windows; form_ and dialog_ dangle until
    // the next init sets them again.
    void cleanup() { scene_.reset(); }

    void aMenuItemOpensTheWindow();
    void graphicsButtonsReadAndShow_data();
    void graphicsButtonsReadAndShow();
    void englishSptKeepsTheFactorAsWritten();
    void moreDataLinesThanTheFileKeepsThePointsRead();
    void aMissingFileIsSaidInAPlainBox();
    void fieldsKeepTheirLimits_data();
    void fieldsKeepTheirLimits();
    void aButtonAfterARefusedEntryReadsNothing();
    void aNewReadingClosesTheWindowsOfOldPoints();
    void editFileStartsTheEditorWithTheFileAsItsArgument();
    void browseNamesTheChosenFile();
    void storingMarksTheProjectChangedAndUaIsNotStored();
    void aUnitSwitchClosesTheGraphsAndConvertsThePoints();
    void qtNameFiltersCarryThePatterns_data();
    void qtNameFiltersCarryThePatterns();

private:
    // The window, shown through its menu item's key and active.
    TDlgInputMotion* Open();
    // Names the site file and its layout in the fields, as a user types.
    bool Describe(const QString& file, int dataLines, int headerLines, int columns, const QString& ua);
    // Clicks a graphics tool button found by object name, then settles the event loop so the
    // reading, any message and any graph window have happened before the caller checks them.
    void ClickPlot(const char* button);
    // The graph windows open in the main window, by the graph they show.
    TPlotForm* GraphWindow(const TGraphPlot& graph) const;
    // Looks up a child of the current dialog_ by object name, so Open or an explicit assignment of
    // dialog_ must come first.
    template <class W> W* Find(const char* name) { return Child<W>(dialog_, QString::fromLatin1(name)); }
    // Compares sizes first, then each coordinate of each point, naming the failing index in the
    // message.
    void ComparePoints(const std::vector<TFloatPoint>& points, const std::vector<TFloatPoint>& expected);

    // Owns the main form and the test doubles (messages, launcher, files) whose records the tests
    // read.
    std::unique_ptr<MainFormScene> scene_;
    TMainForm* form_ = nullptr;
    // Null until Open or aMenuItemOpensTheWindow sets it.
    TDlgInputMotion* dialog_ = nullptr;
};

// Builds a new scene, shows the main form at a fixed size and waits for it to be active, then
// writes cpt7.txt into the scene's folder so every test starts from the same site file.
void TestCptData::init()
{
    scene_ = std::make_unique<MainFormScene>();
    form_ = scene_->form.get();
    form_->resize(1100, 800);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    WriteAll(scene_->Path("cpt7.txt"), kCptSiteFile);
}

// Opens the window through ShowDialog and waits until its MDI subwindow is the active one; returns
// null if the cast fails or the wait times out, so callers wrap it in QVERIFY.
TDlgInputMotion* TestCptData::Open()
{
    dialog_ = qobject_cast<TDlgInputMotion*>(form_->ShowDialog(DialogKey::CptData));
    if (!dialog_ ||
        !QTest::qWaitFor([&] { return form_->MdiArea()->activeSubWindow() == SubWindowOf(dialog_); }))
        return nullptr;
    return dialog_;
}

// The file name is set straight into EdtWord after focusing it, while the four numbers are typed
// through Type; the && chain stops at the first field Type reports as failed and returns false.
bool TestCptData::Describe(const QString& file, int dataLines, int headerLines, int columns,
                           const QString& ua)
{
    auto* name = Find<QLineEdit>("EdtWord");
    name->setFocus();
    name->setText(file);
    // Field order: DataEdit1 data lines, DataEdit4 header lines, DataEdit5 columns, DataEdit6 Ua.
    return Type(dialog_, "DataEdit1", QString::number(dataLines)) &&
        Type(dialog_, "DataEdit4", QString::number(headerLines)) &&
        Type(dialog_, "DataEdit5", QString::number(columns)) && Type(dialog_, "DataEdit6", ua);
}

void TestCptData::ClickPlot(const char* button)
{
    Click(Find<QToolButton>(button));
    Settle();
}

// Scans the MDI subwindows for a TPlotForm whose Graph() is the very object passed (address
// compare); null means no window shows that graph, which the tests read as closed.
TPlotForm* TestCptData::GraphWindow(const TGraphPlot& graph) const
{
    for (QMdiSubWindow* sub : form_->MdiArea()->subWindowList())
        if (auto* plot = qobject_cast<TPlotForm*>(sub->widget()); plot && &plot->Graph() == &graph)
            return plot;
    return nullptr;
}

void TestCptData::ComparePoints(const std::vector<TFloatPoint>& points,
                                const std::vector<TFloatPoint>& expected)
{
    QCOMPARE(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Values read as decimals and multiplied by Ua: within 1e-9.
        QVERIFY2(std::fabs(double(points[i].x - expected[i].x)) < 1e-9, qPrintable(QString::number(i)));
        QVERIFY2(std::fabs(double(points[i].y - expected[i].y)) < 1e-9, qPrintable(QString::number(i)));
    }
}

// Opens through the menu action rather than ShowDialog, then fetches the window with Dialog.
void TestCptData::aMenuItemOpensTheWindow()
{
    form_->Actions().DataCpt->trigger();
    Settle();
    dialog_ = qobject_cast<TDlgInputMotion*>(form_->Dialog(DialogKey::CptData));
    QVERIFY(dialog_);
    QCOMPARE(dialog_->windowTitle(), QString("Data of Cone Penetration Test"));
    QCOMPARE(dialog_->size(), QSize(458, 422));
    // A new project: the least the fields allow, Ua 1, no file to edit.
    QCOMPARE(Find<TDataEdit>("DataEdit1")->text(), QString("2"));
    QCOMPARE(Find<TDataEdit>("DataEdit4")->text(), QString("0"));
    QCOMPARE(Find<TDataEdit>("DataEdit5")->text(), QString("2"));
    QCOMPARE(Find<TDataEdit>("DataEdit6")->text(), QString("1"));
    // Button1 starts editing the file and stays disabled while EdtWord is empty, as
    // editFileStartsTheEditorWithTheFileAsItsArgument also shows.
    QVERIFY(!Find<QPushButton>("Button1")->isEnabled());
    // Each of the three graphics buttons must carry an icon.
    for (const char* button : {"Image1", "SpeedButton1", "SpeedButton2"})
        QVERIFY(!Find<QToolButton>(button)->icon().isNull());
}

// Rows name the button, which graph it fills, the captions and curve name expected, and the x of
// the first plotted point.
void TestCptData::graphicsButtonsReadAndShow_data()
{
    // Worked by hand from qc 2.5 MPa × Ua 1000 = 2500 kPa: N = 2500 / 280 =
    // 8.93, Su = 2500 / 15 = 166.67 kPa.
    // clang-format off
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("converted"); // shown in QcvsSPT, else MotionInput
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("xCaption");
    QTest::addColumn<QString>("curve");
    QTest::addColumn<double>("first");
    QTest::newRow("qc")  << "Image1"       << false << "CPT Profile" << "Qc, kPa" << "CPT Data" << 2500.0;
    QTest::newRow("spt") << "SpeedButton1" << true  << "Converted SPT from CPT Data" << "SPT, N"
                         << "Converted SPT" << 8.93;
    QTest::newRow("su")  << "SpeedButton2" << true  << "Converted Undrained Shear Strength Su from CPT Data"
                         << "Undrained Shear Strength Su, kPa" << "Converted Su" << 166.67;
    // clang-format on
}

void TestCptData::graphicsButtonsReadAndShow()
{
    QFETCH(QString, button);
    QFETCH(bool, converted);
    QFETCH(QString, caption);
    QFETCH(QString, xCaption);
    QFETCH(QString, curve);
    QFETCH(double, first);
    form_->Project().SetUnitSystem(2);
    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("cpt7.txt"), 4, 3, 3, "1000"));
    ClickPlot(qPrintable(button));
    // No message of any kind may appear; on failure the recorded texts are joined into the report.
    QVERIFY2(scene_->doubles.messages.Records().empty(),
             qPrintable(scene_->doubles.messages.Texts().join('|')));
    // The CPT points hold qc in kPa whatever was plotted: lines 4 to 7, the
    // third column ignored.
    ComparePoints(form_->Project().CptPoints(), {{2500, 0.5}, {3250, 1.0}, {4000, 1.5}, {4500, 2.0}});
    QCOMPARE(form_->Project().Data().CptPointCount, 4);
    ProjectGraphs& graphs = form_->Project().Graphs();
    // Both converted graphs share the one QcvsSPT graph; the qc profile goes to MotionInput.
    TGraphPlot& shown = converted ? graphs.QcvsSPT : graphs.MotionInput;
    TPlotForm* window = GraphWindow(shown);
    QVERIFY(window);
    QCOMPARE(form_->MdiArea()->activeSubWindow(), SubWindowOf(window));
    QCOMPARE(shown.Caption, caption);
    QCOMPARE(shown.XCaption, xCaption);
    QCOMPARE(shown.YCaption, QString("Depth, m"));
    QCOMPARE(shown.Curve(0).Name, curve);
    // The 0.005 tolerance matches the two-decimal hand values 8.93 and 166.67.
    QVERIFY(std::fabs(double(shown.Curve(0).Points[0].x) - first) < 0.005);
    // A converted plot does not also open the qc window.
    if (converted)
        QVERIFY(!GraphWindow(graphs.MotionInput));
}

// The scene's starting unit system gives captions in ft and k/ft^2; the file has no header, two
// columns, and Ua 1 leaves the values as written.
void TestCptData::englishSptKeepsTheFactorAsWritten()
{
    WriteAll(scene_->Path("ksf.txt"), "10 100\r\n20 150\r\n");
    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("ksf.txt"), 2, 0, 2, "1"));
    ClickPlot("SpeedButton1");
    const TGraphPlot& spt = form_->Project().Graphs().QcvsSPT;
    // N = 100 × 47.875 / 280 = 17.098.
    QVERIFY(std::fabs(double(spt.Curve(0).Points[0].x) - 17.0982) < 1e-4);
    QCOMPARE(spt.YCaption, QString("Depth, ft"));
    ComparePoints(form_->Project().CptPoints(), {{100, 10}, {150, 20}});
    // The Su button refills the same QcvsSPT graph, so spt's x caption changes while the stored
    // points stay as read.
    ClickPlot("SpeedButton2");
    QCOMPARE(spt.XCaption, QString("Undrained Shear Strength Su, k/ft^2"));
    ComparePoints(form_->Project().CptPoints(), {{100, 10}, {150, 20}});
}

// Nine data lines after three headers ask for more than cpt7.txt holds; each button shows one
// Information message, keeps the four points read with Ua 1 (qc 2.5 to 4.5), keeps the user's 9
// and opens no graph window.
void TestCptData::moreDataLinesThanTheFileKeepsThePointsRead()
{
    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("cpt7.txt"), 9, 3, 3, "1"));
    for (const char* button : {"Image1", "SpeedButton1", "SpeedButton2"}) {
        // Cleared per button so each click's message is counted alone.
        scene_->doubles.messages.Clear();
        ClickPlot(button);
        QCOMPARE(scene_->doubles.messages.Texts(), QStringList {kReadError});
        QCOMPARE(scene_->doubles.messages.Records()[0].kind, MessageKind::Information);
        ComparePoints(form_->Project().CptPoints(), {{2.5, 0.5}, {3.25, 1.0}, {4.0, 1.5}, {4.5, 2.0}});
        QCOMPARE(form_->Project().Data().CptPointCount, 4);
        QCOMPARE(form_->Project().Data().CptDataLines, 9); // as the user set it
        QVERIFY(!GraphWindow(form_->Project().Graphs().MotionInput));
        QVERIFY(!GraphWindow(form_->Project().Graphs().QcvsSPT));
    }
}

// A first reading of cpt7.txt gives points to keep, and the changed flag is cleared after it so
// only later steps can set it.
void TestCptData::aMissingFileIsSaidInAPlainBox()
{
    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("cpt7.txt"), 4, 3, 3, "1"));
    ClickPlot("Image1");
    form_->Project().SetChanged(false);
    const QString missing = scene_->Path("gone.txt");
    QVERIFY(Describe(missing, 4, 3, 3, "1"));
    scene_->doubles.messages.Clear();
    for (const char* button : {"Image1", "SpeedButton1", "SpeedButton2"})
        ClickPlot(button);
    const auto& records = scene_->doubles.messages.Records();
    // One message per button, each Plain and naming the missing path.
    QCOMPARE(records.size(), std::size_t(3));
    for (const auto& r : records) {
        QCOMPARE(r.kind, MessageKind::Plain);
        QCOMPARE(r.text, "File " + missing + " does not exists");
    }
    // The points read before stay; only the new name changed the project.
    ComparePoints(form_->Project().CptPoints(), {{2.5, 0.5}, {3.25, 1.0}, {4.0, 1.5}, {4.5, 2.0}});
    QCOMPARE(form_->Project().Data().CptSourceFile, missing);
}

// Limits per field: data lines an integer from 2 to 1000, headers 0 to 50, columns 2 to 20, Ua at
// most 1E100, each with its exact message.
void TestCptData::fieldsKeepTheirLimits_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("1001 data lines") << "DataEdit1" << "1001" << "Entry must be less than or equal to 1000";
    QTest::newRow("one data line")   << "DataEdit1" << "1"    << "Entry must be greater than or equal to 2";
    QTest::newRow("2.5 data lines")  << "DataEdit1" << "2.5"  << "Entry must be an integer.";
    QTest::newRow("51 headers")      << "DataEdit4" << "51"   << "Entry must be less than or equal to 50";
    QTest::newRow("-1 headers")      << "DataEdit4" << "-1"   << "Entry must be greater than or equal to 0";
    QTest::newRow("21 columns")      << "DataEdit5" << "21"   << "Entry must be less than or equal to 20";
    QTest::newRow("one column")      << "DataEdit5" << "1"    << "Entry must be greater than or equal to 2";
    QTest::newRow("Ua 1e101")        << "DataEdit6" << "1e101" << "Entry must be less than or equal to 1E100";
    // clang-format on
}

// Typing and then leaving the field runs the check; the single message appears and focus goes back
// to the refused field.
void TestCptData::fieldsKeepTheirLimits()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QVERIFY(Open());
    QVERIFY(Type(dialog_, field, typed));
    LeaveField(dialog_);
    Settle();
    QCOMPARE(scene_->doubles.messages.Texts(), QStringList {message});
    QTRY_VERIFY(Child<TDataEdit>(dialog_, field)->hasFocus());
}

// With 1001 left in DataEdit1, clicking Image1 gives the limit message, reads no points, opens no
// qc window and returns focus to DataEdit1.
void TestCptData::aButtonAfterARefusedEntryReadsNothing()
{
    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("cpt7.txt"), 4, 3, 3, "1"));
    QVERIFY(Type(dialog_, "DataEdit1", "1001"));
    ClickPlot("Image1");
    QCOMPARE(scene_->doubles.messages.Texts(), QStringList {"Entry must be less than or equal to 1000"});
    QCOMPARE(form_->Project().Data().CptPointCount, 0);
    QVERIFY(form_->Project().CptPoints().empty());
    QVERIFY(!GraphWindow(form_->Project().Graphs().MotionInput));
    QTRY_VERIFY(Find<TDataEdit>("DataEdit1")->hasFocus());
}

// A first reading with Ua 1 opens the Su window; the window is shown again, Ua becomes 1000 and
// the qc button reads anew.
void TestCptData::aNewReadingClosesTheWindowsOfOldPoints()
{
    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("cpt7.txt"), 4, 3, 3, "1"));
    ClickPlot("SpeedButton2");
    // QPointer turns null once the window is deleted, so QTRY_VERIFY(!su) waits for the close.
    QPointer<TPlotForm> su = GraphWindow(form_->Project().Graphs().QcvsSPT);
    QVERIFY(su);
    form_->ShowDialog(DialogKey::CptData);
    QVERIFY(Type(dialog_, "DataEdit6", "1000"));
    ClickPlot("Image1");
    // Su of the points in MPa would stand beside qc in kPa: its window
    // closed and its graph emptied; the qc window shows the new ranges.
    QTRY_VERIFY(!su);
    QCOMPARE(form_->Project().Graphs().QcvsSPT.CurveCount(), 0);
    TPlotForm* qc = GraphWindow(form_->Project().Graphs().MotionInput);
    QVERIFY(qc);
    // With Ua 1000 the largest qc is 4.5 × 1000 = 4500, so the full x range must reach it.
    QVERIFY(qc->View().Full.X.Max >= 4500);
}

// The editor path holds a space; the launcher double records the program and arguments instead of
// starting anything.
void TestCptData::editFileStartsTheEditorWithTheFileAsItsArgument()
{
    form_->SetTextEditor(QStringLiteral("/opt/editors/my editor"));
    QVERIFY(Open());
    auto* edit = Find<QPushButton>("Button1");
    QVERIFY(!edit->isEnabled());
    // A name a command line would split or interpret.
    const QString name = scene_->Path("site \"7\" & more;.txt");
    Find<QLineEdit>("EdtWord")->setText(name);
    QVERIFY(edit->isEnabled());
    Click(edit);
    const auto& records = scene_->doubles.launcher.Records();
    QCOMPARE(records.size(), std::size_t(1));
    QCOMPARE(records[0].program, QString("/opt/editors/my editor"));
    QCOMPARE(records[0].arguments, QStringList {name});
    // An editor that cannot start.
    scene_->doubles.launcher.QueueResult(false);
    Click(edit);
    QCOMPARE(scene_->doubles.messages.Texts(),
             QStringList {"An error occurred in running the Word Processor"});
    // Clearing the name disables the button again.
    Find<QLineEdit>("EdtWord")->clear();
    QVERIFY(!edit->isEnabled());
}

// The file dialog double returns the queued choice on the first click; the request starts at the
// current name and carries two filters, the first with the patterns *.txt;*.acc.
void TestCptData::browseNamesTheChosenFile()
{
    QVERIFY(Open());
    Find<QLineEdit>("EdtWord")->setText(scene_->Path("old.txt"));
    scene_->doubles.files.QueueChoice(scene_->Path("cpt7.txt"));
    Click(Find<QPushButton>("BtnBrowse"));
    QCOMPARE(Find<QLineEdit>("EdtWord")->text(), scene_->Path("cpt7.txt"));
    const auto& requests = scene_->doubles.files.Requests();
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests[0].kind, FileDialogRequest::Kind::Browse);
    QCOMPARE(requests[0].startPath, scene_->Path("old.txt"));
    QCOMPARE(requests[0].filters.size(), std::size_t(2));
    QCOMPARE(requests[0].filters[0].text, QString("CPT recors(.txt)"));
    QCOMPARE(requests[0].filters[0].patterns, QString("*.txt;*.acc"));
    QCOMPARE(requests[0].filters[1].text, QString("All Files (*.*)"));
    // Cancelled: the name stays.
    Click(Find<QPushButton>("BtnBrowse"));
    QCOMPARE(Find<QLineEdit>("EdtWord")->text(), scene_->Path("cpt7.txt"));
}

// Button2 stores the fields and closes the window, which the QTRY waits for through Dialog turning
// null.
void TestCptData::storingMarksTheProjectChangedAndUaIsNotStored()
{
    QVERIFY(Open());
    // Looking at a new project changes nothing, though 0 data lines show as 2.
    Click(Find<QPushButton>("Button2"));
    QTRY_VERIFY(!form_->Dialog(DialogKey::CptData));
    QVERIFY(!form_->Project().Changed());
    // Closing a new project stores 2 data lines, the least DataEdit1 allows, yet Changed stays
    // false.
    QCOMPARE(form_->Project().Data().CptDataLines, 2);

    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("cpt7.txt"), 4, 3, 3, "1000"));
    Click(Find<QPushButton>("Button2"));
    QTRY_VERIFY(!form_->Dialog(DialogKey::CptData));
    const TProgramData& d = form_->Project().Data();
    QVERIFY(form_->Project().Changed());
    QCOMPARE(d.CptSourceFile, scene_->Path("cpt7.txt"));
    QCOMPARE(d.CptDataLines, 4);
    QCOMPARE(d.CptHeaderLines, 3);
    QCOMPARE(d.CptColumnCount, 3);
    // Ua lives with the window.
    QVERIFY(Open());
    // Ua shows 1 again though 1000 was typed, while the stored data lines return and the restored
    // name enables Button1.
    QCOMPARE(Find<TDataEdit>("DataEdit6")->text(), QString("1"));
    QCOMPARE(Find<TDataEdit>("DataEdit1")->text(), QString("4"));
    QVERIFY(Find<QPushButton>("Button1")->isEnabled());
}

// Reads cpt7.txt with Ua 1000 under unit system 2 and opens graph windows; switching to English
// closes them and converts the points, switching back to SI restores the SI values within 1e-9.
void TestCptData::aUnitSwitchClosesTheGraphsAndConvertsThePoints()
{
    form_->Project().SetUnitSystem(2);
    QVERIFY(Open());
    QVERIFY(Describe(scene_->Path("cpt7.txt"), 4, 3, 3, "1000"));
    ClickPlot("Image1");
    ClickPlot("SpeedButton1");
    QVERIFY(GraphWindow(form_->Project().Graphs().MotionInput) ||
            GraphWindow(form_->Project().Graphs().QcvsSPT));
    form_->Actions().UnitsEnglish->trigger();
    Settle();
    // QTRY because the windows may close after the action returns.
    QTRY_VERIFY(!GraphWindow(form_->Project().Graphs().MotionInput));
    QVERIFY(!GraphWindow(form_->Project().Graphs().QcvsSPT));
    // 2500 kPa = 52.21 ksf; 0.5 m = 1.640 ft.
    const std::vector<TFloatPoint> english = form_->Project().CptPoints();
    QCOMPARE(english.size(), std::size_t(4));
    QVERIFY(std::fabs(double(english[0].x) - 52.213) < 0.001);
    QVERIFY(std::fabs(double(english[0].y) - 1.6404) < 0.0001);
    form_->Actions().UnitsSI->trigger();
    Settle();
    ComparePoints(form_->Project().CptPoints(), {{2500, 0.5}, {3250, 1.0}, {4000, 1.5}, {4500, 2.0}});
}

// QtNameFilter writes the text followed by the semicolon patterns as "(p1 p2)", but keeps the text
// whole when it already ends with its patterns in brackets; "(.txt)" in the first row is not the
// pattern list, so the list is appended.
void TestCptData::qtNameFiltersCarryThePatterns_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<QString>("filter");
    QTest::newRow("text names other brackets") << "CPT recors(.txt)" << "*.txt;*.acc"
                                                << "CPT recors(.txt) (*.txt *.acc)";
    QTest::newRow("text ends with its pattern") << "KESTRO 2014(*.ks6d)" << "*.ks6d" << "KESTRO 2014(*.ks6d)";
    QTest::newRow("all files")                  << "All Files (*.*)" << "*.*" << "All Files (*.*)";
    QTest::newRow("no brackets")                << "Pictures" << "*.png;*.bmp" << "Pictures (*.png *.bmp)";
    // clang-format on
}

void TestCptData::qtNameFiltersCarryThePatterns()
{
    QFETCH(QString, text);
    QFETCH(QString, patterns);
    QFETCH(QString, filter);
    QCOMPARE(QtNameFilter({text, patterns}), filter);
}

QTEST_MAIN(TestCptData)
#include "tst_cptdata.moc"
