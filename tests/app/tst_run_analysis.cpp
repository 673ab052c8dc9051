// Run Analysis from the main window, offscreen: a golden project opened and
// run through the built engine library gives the golden report and plot
// data file and a GRLWEAP file, the graphs hold its curves, and the
// Graphics menu and the three graph buttons follow the results. Registered
// twice: under the C locale and under a locale with a decimal comma, which
// Qt makes the process locale at start.

#include "ProjectFiles.h"
#include "RunMessages.h"
#include "engine_library_support.h"
#include "mainform_test_support.h"

#include <QMenu>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

#include <clocale>

using namespace kestro;
using namespace kestro::testing;

namespace {

// Builds the path of a golden file under the test data directory compiled in as KESTRO_TEST_DATA.
// The extension carries its own dot, so Golden("x", ".ks6o") gives ".../golden/x.ks6o".
QString Golden(const QString& name, const char* extension)
{
    return QStringLiteral(KESTRO_TEST_DATA "/golden/") + name + QLatin1String(extension);
}

// Writes each action's enabled state as one character, '1' or '0', in list order, so a whole row
// of actions compares as one string such as "101". An empty list gives an empty string.
QString Enabled(const QList<QAction*>& actions)
{
    QString enabled;
    for (const QAction* a : actions)
        enabled += a->isEnabled() ? u'1' : u'0';
    return enabled;
}

// Calls `closing` the first time the watched window hides (it closes).
class CloseWatch : public QObject {
public:
    explicit CloseWatch(std::function<void()> closing) : closing_(std::move(closing)) { }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Both Close and Hide count, and clearing closing_ after the call makes it run once even
        // when a close is followed by a hide. Returning false lets every event go on to the
        // window.
        if ((event->type() == QEvent::Close || event->type() == QEvent::Hide) && closing_) {
            closing_();
            closing_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> closing_;
};

} // namespace

// Each test gets a fresh main window scene in init, pointed at the built engine library, and drops
// it in cleanup, so no test sees another's project, files or recorded messages.
class TestRunAnalysis : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goldenRun_data();
    void goldenRun();
    void libraryMissing();
    void newProjectWithSaveAsCancelled();
    void inputStopDisablesTheGraphs();
    void childWindowsCloseBeforeResultsLoad();

private:
    QString OpenGolden(const QString& name);
    void Run() { form_->Actions().CompRun->trigger(); }
    QList<QAction*> GraphItems() const { return form_->Actions().GraphItems(); }
    // The combined plot, t-z curves and load-settlement actions, in that order, so "100" means
    // only the combined plot is enabled.
    QString Buttons() const
    {
        const TMainActions& a = form_->Actions();
        return Enabled({a.BtnCombinedPlot, a.BtnTZCurves, a.BtnLoadSettlement});
    }
    QString GraphicsMenu() const
    {
        // Emitting aboutToShow first runs whatever is connected to the menu opening, so the items
        // are read as a user opening the Graphics menu would find them.
        emit form_->Actions().GraphicsMenu->aboutToShow();
        return Enabled(GraphItems());
    }

    // scene_ owns the main window; form_ only points into it and is cleared in cleanup before the
    // scene is destroyed.
    std::unique_ptr<MainFormScene> scene_;
    TMainForm* form_ = nullptr;
};

void TestRunAnalysis::initTestCase()
{
    // Test mode sends standard locations to test folders, so settings the window writes stay out
    // of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // The locale Qt took from the environment stays the process's.
    if (qgetenv("LC_ALL").startsWith("de_DE")) {
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        if (QByteArray(numeric).startsWith("de_DE"))
            qInfo("Running under the numeric locale %s", numeric);
        else
            QSKIP("the locale de_DE.UTF-8 is not installed (tools/install-deps.sh makes it)");
    }
}

void TestRunAnalysis::init()
{
    scene_ = std::make_unique<MainFormScene>();
    form_ = scene_->form.get();
    // Every test starts with the built engine; libraryMissing replaces the path afterwards.
    form_->SetEngineLibraryPath(project_testing::EngineLibraryPath());
}

void TestRunAnalysis::cleanup()
{
    form_ = nullptr;
    scene_.reset();
}

QString TestRunAnalysis::OpenGolden(const QString& name)
{
    // Both the project and its CPT file are copied into the scene's directory, so the run writes
    // its outputs there and not beside the golden files. An empty path means the open failed,
    // which callers check with QVERIFY.
    const QString path = scene_->Path(name + QStringLiteral(".ks6d"));
    WriteAll(path, ReadAll(Golden(name, ".ks6d")));
    WriteAll(ChangeFileExt(path, QStringLiteral(".cpt")), ReadAll(Golden(name, ".cpt")));
    if (!form_->OpenProject(path, ProjectLayout::Current))
        return {};
    return path;
}

void TestRunAnalysis::goldenRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("button"); // the tool button, else the menu item
    QTest::addColumn<QStringList>("curves"); // of the capacity graphs
    QTest::addColumn<int>("tzCurves");
    // Graphics items: unit skin friction, skin friction, tip, total, load
    // distribution, combined, axial, t-z, extra t-z, Q-w.
    QTest::addColumn<QString>("graphics");
    // The graphics string has one character per item in the order listed above.
    QTest::newRow("compression, extra t-z curves")
        << "api-open-pipe-end-section-english" << true << QStringList {"API"} << 9 << "1111111111";
    // For tension, "1101111100" has the tip (third), the extra t-z (ninth) and the Q-w (tenth)
    // items disabled.
    QTest::newRow("tension: no tip, no Q-w") << "three-methods-tension-si" << false
                                             << QStringList {"FHWA", "USACE", "Lambda"} << 9 << "1101111100";
    QTest::newRow("tension with the user method") << "closed-tension-user-area-table-si" << true
                                                  << QStringList {"User-Specified", "API"} << 6 << "1101111100";
    QTest::newRow("cone methods in SI")
        << "cpt-methods-open-pipe-si" << false << QStringList {"API", "NGI", "MTD", "FUGRO", "UWA"} << 9
        << "1111111111";
}

void TestRunAnalysis::goldenRun()
{
    QFETCH(QString, name);
    QFETCH(bool, button);
    QFETCH(QStringList, curves);
    QFETCH(int, tzCurves);
    QFETCH(QString, graphics);
    const QString project = OpenGolden(name);
    QVERIFY(!project.isEmpty());
    // Before any run, all three buttons and all ten menu items are disabled.
    QCOMPARE(Buttons(), QStringLiteral("000"));
    QCOMPARE(GraphicsMenu(), QStringLiteral("0000000000"));

    // Both ways of starting a run are covered: a mouse click on the tool button named BtnRun, or
    // triggering the CompRun action.
    if (button) {
        auto* run = form_->findChild<QToolButton*>(QStringLiteral("BtnRun"));
        QVERIFY(run);
        QTest::mouseClick(run, Qt::LeftButton);
    } else {
        Run();
    }

    QCOMPARE(scene_->doubles.messages.Texts(), QStringList {QLatin1String(run_messages::kCompleted)});
    const QString report = ChangeFileExt(project, QStringLiteral(".ks6o"));
    // The report is compared after MaskVolatileLines on both sides; the plot data file next is
    // compared byte for byte.
    QCOMPARE(project_testing::MaskVolatileLines(ReadAll(report)),
             project_testing::MaskVolatileLines(ReadAll(Golden(name, ".ks6o"))));
    QCOMPARE(ReadAll(ChangeFileExt(project, QStringLiteral(".ks6p"))), ReadAll(Golden(name, ".ks6p")));
    const QByteArray gwi = ReadAll(ChangeFileExt(project, QStringLiteral(".gwi")));
    // The GRLWEAP file holds 17 newlines plus one for each result counted by ResultCount.
    QCOMPARE(gwi.count('\n'), 17 + form_->Project().Data().ResultCount);
    // Under the decimal-comma locale, a number formatted through the locale would show ",0" or
    // ",1", so neither may appear anywhere.
    QVERIFY(!gwi.contains(",0") && !gwi.contains(",1")); // no decimal commas

    const ProjectGraphs& g = form_->Project().Graphs();
    QStringList names;
    for (int i = 0; i < g.pltSkin.CurveCount(); ++i)
        names << g.pltSkin.Curve(i).Name;
    QCOMPARE(names, curves);
    QCOMPARE(g.pltTZcurves.CurveCount(), tzCurves);
    QCOMPARE(g.pltAxial.PointCount(), 10);
    QVERIFY(g.pltCombine.PointCount() > 1);

    QVERIFY(form_->ResultsLoaded());
    QCOMPARE(Buttons(), QStringLiteral("111"));
    QCOMPARE(GraphicsMenu(), graphics);
    // After a run the current directory is the project's folder, no names.dat is left in the scene
    // directory and no override cursor remains.
    QCOMPARE(QDir::currentPath(), QFileInfo(project).absolutePath());
    QVERIFY(!QFile::exists(scene_->Path(QStringLiteral("names.dat"))));
    QVERIFY(!QApplication::overrideCursor());
}

void TestRunAnalysis::libraryMissing()
{
    const QString project = OpenGolden(QStringLiteral("api-open-pipe-end-section-english"));
    // The engine path names a file that does not exist in the scene directory, so the engine
    // cannot start: only kInitFailed is told, no report is written and the buttons stay off.
    form_->SetEngineLibraryPath(scene_->Path(QStringLiteral("KESTRO2014_DLL.so")));
    Run();
    QCOMPARE(scene_->doubles.messages.Texts(), QStringList {QLatin1String(run_messages::kInitFailed)});
    QVERIFY(!QFile::exists(ChangeFileExt(project, QStringLiteral(".ks6o"))));
    QVERIFY(!QFile::exists(scene_->Path(QStringLiteral("names.dat"))));
    QCOMPARE(QDir::currentPath(), QFileInfo(project).absolutePath());
    QCOMPARE(Buttons(), QStringLiteral("000"));
    QVERIFY(!QApplication::overrideCursor());
}

void TestRunAnalysis::newProjectWithSaveAsCancelled()
{
    // The new project has no path, so Run first asks for Save As. The file dialog double has no
    // choice queued, which counts as cancel: one Save request, no message, an empty directory.
    Run(); // a new project: Save As, cancelled (nothing queued)
    QCOMPARE(scene_->doubles.files.Requests().size(), std::size_t {1});
    QCOMPARE(scene_->doubles.files.Requests()[0].kind, FileDialogRequest::Kind::Save);
    QVERIFY(scene_->doubles.messages.Texts().isEmpty());
    QVERIFY(QDir(scene_->dir.path()).isEmpty());
    QCOMPARE(Buttons(), QStringLiteral("000"));
}

void TestRunAnalysis::inputStopDisablesTheGraphs()
{
    const QString project = OpenGolden(QStringLiteral("api-open-pipe-end-section-english"));
    Run();
    QCOMPARE(Buttons(), QStringLiteral("111"));
    form_->Project().Data().TotalLength = 200; // the soil profile ends at 90 ft
    // The second run still reports completion, but the first run's results are dropped: no results
    // loaded, every button and menu item off, and the first run's .gwi file gone.
    Run();
    QCOMPARE(
        scene_->doubles.messages.Texts(),
        (QStringList {QLatin1String(run_messages::kCompleted), QLatin1String(run_messages::kCompleted)}));
    QVERIFY(!form_->ResultsLoaded());
    QCOMPARE(Buttons(), QStringLiteral("000"));
    QCOMPARE(GraphicsMenu(), QStringLiteral("0000000000"));
    QVERIFY(!QFile::exists(ChangeFileExt(project, QStringLiteral(".gwi"))));
}

void TestRunAnalysis::childWindowsCloseBeforeResultsLoad()
{
    const QString project = OpenGolden(QStringLiteral("usace-load-transfer-sand-si"));
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    // The Title key gets a test dialog factory, and ShowDialog returns the dialog it opened as a
    // widget.
    form_->Dialogs().Register(DialogKey::Title, TestDialogFactory(QStringLiteral("Project Title")));
    auto* dialog = dynamic_cast<TTestDialog*>(form_->ShowDialog(DialogKey::Title));
    QVERIFY(dialog);
    // A total length being typed: the run saves it first.
    dialog->field->setFocus(Qt::MouseFocusReason);
    // Focus, select all, then typing "22" replaces the field's text. The run commits that value
    // before saving: TotalLength becomes 22, the saved file holds " 200000000 22 1", and the last
    // result depth is 21.
    QTRY_VERIFY(dialog->field->hasFocus());
    dialog->field->selectAll();
    QTest::keyClicks(dialog->field, QStringLiteral("22"));
    // The QPointer turns null when the dialog is deleted, which QTRY_VERIFY waits for after the
    // run.
    QPointer<QWidget> watched(dialog);
    int curvesWhenClosed = -1;
    // The watch records the skin curve count at the moment the dialog's subwindow closes: 0 there
    // and 2 afterwards shows the children closed before the results loaded.
    CloseWatch watch([&] { curvesWhenClosed = form_->Project().Graphs().pltSkin.CurveCount(); });
    // The filter goes on the MDI subwindow that holds the dialog, since that is the window that
    // closes.
    SubWindowOf(dialog)->installEventFilter(&watch);
    Run();
    QTRY_VERIFY(watched.isNull());
    QCOMPARE(curvesWhenClosed, 0); // closed before the results came
    QCOMPARE(form_->Project().Graphs().pltSkin.CurveCount(), 2);
    QCOMPARE(double(form_->Project().Data().TotalLength), 22.0);
    QVERIFY(ReadAll(project).contains(" 200000000 22 1\r\n"));
    QCOMPARE(form_->Project().Data().ResultDepth[std::size_t(form_->Project().Data().ResultCount - 1)],
             21.0L);
    // The run leaves no MDI subwindow open.
    QVERIFY(form_->MdiArea()->subWindowList().isEmpty());
}

QTEST_MAIN(TestRunAnalysis)
#include "tst_run_analysis.moc"
