// The main window's menus and tool bar: every item with its access key,
// shortcut and hidden state, the enabling rules applied when a menu opens,
// the Window menu, and the commands that reach the text editor, the help
// documents, the graph windows and the dialogs.

#include "mainform_test_support.h"

#include <QActionGroup>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using namespace kestro;
using namespace kestro::testing;

namespace {

// A menu's items as "caption", "caption [shortcut]", "caption (hidden)",
// "-" for a separator; the list of recent files and of child windows,
// filled when the menu opens, is left out.
QStringList Items(QMenu* menu)
{
    // Each action becomes one string, so a whole menu can be checked with a single list
    // comparison. A submenu is flattened by recursion into its parent's entry, after " > " with
    // its items joined by " | ". For example, the Units submenu becomes "&Units > &English Units
    // (kips, ft, in) | &S.I. Units (kN, m, mm)".
    QStringList items;
    for (QAction* a : menu->actions()) {
        // Entries are skipped by object-name prefix, so the expected lists stay the same however
        // many recent-file or child-window slots exist or are visible.
        if (a->objectName().startsWith("FileRecent") || a->objectName().startsWith("WindowChild"))
            continue;
        if (a->isSeparator()) {
            items << "-";
            continue;
        }
        QString item = a->text();
        // QKeySequence::toString gives the portable text form, so Ctrl+N reads "Ctrl+N" on every
        // platform the test runs on.
        if (!a->shortcut().isEmpty())
            item += " [" + a->shortcut().toString() + "]";
        // QAction::isVisible reports the action's own visible flag, not whether a popup is on
        // screen. Hidden items are therefore still listed, only marked.
        if (!a->isVisible())
            item += " (hidden)";
        if (a->menu())
            item += " > " + Items(a->menu()).join(" | ");
        items << item;
    }
    return items;
}

} // namespace

// Each test function, and each data row, gets a fresh MainFormScene through init and cleanup, so
// no state carries over from one test to the next.
class TestMainFormMenus : public QObject {
    Q_OBJECT

private slots:
    // In test mode, QStandardPaths points writable locations at test-specific folders, so settings
    // written by the form stay out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void menuBar();
    void menus_data();
    void menus();
    void toolBar();
    void graphicsEnabling_data();
    void graphicsEnabling();
    void computationEnabling();
    void shapeItems();
    void unitItems();
    void tzPrintMarked();
    void windowMenu();
    void arrangeIcons();
    void editorCommands_data();
    void editorCommands();
    void helpDocuments();
    void aboutAndUpdates();
    void graphWindows();
    void hiddenSoilLayersItem();
    void exportDialog();

private:
    // Emitting aboutToShow directly runs whatever the form connected to it, such as the enabling
    // rules, without popping up the menu. Tests call it again after every state change they want
    // the menu to reflect.
    void Open(QMenu* menu) { emit menu->aboutToShow(); }

    // The scene owns the form, the temporary folder and the doubles. The three raw pointers below
    // point into it and are valid only between init and cleanup.
    std::unique_ptr<MainFormScene> scene_;
    QTemporaryDir* dir_ = nullptr;
    Doubles* doubles_ = nullptr;
    TMainForm* form_ = nullptr;
};

void TestMainFormMenus::init()
{
    // The pointers are refreshed here because cleanup destroyed the previous scene along with
    // everything they pointed to.
    scene_ = std::make_unique<MainFormScene>();
    dir_ = &scene_->dir;
    doubles_ = &scene_->doubles;
    form_ = scene_->form.get();
}

void TestMainFormMenus::cleanup() { scene_.reset(); }

void TestMainFormMenus::menuBar()
{
    QStringList titles;
    for (QAction* a : form_->menuBar()->actions())
        titles << a->text();
    // The comparison includes the '&' access-key markers, so changing an access key fails this
    // test.
    QCOMPARE(titles,
             (QStringList {"&File", "Da&ta", "Options", "&Computation", "&Graphics", "&Window", "&Help"}));
}

void TestMainFormMenus::menus_data()
{
    // The menu column holds the QMenu's object name, not its caption, because menus() finds the
    // menu with findChild by name.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File")
        << "FileMenu"
        << QStringList {"&New [Ctrl+N]", "&Open... [Ctrl+O]", "&Save [Ctrl+S]", "Save &As...",
                        "Calculation &Package...", "-", "-",
                        "E&xit"};
    // The Data menu keeps a hidden "Soil &Layers" item next to the visible "Soi&l Layers". Both
    // have to appear, with only the first marked hidden.
    QTest::newRow("Data") << "DataMenu"
                          << QStringList {"&Title",
                                          "-",
                                          "Computational &Method",
                                          "&Pile Material",
                                          "&Circular-Section Pile",
                                          "&Noncircular-Section Pile",
                                          "-",
                                          "Soil &Layers (hidden)",
                                          "Soi&l Layers",
                                          "CPT Data File (optional for cone-based method)"};
    // The trailing blank in "Print t-z Curves at Additional Depths " is part of the caption and
    // must match exactly.
    QTest::newRow("Options") << "OptionsMenu"
                             << QStringList {
                                    "&Units > &English Units (kips, ft, in) | &S.I. Units (kN, m, mm)",
                                    "Pile &Shape (hidden) > Circular | Non-Circular",
                                    "Critical Depth Used by US ARMY Method (hidden)",
                                    "-",
                                    "Print t-z Curves at Additional Depths ",
                                    "Control &Options"};
    QTest::newRow("Computation") << "ComputationMenu"
                                 << QStringList {"&Run Analysis",
                                                 "-",
                                                 "Edit &Input Text",
                                                 "Edit &Processor-Run Notes",
                                                 "Edit &Output Text",
                                                 "-",
                                                 "&View Soil Layer Coordinates",
                                                 "Edit GRLWeap Data File"};
    QTest::newRow("Graphics") << "GraphicsMenu"
                              << QStringList {"Unit Skin Friction vs Depth",
                                              "Accumulated &Skin Friction vs Depth",
                                              "&Tip Resistance vs Depth",
                                              "Total &Capacity vs Depth",
                                              "-",
                                              "Load &Distribution",
                                              "Combined &Plot",
                                              "&Axial Load vs Settlement",
                                              "Internally-Generated t-z Curves",
                                              "Extra t-z curves at User Specified Depths",
                                              "Internally-Generated Q-w Curve",
                                              "-",
                                              "Export Plots to Excel (hidden)"};
    // The Window menu's list ends with a separator, because the WindowChild entries after it are
    // filtered out by Items.
    QTest::newRow("Window") << "WindowMenu" << QStringList {"&Cascade", "&Arrange Icons", "-"};
    QTest::newRow("Help") << "HelpMenu" << QStringList {"&Contents",        "-",         "User's Manual",
                                                        "Technical Manual", "&About...", "Check for Updates"};
}

void TestMainFormMenus::menus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    auto* m = form_->findChild<QMenu*>(menu);
    QVERIFY(m);
    QCOMPARE(Items(m), items);
    // The units are radio items, the shapes too.
    QVERIFY(form_->Actions().UnitsGroup->isExclusive());
    QVERIFY(form_->Actions().UnitsEnglish->isCheckable());
    QVERIFY(form_->Actions().ShapeGroup->isExclusive());
    QCOMPARE(int(form_->Actions().FileRecent.size()), 10);
    QCOMPARE(int(form_->Actions().WindowChild.size()), 50);
}

void TestMainFormMenus::toolBar()
{
    // Every non-separator tool-bar action must have a widget whose object name equals the
    // action's. That is what lets BtnRun be found as a QToolButton by name.
    auto* bar = form_->findChild<QToolBar*>("ToolBar");
    QVERIFY(bar);
    QStringList hints;
    QList<bool> enabled;
    for (QAction* a : bar->actions())
        if (!a->isSeparator()) {
            hints << a->toolTip();
            enabled << a->isEnabled();
            QVERIFY(bar->widgetForAction(a));
            QCOMPARE(bar->widgetForAction(a)->objectName(), a->objectName());
        }
    QCOMPARE(
        hints,
        (QStringList {"New File", "Open File", "Save File", "Run Data File", "Soil layer Data", "View Output",
                      "View Soil Profile", "Combined Plot", "t-z Curves", "Load vs. Settlement"}));
    // On a fresh form only the last three buttons, the graph buttons, are disabled, since no
    // results are loaded yet.
    QCOMPARE(enabled, (QList<bool> {true, true, true, true, true, true, true, false, false, false}));
    QVERIFY(form_->findChild<QToolButton*>("BtnRun"));
}

void TestMainFormMenus::graphicsEnabling_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("plotFile");
    QTest::addColumn<int>("printTZ");
    QTest::addColumn<int>("direction");
    // Enabled items, in menu order: USkin Skin Tip Total Load Combine Axial TZ ExtraTZ Qw; and the three
    // buttons.
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("buttons");
    // clang-format off
    QTest::newRow("no results")       << false << true  << 1 << 0 << "0000000000" << false;
    QTest::newRow("no plot file")     << true  << false << 1 << 0 << "0000000000" << false;
    QTest::newRow("results")          << true  << true  << 1 << 0 << "1111111111" << true;
    QTest::newRow("no extra t-z")     << true  << true  << 0 << 0 << "1111111101" << true;
    QTest::newRow("tension")          << true  << true  << 1 << 1 << "1101111110" << true;
    QTest::newRow("tension, no t-z")  << true  << true  << 0 << 1 << "1101111100" << true;
    // clang-format on
}

void TestMainFormMenus::graphicsEnabling()
{
    QFETCH(bool, loaded);
    QFETCH(bool, plotFile);
    QFETCH(int, printTZ);
    QFETCH(int, direction);
    QFETCH(QString, items);
    QFETCH(bool, buttons);
    // Only the name is set; the data file itself is not created. The plot file is written under
    // the same base name with the ks6p extension.
    form_->Project().SetDataFileName(dir_->filePath("pile.ks6d"));
    if (plotFile)
        WriteAll(dir_->filePath("pile.ks6p"), "plot");
    form_->Project().Data().PrintTZCurves = printTZ;
    form_->Project().Data().LoadDirection = direction;
    form_->SetResultsLoaded(loaded);
    // Enabling is recomputed when the menu opens, so the state has to be set before Open or the
    // old flags would be read.
    Open(form_->Actions().GraphicsMenu);
    QString enabled;
    for (QAction* a : form_->Actions().GraphItems())
        enabled += a->isEnabled() ? '1' : '0';
    QCOMPARE(enabled, items);
    // In these rows the three buttons follow only the loaded results and the plot file, not
    // printTZ or the load direction.
    for (QAction* b :
         {form_->Actions().BtnCombinedPlot, form_->Actions().BtnTZCurves, form_->Actions().BtnLoadSettlement})
        QCOMPARE(b->isEnabled(), buttons);
}

void TestMainFormMenus::computationEnabling()
{
    const TMainActions& a = form_->Actions();
    // With no data file name set, all four edit items start disabled while Run stays enabled.
    Open(a.ComputationMenu);
    for (QAction* item : {a.CompEditInput, a.CompEditNotes, a.CompEditOutput, a.CompEditGrlweap})
        QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
    QVERIFY(a.CompRun->isEnabled());
    // Each edit item depends on its own file, named from the data file's base: ks6d for input,
    // ks6o for output, ks6r for notes and gwi for GRLWeap. Setting the name alone enables nothing,
    // so the files are written too.
    form_->Project().SetDataFileName(dir_->filePath("pile.ks6d"));
    WriteAll(dir_->filePath("pile.ks6d"), "x");
    WriteAll(dir_->filePath("pile.ks6o"), "x");
    Open(a.ComputationMenu);
    QVERIFY(a.CompEditInput->isEnabled());
    QVERIFY(!a.CompEditNotes->isEnabled());
    QVERIFY(a.CompEditOutput->isEnabled());
    QVERIFY(!a.CompEditGrlweap->isEnabled());
    WriteAll(dir_->filePath("pile.ks6r"), "x");
    WriteAll(dir_->filePath("pile.gwi"), "x");
    // The menu is opened again because the new files only count once the enabling rules rerun.
    Open(a.ComputationMenu);
    QVERIFY(a.CompEditNotes->isEnabled());
    QVERIFY(a.CompEditGrlweap->isEnabled());
}

void TestMainFormMenus::shapeItems()
{
    const TMainActions& a = form_->Actions();
    // Registering factories makes the section items open labelled test dialogs, so the test can
    // check which one is open.
    form_->Dialogs().Register(DialogKey::CircularSection, TestDialogFactory("Circular Pile Properties"));
    form_->Dialogs().Register(DialogKey::NoncircularSection,
                              TestDialogFactory("Noncircular Pile Properties"));
    Open(a.DataMenu);
    // A new project is circular, so only the circular-section item is enabled.
    QVERIFY(a.DataCircular->isEnabled());
    QVERIFY(!a.DataNoncircular->isEnabled());
    QVERIFY(a.ShapeCircular->isChecked());
    a.DataCircular->trigger();
    QVERIFY(form_->Dialog(DialogKey::CircularSection));

    // Triggering the shape item changes the data, marks the project changed and swaps the two
    // section items at once, without reopening a menu.
    a.ShapeNonCircular->trigger(); // the hidden Pile Shape item
    QCOMPARE(form_->Project().Data().Circular, false);
    QVERIFY(form_->Project().Changed());
    QVERIFY(!a.DataCircular->isEnabled());
    QVERIFY(a.DataNoncircular->isEnabled());
    QVERIFY(a.ShapeNonCircular->isChecked());
    // The dialog of the other shape is closed when the menu opens.
    Open(a.OptionsMenu);
    QTRY_VERIFY(!form_->Dialog(DialogKey::CircularSection));
    a.DataNoncircular->trigger();
    QVERIFY(form_->Dialog(DialogKey::NoncircularSection));
}

void TestMainFormMenus::unitItems()
{
    const TMainActions& a = form_->Actions();
    Open(a.UnitsMenu);
    QVERIFY(a.UnitsEnglish->isChecked());
    QVERIFY(!a.UnitsSI->isChecked());
    // Switching to SI converts the stored length: 100 ft × 0.3048 = 30.48 m. Switching back
    // restores 100, within 1e-9.
    form_->Project().Data().TotalLength = 100;
    a.UnitsSI->trigger();
    QCOMPARE(form_->Project().Data().UnitSystem, UnitSystem::SI);
    QVERIFY(qAbs(double(form_->Project().Data().TotalLength) - 30.48) < 1e-9);
    Open(a.UnitsMenu);
    QVERIFY(a.UnitsSI->isChecked());
    a.UnitsEnglish->trigger();
    QVERIFY(qAbs(double(form_->Project().Data().TotalLength) - 100) < 1e-9);
    QVERIFY(a.UnitsEnglish->isChecked());
}

void TestMainFormMenus::tzPrintMarked()
{
    const TMainActions& a = form_->Actions();
    Open(a.OptionsMenu);
    // The check mark mirrors Data().PrintTZCurves and is read only when the menu opens, so the
    // second Open is needed to see the change to 1.
    QVERIFY(!a.OptionsTZPrint->isChecked());
    form_->Project().Data().PrintTZCurves = 1;
    Open(a.OptionsMenu);
    QVERIFY(a.OptionsTZPrint->isChecked());
}

void TestMainFormMenus::windowMenu()
{
    // The form is shown and exposed first so the MDI child windows get real geometry to cascade
    // and to list.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->Tables().D->ShowEditor();
    form_->Tables().TblTZDepth->ShowEditor();
    form_->Tables().Sectionaldata->ShowEditor();
    const TMainActions& a = form_->Actions();
    Open(a.WindowMenu);
    QStringList shown;
    // Only the visible WindowChild slots stand for open children, and they come in the order the
    // tables were opened.
    for (QAction* child : a.WindowChild)
        if (child->isVisible())
            shown << child->text();
    // The tables' window titles: caption, a blank and the (empty) number path.
    QCOMPARE(shown,
             (QStringList {"Soil Properties ", "Depths for Internally-generated t-z curves ",
                           "Cross Section Area "}));
    // Activating a child may finish after this call returns, so the title is polled with
    // QTRY_COMPARE.
    a.WindowChild[0]->trigger();
    QTRY_COMPARE(form_->MdiArea()->currentSubWindow()->windowTitle(), QString("Soil Properties "));
    a.WindowCascade->trigger();
    const QList<QMdiSubWindow*> children = form_->MdiArea()->subWindowList();
    // After a cascade the first two children must sit at different positions.
    QVERIFY(children[0]->pos() != children[1]->pos());
}

void TestMainFormMenus::arrangeIcons()
{
    // A fixed size makes the viewport height used for the bottom edge the same on every run.
    form_->resize(900, 600);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->Tables().D->ShowEditor();
    form_->Tables().TblTZDepth->ShowEditor();
    form_->Tables().Sectionaldata->ShowEditor();
    const QList<QMdiSubWindow*> children = form_->MdiArea()->subWindowList();
    // The two minimized children are moved out of order, [0] to (300, 100) and [2] to (10, 50).
    // Arranging must still place [0] at x 0 and [2] right after it, at x equal to [0]'s width.
    children[0]->showMinimized();
    children[2]->showMinimized();
    children[0]->move(300, 100);
    children[2]->move(10, 50);
    const QPoint normal = children[1]->pos();
    form_->Actions().WindowArrange->trigger();
    const int bottom = form_->MdiArea()->viewport()->height();
    // Along the bottom edge, in their order (the lower one first).
    QCOMPARE(children[0]->geometry().bottom() + 1, bottom);
    QCOMPARE(children[0]->x(), 0);
    QCOMPARE(children[2]->geometry().bottom() + 1, bottom);
    QCOMPARE(children[2]->x(), children[0]->width());
    QCOMPARE(children[1]->pos(), normal); // not minimized: stays
}

void TestMainFormMenus::editorCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("editor");
    // Files are named relative to the temporary folder, and started is the result queued for the
    // launcher double.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("started");
    // clang-format off
    QTest::newRow("input text")   << "CompEditInput"   << "/usr/bin/ed"  << "pile.ks6d" << true;
    QTest::newRow("notes")        << "CompEditNotes"   << "/usr/bin/ed"  << "pile.ks6r" << true;
    QTest::newRow("output")       << "CompEditOutput"  << "/usr/bin/ed"  << "pile.ks6o" << true;
    QTest::newRow("grlweap")      << "CompEditGrlweap" << "/usr/bin/ed"  << "pile.gwi"  << true;
    // The View Output button opens the same ks6o file as the Edit Output Text item.
    QTest::newRow("view output")  << "BtnViewOutput"   << "/usr/bin/ed"  << "pile.ks6o" << true;
    QTest::newRow("desktop")      << "CompEditOutput"  << ""             << "pile.ks6o" << true;
    QTest::newRow("fails")        << "CompEditOutput"  << "/no/editor"   << "pile.ks6o" << false;
    // clang-format on
}

void TestMainFormMenus::editorCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, editor);
    QFETCH(QString, file);
    QFETCH(bool, started);
    form_->Project().SetDataFileName(dir_->filePath("pile.ks6d"));
    form_->SetTextEditor(editor);
    // The result is queued before the trigger so the single launch this command makes receives it.
    doubles_->launcher.QueueResult(started);
    form_->findChild<QAction*>(command)->trigger();
    QCOMPARE(doubles_->launcher.Records().size(), size_t(1));
    const LauncherRecorder::Record& r = doubles_->launcher.Records()[0];
    const QString path = dir_->filePath(file);
    if (editor.isEmpty()) {
        QCOMPARE(r.url, QUrl::fromLocalFile(path));
    } else {
        QCOMPARE(r.program, editor);
        QCOMPARE(r.arguments, QStringList {path});
    }
    // A message appears only when the launch reports failure, and its exact wording is checked.
    QCOMPARE(doubles_->messages.Texts(),
             started ? QStringList() : QStringList {"An error occurred in running the Word Processor"});
}

void TestMainFormMenus::helpDocuments()
{
    // Help documents are looked up under the program folder's doc subfolder, so pointing it at the
    // temporary folder lets the test control which files exist.
    form_->SetProgramFolder(dir_->path());
    WriteAll(dir_->filePath("doc/user-guide.html"), "<html></html>");
    form_->Actions().HelpContents->trigger();
    QCOMPARE(doubles_->launcher.Records().size(), size_t(1));
    QCOMPARE(doubles_->launcher.Records()[0].url, QUrl::fromLocalFile(dir_->filePath("doc/user-guide.html")));
    // The technical manual is absent, so nothing new is launched (the count stays at one) and a
    // message naming the missing PDF is shown.
    form_->Actions().HelpTechnicalManual->trigger();
    QCOMPARE(doubles_->launcher.Records().size(), size_t(1));
    QCOMPARE(
        doubles_->messages.Texts(),
        QStringList {"The help document \"KESTRO Technical Manual.pdf\" is not installed with the program."});
}

void TestMainFormMenus::aboutAndUpdates()
{
    // The About box goes through the modal double, which records it by object name.
    form_->Actions().HelpAbout->trigger();
    QCOMPARE(doubles_->modal.Records().size(), size_t(1));
    QCOMPARE(doubles_->modal.Records()[0].objectName, QString("AboutBox"));
    // Without a built-in update address, the only effect checked is the message.
    form_->Actions().HelpCheckUpdates->trigger();
    // This build was made without an update address.
    QCOMPARE(doubles_->messages.Texts(),
             QStringList {"No address for updates was set when this program was built."});
}

void TestMainFormMenus::graphWindows()
{
    QList<TGraphPlot*> shown;
    // The factory records each graph it is asked to show and returns a plain widget. The second
    // combined-plot trigger reuses the existing window without calling the factory, so five
    // triggers after the first give five entries, not six.
    form_->SetGraphWindowFactory([&shown](TMainForm&, TGraphPlot& graph) {
        shown << &graph;
        auto* window = new QWidget;
        window->setWindowTitle("Graph");
        return window;
    });
    form_->Project().SetDataFileName(dir_->filePath("pile.ks6d"));
    WriteAll(dir_->filePath("pile.ks6p"), "plot");
    form_->SetResultsLoaded(true);
    ProjectGraphs& g = form_->Project().Graphs();
    const TMainActions& a = form_->Actions();
    a.GraphCombine->trigger();
    a.BtnCombinedPlot->trigger(); // the same window, brought forward
    a.BtnTZCurves->trigger();
    a.BtnLoadSettlement->trigger();
    a.GraphUSkin->trigger();
    a.GraphQw->trigger();
    // The expected mapping is: combined item or button to pltCombine, t-z button to pltTZcurves,
    // load–settlement button to pltAxial, unit skin friction to pltUSkin, and Q-w to PltQw.
    QCOMPARE(shown, (QList<TGraphPlot*> {&g.pltCombine, &g.pltTZcurves, &g.pltAxial, &g.pltUSkin, &g.PltQw}));
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 5);
    // The windows go away only after this call returns, so the count is polled until it reaches
    // zero.
    form_->CloseGraphWindows();
    QTRY_COMPARE(form_->MdiArea()->subWindowList().size(), 0);
}

void TestMainFormMenus::hiddenSoilLayersItem()
{
    // With the load-transfer method set to kUserSpecified, opening the soil table must show the
    // user skin-friction column of the nested table in cell (2, 0).
    form_->Project().Data().LoadTransferMethod = kUserSpecified;
    form_->Actions().DataSoilTable->trigger();
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 1);
    QCOMPARE(form_->MdiArea()->subWindowList()[0]->windowTitle(), QString("Soil Properties "));
    QVERIFY(form_->Tables().D->Cell(2, 0).AsTable()->Columns(kUserSkinFrictionColumn).Visible);
}

void TestMainFormMenus::exportDialog()
{
    // The program's export dialog is installed at creation and shown modally.
    QVERIFY(!form_->Actions().GraphExportExcel->isVisible());
    form_->Actions().GraphExportExcel->trigger();
    QCOMPARE(doubles_->modal.Records().size(), size_t(1));
    QCOMPARE(doubles_->modal.Records()[0].objectName, QString("DlgExport"));
    QCOMPARE(doubles_->modal.Records()[0].title, QString("Export to Excel"));
    // Replacing the factory takes effect on the next trigger, which is recorded second under the
    // new object name.
    form_->SetExportDialogFactory([](TMainForm&) {
        auto* dialog = new QDialog;
        dialog->setObjectName("ExportDlg");
        return dialog;
    });
    form_->Actions().GraphExportExcel->trigger();
    QCOMPARE(doubles_->modal.Records().size(), size_t(2));
    QCOMPARE(doubles_->modal.Records()[1].objectName, QString("ExportDlg"));
    form_->SetExportDialogFactory(nullptr); // none installed: nothing happens
    form_->Actions().GraphExportExcel->trigger();
    QCOMPARE(doubles_->modal.Records().size(), size_t(2));
}

QTEST_MAIN(TestMainFormMenus)
#include "tst_mainform_menus.moc"
