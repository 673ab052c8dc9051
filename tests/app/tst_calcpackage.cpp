// File > Calculation Package... in the main window, with the save dialog and
// every message answered by recorders: the package of a run project, a
// cancelled dialog, a project changed after its run, no results.

#include "mainform_test_support.h"

#include "engine_library_support.h"

#include <QMenu>
#include <QProcess>
#include <QStandardPaths>

using namespace kestro;
using namespace kestro::testing;

// Each test starts from a project that init has already run through the engine library and then
// opened, so results are loaded and nothing has changed yet.
class TestCalcPackage : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the standard locations at test directories, so the window's settings never
    // touch the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { scene_.reset(); }

    void itemAfterSaveAsFollowsTheResults();
    void outcomes_data();
    void outcomes();

private:
    // Returns null if no action has the object name "FilePackage"; the first test checks this
    // before using it.
    QAction* Item() const { return scene_->form->findChild<QAction*>(QStringLiteral("FilePackage")); }
    std::unique_ptr<MainFormScene> scene_;
    QString project_;
};

void TestCalcPackage::init()
{
    scene_ = std::make_unique<MainFormScene>();
    project_ = scene_->Path("pile.ks6d");
    CopyExample(project_);
    // A CPT file is written beside the project under the same base name before the run.
    WriteAll(scene_->Path("pile.cpt"), ReadAll(QStringLiteral(KESTRO_EXAMPLES "/pipe-sand-over-clay-english.cpt")));
    // The run comes before the window opens the project, so the window finds results on disk.
    QCOMPARE(project_testing::RunThroughLibrary(project_), 0);
    QVERIFY(scene_->form->OpenProject(project_, ProjectLayout::Current));
}

void TestCalcPackage::itemAfterSaveAsFollowsTheResults()
{
    QAction* item = Item();
    QVERIFY(item);
    const QList<QAction*> file = scene_->form->Actions().FileMenu->actions();
    // The package item must sit right after Save As in the File menu.
    QCOMPARE(file.indexOf(item), file.indexOf(scene_->form->Actions().FileSaveAs) + 1);
    // The item's enabled state is refreshed only when the menu is about to show, so the signal is
    // emitted by hand before each check.
    emit scene_->form->Actions().FileMenu->aboutToShow();
    QVERIFY(item->isEnabled());
    scene_->form->SetResultsLoaded(false);
    emit scene_->form->Actions().FileMenu->aboutToShow();
    QVERIFY(!item->isEnabled());
}

void TestCalcPackage::outcomes_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("fileDialogs");
    QTest::addColumn<QString>("message");
    QTest::newRow("written") << "run" << true << 1 << "The calculation package %1 was written (%2 pages).";
    QTest::newRow("cancelled") << "cancel" << false << 1 << "";
    QTest::newRow("changed") << "changed" << false << 0
                             << "The project was changed after its last run. Please, run the analysis again "
                                "before making the calculation package.";
    QTest::newRow("no results") << "no results" << false << 0
                                << "There are no results for a calculation package. Please, run the analysis first.";
}

void TestCalcPackage::outcomes()
{
    QFETCH(QString, situation);
    QFETCH(bool, written);
    QFETCH(int, fileDialogs);
    QFETCH(QString, message);
    Doubles& d = scene_->doubles;
    const QString pdf = scene_->Path("pile.pdf");
    // The recorded file dialog is answered before the trigger: a cancellation for the "cancel"
    // row, the PDF path for every other row.
    if (situation == "cancel")
        d.files.QueueCancel();
    else
        d.files.QueueChoice(pdf);
    if (situation == "changed")
        scene_->form->Project().SetChanged(true);
    if (situation == "no results")
        scene_->form->SetResultsLoaded(false);
    d.messages.Clear();
    // Enabled by hand so each row reaches the command itself, whatever state the earlier steps
    // left the item in.
    Item()->setEnabled(true);
    Item()->trigger();

    // The "changed" and "no results" rows expect no dialog: the command refuses before it asks for
    // a path.
    QCOMPARE(static_cast<int>(d.files.Requests().size()), fileDialogs);
    if (fileDialogs > 0) {
        const FileDialogRequest& request = d.files.Requests().front();
        QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
        QCOMPARE(request.startPath, pdf);
        QCOMPARE(request.defaultSuffix, QStringLiteral("pdf"));
    }
    QCOMPARE(QFile::exists(pdf), written);
    if (written) {
        QProcess info;
        // The external pdfinfo tool reports the page count; the test needs it installed and waits
        // up to 60 seconds.
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished(60000));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        const QRegularExpression pagesLine("Pages:\\s+(\\d+)");
        const int pages = pagesLine.match(out).captured(1).toInt();
        QVERIFY(pages > 10);
        // The message gets the native path as %1 and the page count from pdfinfo as %2.
        message = message.arg(QDir::toNativeSeparators(pdf)).arg(pages);
    }
    // The cancelled row expects no message at all.
    QCOMPARE(d.messages.Texts(), message.isEmpty() ? QStringList() : QStringList {message});
}

QTEST_MAIN(TestCalcPackage)
#include "tst_calcpackage.moc"
