// The main window's file commands, driven through its actions with every
// dialog and question answered by recorders: New, Open, Save, Save As and the
// save-changes question, the title bar, the recent files, start-up with a
// command-line project, a dropped file, Exit, and the settings.

#include "mainform_test_support.h"

#include "ProjectTableNotes.h"

#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace kestro;
using namespace kestro::testing;

namespace {

// The four starting projects that MakeProject builds. Named opens a copied example and New keeps
// the form's fresh project. Older opens a file in the older layout. Unwritable opens an example
// and then points its data file name below a regular file, so no save can create it.
enum class ProjectKind { Named, New, Older, Unwritable };

// Only the exact texts "Yes" and "No" map to their answers; "Cancel", and any other text such as a
// misspelt table entry, gives Cancel.
MessageAnswer AnswerOf(const QString& text)
{
    return text == "Yes" ? MessageAnswer::Yes : text == "No" ? MessageAnswer::No : MessageAnswer::Cancel;
}

} // namespace

// Each test starts from a fresh MainFormScene built in init and destroyed in cleanup, so no
// project, recent list or recorded message carries over from one test to the next.
class TestMainFormFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void newProject();
    void saveQuestion_data();
    void saveQuestion();
    void openThroughTheDialog();
    void openOlderLayoutByFilter();
    void openCancelledKeepsProject();
    void saveAndSaveAs();
    void saveAsOfOlderProjectStartsWithNewName();
    void saveAsRefusesOlderSuffix();
    void titleBar_data();
    void titleBar();
    void recentFiles();
    void recentMenuShowsNamesInCurrentFolder();
    void recentEntryWhoseFileIsGone();
    void recentOlderFileReadInOlderLayout();
    void startUp_data();
    void startUp();
    void droppedFile();
    void droppedFileAfterTheQuestion_data();
    void droppedFileAfterTheQuestion();
    void exit_data();
    void exit();
    void settingsReadAtStart();
    void unreadableSettingsClearEditorAndRecentFiles();
    void columnVisibilityFollowsTheProject();

private:
    // Resolves a name inside the scene's temporary folder; it is only usable between init and
    // cleanup, while dir_ points into a living scene.
    QString Path(const QString& name) const { return dir_->filePath(name); }
    void MakeProject(ProjectKind kind);
    void Change();

    // Owns the folder, the recorders and the form; the three raw pointers below point into it and
    // dangle once cleanup resets it.
    std::unique_ptr<MainFormScene> scene_;
    QTemporaryDir* dir_ = nullptr;
    Doubles* doubles_ = nullptr;
    TMainForm* form_ = nullptr;
};

void TestMainFormFiles::init()
{
    scene_ = std::make_unique<MainFormScene>();
    dir_ = &scene_->dir;
    doubles_ = &scene_->doubles;
    form_ = scene_->form.get();
}

void TestMainFormFiles::cleanup() { scene_.reset(); }

// QVERIFY in this void helper returns only from the helper on failure, so a failed open is
// reported but the calling test goes on.
void TestMainFormFiles::MakeProject(ProjectKind kind)
{
    switch (kind) {
    case ProjectKind::Named:
        CopyExample(Path("pile.ks6d"));
        QVERIFY(form_->OpenProject(Path("pile.ks6d"), ProjectLayout::Current));
        break;
    case ProjectKind::New:
        break;
    case ProjectKind::Older:
        WriteOlderProject(Path("old.ksd"));
        QVERIFY(form_->OpenProject(Path("old.ksd"), ProjectLayout::Older));
        break;
    case ProjectKind::Unwritable:
        CopyExample(Path("pile.ks6d"));
        QVERIFY(form_->OpenProject(Path("pile.ks6d"), ProjectLayout::Current));
        WriteAll(Path("file"), "a regular file, not a folder");
        // The parent "file" is a regular file, so any save to this name fails.
        form_->Project().SetDataFileName(Path("file/pile.ks6d"));
        break;
    }
}

// Both steps are needed: the title gives saved files a first line the tests can recognise, and the
// changed flag is what makes the form ask the save-changes question.
void TestMainFormFiles::Change()
{
    form_->Project().Data().Title = "Edited";
    form_->Project().SetChanged(true);
}

// Starts from a named project with an editor window open and results loaded. Answering No drops
// the edits, and the form then resets everything checked below: the title, the file name, the
// window title, the loaded results, the plot buttons and the child windows.
void TestMainFormFiles::newProject()
{
    MakeProject(ProjectKind::Named);
    form_->Tables().D->ShowEditor();
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 1);
    form_->SetResultsLoaded(true);
    Change();
    // The answer is queued before the trigger, because the recorder has to supply it when the
    // question comes up during FileNew.
    doubles_->messages.QueueAnswer(MessageAnswer::No);
    form_->Actions().FileNew->trigger();
    QCOMPARE(doubles_->messages.Texts(), QStringList {kSaveChangesQuestion});
    QCOMPARE(doubles_->messages.Records()[0].kind, MessageKind::ConfirmYesNoCancel);
    QCOMPARE(form_->Project().Data().Title, QString("New Pile"));
    QCOMPARE(form_->Project().Data().DataFileName, QString("NewKESTRO.ks6d"));
    QCOMPARE(form_->windowTitle(), QString("KESTRO 2014.6.8 - NewKESTRO"));
    QCOMPARE(form_->ResultsLoaded(), false);
    QVERIFY(!form_->Actions().BtnCombinedPlot->isEnabled());
    QCOMPARE(form_->Project().Changed(), false);
    QTRY_COMPARE(form_->MdiArea()->subWindowList().size(), 0);
    // Unchanged: no question.
    doubles_->messages.Clear();
    form_->Actions().BtnNew->trigger();
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

// In the "yes, older, new name" row the older project cannot be saved in place, so Save As is
// asked and old.ks6d is written. The "yes, write fails" row asks no dialog but stops, because the
// save in place fails.
void TestMainFormFiles::saveQuestion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("saveAs"); // the Save As dialog's answer: a name, "cancel", or "" (not asked)
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("written"); // the file written, "" none
    const int named = int(ProjectKind::Named), fresh = int(ProjectKind::New), older = int(ProjectKind::Older),
              unwritable = int(ProjectKind::Unwritable);
    // clang-format off
    //                                          kind        answer    saveAs     goesOn  written
    QTest::newRow("no")                     << named      << "No"     << ""       << true  << "";
    QTest::newRow("cancel")                 << named      << "Cancel" << ""       << false << "";
    QTest::newRow("yes, saved")             << named      << "Yes"    << ""       << true  << "pile.ks6d";
    QTest::newRow("yes, name chosen")       << fresh      << "Yes"    << "chosen" << true  << "chosen.ks6d";
    QTest::newRow("yes, save as cancelled") << fresh      << "Yes"    << "cancel" << false << "";
    QTest::newRow("yes, older, cancelled")  << older      << "Yes"    << "cancel" << false << "";
    QTest::newRow("yes, older, new name")   << older      << "Yes"    << "old.ks6d" << true << "old.ks6d";
    QTest::newRow("yes, write fails")       << unwritable << "Yes"    << ""       << false << "";
    // clang-format on
}

void TestMainFormFiles::saveQuestion()
{
    QFETCH(int, kind);
    QFETCH(QString, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, goesOn);
    QFETCH(QString, written);
    MakeProject(ProjectKind(kind));
    Change();
    // The contents are read before the trigger so that the check below proves the file was
    // rewritten. In the Named rows pile.ks6d already exists with the example's contents.
    const QByteArray before = ReadAll(Path(written));
    doubles_->messages.Clear();
    doubles_->messages.QueueAnswer(AnswerOf(answer));
    if (saveAs == "cancel")
        doubles_->files.QueueCancel();
    else if (!saveAs.isEmpty())
        doubles_->files.QueueChoice(Path(saveAs));
    form_->Actions().FileNew->trigger();
    QCOMPARE(doubles_->messages.Texts().value(0), kSaveChangesQuestion);
    // Exactly one Save As request when the row queues a dialog answer, none otherwise; the Named
    // "yes, saved" row therefore saves in place without asking for a name.
    QCOMPARE(int(doubles_->files.Requests().size()), saveAs.isEmpty() ? 0 : 1);
    // The Title tells whether FileNew went on: the "New Pile" of a fresh project, or the "Edited"
    // that Change set and that a stop leaves in place.
    QCOMPARE(form_->Project().Data().Title, goesOn ? QString("New Pile") : QString("Edited"));
    if (!written.isEmpty()) {
        QVERIFY(ReadAll(Path(written)) != before);
        QVERIFY(ReadAll(Path(written)).startsWith("Edited\r\n"));
    }
    if (kind == int(ProjectKind::Unwritable))
        QCOMPARE(doubles_->messages.Texts().size(), 2); // the question and the write error
}

// The editor window is opened first so that the later check can show every child window is closed
// when another project is opened.
void TestMainFormFiles::openThroughTheDialog()
{
    CopyExample(Path("Pile1.ks6d"));
    form_->Tables().D->ShowEditor();
    doubles_->files.QueueChoice(Path("Pile1.ks6d"));
    form_->Actions().FileOpen->trigger();
    QCOMPARE(doubles_->files.Requests().size(), size_t(1));
    const FileDialogRequest& request = doubles_->files.Requests()[0];
    QCOMPARE(int(request.kind), int(FileDialogRequest::Kind::Open));
    QCOMPARE(request.title, QString("Open"));
    QCOMPARE(request.defaultSuffix, QString("ks6d"));
    QCOMPARE(request.filters.size(), size_t(3));
    QCOMPARE(request.filters[0].text, QString("KESTRO 2014(*.ks6d)"));
    QCOMPARE(request.filters[1].text, QString("KESTRO Plus 5(*.ksd)"));
    QCOMPARE(request.filters[2].text, QString("All Files(*.*)"));
    QCOMPARE(form_->Project().Data().Title, kExampleTitle);
    QCOMPARE(form_->windowTitle(), QString("KESTRO 2014.6.8 - Pile1"));
    // Opening makes the project's folder current; both sides are compared in canonical form, so a
    // symbolic link in the temporary path does not matter.
    QCOMPARE(QDir::currentPath(), QDir(dir_->path()).canonicalPath());
    QCOMPARE(form_->RecentFiles().At(0), Path("Pile1.ks6d"));
    QTRY_COMPARE(form_->MdiArea()->subWindowList().size(), 0); // every child closed first
    // The recent list is written to the settings at once, under the program's version group, with
    // keys counted from File1.
    QCOMPARE(OpenProgramSettings()->value("2014.6.8/File1").toString(), Path("Pile1.ks6d"));
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

// The .ksd file is read in the older layout: its title, its length of 58 and the need for Save As
// all show it.
void TestMainFormFiles::openOlderLayoutByFilter()
{
    WriteOlderProject(Path("old.ksd"));
    doubles_->files.QueueChoice(Path("old.ksd"), 2);
    form_->Actions().FileOpen->trigger();
    QCOMPARE(form_->Project().Data().Title, QString("Old pile"));
    QCOMPARE(double(form_->Project().Data().TotalLength), 58.0);
    QVERIFY(form_->Project().MustSaveAs());
    // The window title of an older-layout file keeps its ".ksd" suffix, while current files show
    // their name without ".ks6d".
    QCOMPARE(form_->windowTitle(), QString("KESTRO 2014.6.8 - Old.ksd"));
}

// With the question answered No and the Open dialog cancelled, the edited project is kept
// unchanged.
void TestMainFormFiles::openCancelledKeepsProject()
{
    Change();
    doubles_->messages.QueueAnswer(MessageAnswer::No);
    doubles_->files.QueueCancel();
    form_->Actions().FileOpen->trigger();
    QCOMPARE(form_->Project().Data().Title, QString("Edited"));
    QVERIFY(OpenProgramSettings()->childGroups().contains("2014.6.8")); // written also when cancelled
}

// The first Save of a new project becomes Save As, and the typed name "first" gets the default
// suffix. The ".cpt" file written beside it shows that one save writes both files.
void TestMainFormFiles::saveAndSaveAs()
{
    Change();
    doubles_->files.QueueChoice(Path("first")); // typed without a suffix
    form_->Actions().FileSave->trigger(); // a new project goes to Save As
    QCOMPARE(doubles_->files.Requests().size(), size_t(1));
    const FileDialogRequest& request = doubles_->files.Requests()[0];
    QCOMPARE(int(request.kind), int(FileDialogRequest::Kind::Save));
    QCOMPARE(request.title, QString("Save NewKESTRO As"));
    QCOMPARE(request.startPath, QString("NewKESTRO.ks6d"));
    QCOMPARE(request.defaultSuffix, QString("ks6d"));
    QCOMPARE(request.filters.size(), size_t(3));
    QVERIFY(ReadAll(Path("first.ks6d")).startsWith("Edited\r\n"));
    QVERIFY(QFileInfo::exists(Path("first.cpt")));
    QCOMPARE(form_->windowTitle(), QString("KESTRO 2014.6.8 - First"));
    QVERIFY(form_->SaveCompleted());
    QVERIFY(!form_->Project().Changed());

    form_->Project().Data().Title = "Again";
    form_->Project().SetChanged(true);
    // The request count staying at 1 shows that the named project was saved without a dialog.
    form_->Actions().BtnSave->trigger(); // named now: saved in place
    QCOMPARE(doubles_->files.Requests().size(), size_t(1));
    QVERIFY(ReadAll(Path("first.ks6d")).startsWith("Again\r\n"));

    doubles_->files.QueueChoice(Path("second.ks6d"));
    form_->Actions().FileSaveAs->trigger();
    // The Save As title uses the current project name, and the start path is the full path of the
    // current file.
    QCOMPARE(doubles_->files.Requests()[1].title, QString("Save First As"));
    QCOMPARE(doubles_->files.Requests()[1].startPath, Path("first.ks6d"));
    QVERIFY(ReadAll(Path("second.ks6d")).startsWith("Again\r\n"));
    QCOMPARE(form_->Project().Data().DataFileName, Path("second.ks6d"));
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

// Saving an older project asks for a name; the suggested one swaps ".ksd" for ".ks6d". Cancelling
// keeps the old file name and leaves SaveCompleted false.
void TestMainFormFiles::saveAsOfOlderProjectStartsWithNewName()
{
    MakeProject(ProjectKind::Older);
    doubles_->files.QueueCancel();
    form_->Actions().FileSave->trigger();
    QCOMPARE(doubles_->files.Requests().size(), size_t(1));
    QCOMPARE(doubles_->files.Requests()[0].startPath, Path("old.ks6d"));
    QCOMPARE(doubles_->files.Requests()[0].title, QString("Save Old.ksd As"));
    QVERIFY(!form_->SaveCompleted());
    QCOMPARE(form_->Project().Data().DataFileName, Path("old.ksd"));
}

// A chosen name with the older suffix is refused with one message that names the file, and nothing
// is written.
void TestMainFormFiles::saveAsRefusesOlderSuffix()
{
    doubles_->files.QueueChoice(Path("copy.ksd"));
    form_->Actions().FileSaveAs->trigger();
    QVERIFY(!QFileInfo::exists(Path("copy.ksd")));
    QVERIFY(!form_->SaveCompleted());
    QCOMPARE(doubles_->messages.Texts().size(), 1);
    QVERIFY(doubles_->messages.Texts()[0].contains("copy.ksd"));
}

// Traced through the rows, the title takes the name up to its first dot and capitalises its first
// letter ("pile.old.ks6d" gives "Pile", "jetty.KS6D" gives "Jetty"). A one-letter name stays as
// typed ("p").
void TestMainFormFiles::titleBar_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("second dot") << "pile.old.ks6d" << "KESTRO 2014.6.8 - Pile";
    QTest::newRow("plain")      << "Pile1.ks6d"    << "KESTRO 2014.6.8 - Pile1";
    QTest::newRow("one letter") << "p.ks6d"        << "KESTRO 2014.6.8 - p";
    QTest::newRow("upper")      << "jetty.KS6D"    << "KESTRO 2014.6.8 - Jetty";
    // clang-format on
}

void TestMainFormFiles::titleBar()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    CopyExample(Path(file));
    doubles_->files.QueueChoice(Path(file));
    form_->Actions().FileOpen->trigger();
    QCOMPARE(form_->windowTitle(), title);
}

void TestMainFormFiles::recentFiles()
{
    // Twelve copies: p1 to p11, plus P1, which differs from p1 only in case.
    for (int i = 1; i <= 11; ++i)
        CopyExample(Path(QString("p%1.ks6d").arg(i)));
    CopyExample(Path("P1.ks6d"));
    QVERIFY(form_->OpenProject(Path("p1.ks6d"), ProjectLayout::Current));
    QVERIFY(form_->OpenProject(Path("p1.ks6d"), ProjectLayout::Current)); // the same file twice
    // Opening the same path twice keeps a single entry.
    QCOMPARE(form_->RecentFiles().Count(), 1);
    QVERIFY(form_->OpenProject(Path("P1.ks6d"), ProjectLayout::Current)); // another file: case counts
    QCOMPARE(form_->RecentFiles().Count(), 2);
    for (int i = 2; i <= 11; ++i)
        QVERIFY(form_->OpenProject(Path(QString("p%1.ks6d").arg(i)), ProjectLayout::Current));
    // Eleven distinct files after P1: the oldest ones fell off.
    QCOMPARE(form_->RecentFiles().Count(), 10);
    // The list holds 10 entries, newest first, so p1 and P1, opened before p2 to p11, were pushed
    // off the end.
    QCOMPARE(form_->RecentFiles().At(0), Path("p11.ks6d"));
    QCOMPARE(form_->RecentFiles().At(9), Path("p2.ks6d"));
    auto store = OpenProgramSettings();
    // The last entry, at index 9, is stored under File10 because the keys count from 1.
    QCOMPARE(store->value("2014.6.8/File10").toString(), Path("p2.ks6d"));

    // Choosing an entry opens it and moves it to the head.
    form_->Project().Data().Title = "Changed";
    form_->Actions().FileRecent[4]->trigger(); // "5 p7.ks6d"; not changed: no question
    // The new title shows p7 was opened with no question asked. Setting Title alone left the
    // changed flag false.
    QCOMPARE(form_->Project().Data().Title, kExampleTitle);
    QCOMPARE(form_->RecentFiles().At(0), Path("p7.ks6d"));
    QCOMPARE(form_->RecentFiles().At(1), Path("p11.ks6d"));
}

// Pile1 is opened last, so its folder Jobs becomes current.
void TestMainFormFiles::recentMenuShowsNamesInCurrentFolder()
{
    QDir(dir_->path()).mkdir("Jobs");
    CopyExample(Path("Jobs/Pile1.ks6d"));
    CopyExample(Path("Other.ks6d"));
    QVERIFY(form_->OpenProject(Path("Other.ks6d"), ProjectLayout::Current));
    QVERIFY(form_->OpenProject(Path("Jobs/Pile1.ks6d"), ProjectLayout::Current)); // Jobs is now current
    const TMainActions& a = form_->Actions();
    // Before the menu is shown the separator is still hidden, though two entries exist; entry
    // texts and visibility are refreshed only on aboutToShow.
    QVERIFY(!a.FileExitSeparator->isVisible());
    emit a.FileMenu->aboutToShow();
    // An entry in the current folder shows its bare name, while one elsewhere shows its full path;
    // unused entries stay hidden.
    QCOMPARE(a.FileRecent[0]->text(), QString("1 Pile1.ks6d"));
    QCOMPARE(a.FileRecent[1]->text(), "2 " + Path("Other.ks6d"));
    QVERIFY(a.FileRecent[1]->isVisible());
    QVERIFY(!a.FileRecent[2]->isVisible());
    QVERIFY(a.FileExitSeparator->isVisible());
    QCOMPARE(form_->windowTitle(), QString("KESTRO 2014.6.8 - Pile1"));
}

void TestMainFormFiles::recentEntryWhoseFileIsGone()
{
    CopyExample(Path("gone.ks6d"));
    WriteOlderProject(Path("kept.ksd"));
    QVERIFY(form_->OpenProject(Path("gone.ks6d"), ProjectLayout::Current));
    QVERIFY(form_->OpenProject(Path("kept.ksd"), ProjectLayout::Older));
    form_->Tables().D->ShowEditor();
    QVERIFY(QFile::remove(Path("gone.ks6d")));
    // Entry 1 is gone.ks6d, because kept.ksd was opened after it and so heads the list.
    form_->Actions().FileRecent[1]->trigger();
    QCOMPARE(doubles_->messages.Texts().size(), 1);
    QVERIFY2(doubles_->messages.Texts()[0].startsWith("Cannot open file \"" + Path("gone.ks6d") + "\""),
             qPrintable(doubles_->messages.Texts()[0]));
    QCOMPARE(form_->Project().Data().Title, QString("Old pile")); // the current project stays
    QCOMPARE(form_->Project().Data().DataFileName, Path("kept.ksd"));
    // A failed open happens before the child windows are closed, so the editor window opened above
    // survives.
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 1); // and its windows
}

void TestMainFormFiles::recentOlderFileReadInOlderLayout()
{
    WriteOlderProject(Path("old.ksd"));
    CopyExample(Path("new.ks6d"));
    QVERIFY(form_->OpenProject(Path("old.ksd"), ProjectLayout::Older));
    QVERIFY(form_->OpenProject(Path("new.ks6d"), ProjectLayout::Current));
    // Entry 1 is old.ksd. It is read in the older layout, which the title, the length and the
    // ".ks6d" name suggested by Save below all show.
    form_->Actions().FileRecent[1]->trigger();
    QVERIFY(doubles_->messages.Texts().isEmpty());
    QCOMPARE(form_->Project().Data().Title, QString("Old pile"));
    QCOMPARE(double(form_->Project().Data().TotalLength), 58.0);
    doubles_->files.QueueCancel();
    form_->Actions().FileSave->trigger(); // asks for a new name ending in ".ks6d"
    QCOMPARE(doubles_->files.Requests().back().startPath, Path("old.ks6d"));
}

// "Pile1" and "./Pile1" both find Pile1.ks6d, so the default suffix is added to a bare name. A
// name that does not exist gives one message naming "Missing.ks6d" and leaves the new project.
void TestMainFormFiles::startUp_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<int>("messages");
    // clang-format off
    QTest::newRow("bare name")   << "Pile1"      << kExampleTitle << "KESTRO 2014.6.8 - Pile1"     << 0;
    QTest::newRow("dot slash")   << "./Pile1"    << kExampleTitle << "KESTRO 2014.6.8 - Pile1"     << 0;
    QTest::newRow("full name")   << "Pile1.ks6d" << kExampleTitle << "KESTRO 2014.6.8 - Pile1"     << 0;
    QTest::newRow("older file")  << "old.ksd"    << "Old pile"    << "KESTRO 2014.6.8 - Old.ksd"   << 0;
    QTest::newRow("none")        << ""           << "New Pile"    << "KESTRO 2014.6.8 - NewKESTRO" << 0;
    QTest::newRow("missing")     << "Missing"    << "New Pile"    << "KESTRO 2014.6.8 - NewKESTRO" << 1;
    // clang-format on
}

void TestMainFormFiles::startUp()
{
    QFETCH(QString, argument);
    QFETCH(QString, title);
    QFETCH(QString, windowTitle);
    QFETCH(int, messages);
    CopyExample(Path("Pile1.ks6d"));
    WriteOlderProject(Path("old.ksd"));
    // The arguments are relative, so the temporary folder is made current for StartUp to find
    // them.
    QDir::setCurrent(dir_->path());
    TMainForm form;
    // A form just built has no project name in its title; only StartUp adds one.
    QCOMPARE(form.windowTitle(), QString("KESTRO 2014.6.8"));
    form.StartUp(argument);
    QCOMPARE(form.Project().Data().Title, title);
    QCOMPARE(form.windowTitle(), windowTitle);
    // This second form's messages land in the scene's recorders, so the count covers what StartUp
    // reported.
    QCOMPARE(doubles_->messages.Texts().size(), messages);
    if (messages)
        QVERIFY(doubles_->messages.Texts()[0].contains(Path("Missing.ks6d")));
}

void TestMainFormFiles::droppedFile()
{
    CopyExample(Path("Dropped.ks6d"));
    QMimeData mime;
    // Two URLs are dropped and the second file does not exist; the checks below show the project
    // becomes Dropped with no test on the second.
    mime.setUrls({QUrl::fromLocalFile(Path("Dropped.ks6d")), QUrl::fromLocalFile(Path("second.ks6d"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_, &drop);
    QVERIFY(drop.isAccepted());
    // QTRY waits, since the project may be opened after the drop event has returned.
    QTRY_COMPARE(form_->Project().Data().Title, kExampleTitle);
    QCOMPARE(form_->windowTitle(), QString("KESTRO 2014.6.8 - Dropped"));
    QCOMPARE(QDir::currentPath(), QDir(dir_->path()).canonicalPath());
    QCOMPARE(form_->RecentFiles().At(0), Path("Dropped.ks6d"));

    QMimeData web;
    web.setUrls({QUrl("https://example.org/pile.ks6d")});
    QDragEnterEvent webEnter(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    // Events are made in the accepted state, so the flag is cleared first; otherwise the check
    // below would pass whatever the form did.
    webEnter.setAccepted(false);
    QApplication::sendEvent(form_, &webEnter);
    QVERIFY(!webEnter.isAccepted());
}

void TestMainFormFiles::droppedFileAfterTheQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");
    // clang-format off
    QTest::newRow("no")     << "No"     << true;
    QTest::newRow("cancel") << "Cancel" << false;
    // clang-format on
}

// After a drop on a changed project, the question comes first. No opens the dropped file, and
// Cancel keeps the edited project.
void TestMainFormFiles::droppedFileAfterTheQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    CopyExample(Path("Dropped.ks6d"));
    Change();
    doubles_->messages.QueueAnswer(AnswerOf(answer));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Path("Dropped.ks6d"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_, &drop);
    QTRY_COMPARE(doubles_->messages.Texts(), QStringList {kSaveChangesQuestion});
    QTRY_COMPARE(form_->Project().Data().Title, opened ? kExampleTitle : QString("Edited"));
}

void TestMainFormFiles::exit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("closed");
    const int named = int(ProjectKind::Named), fresh = int(ProjectKind::New);
    // clang-format off
    QTest::newRow("yes, saved")             << named << "Yes"    << ""       << true;
    QTest::newRow("no")                     << named << "No"     << ""       << true;
    QTest::newRow("cancel")                 << named << "Cancel" << ""       << false;
    QTest::newRow("yes, save as cancelled") << fresh << "Yes"    << "cancel" << false;
    QTest::newRow("yes, name chosen")       << fresh << "Yes"    << "out"    << true;
    // clang-format on
}

void TestMainFormFiles::exit()
{
    QFETCH(int, kind);
    QFETCH(QString, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closed);
    MakeProject(ProjectKind(kind));
    // The window is shown and exposed so that isVisible can tell whether Exit closed it.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    Change();
    form_->SetTextEditor("/usr/bin/my-editor");
    doubles_->messages.QueueAnswer(AnswerOf(answer));
    if (saveAs == "cancel")
        doubles_->files.QueueCancel();
    else if (!saveAs.isEmpty())
        doubles_->files.QueueChoice(Path(saveAs));
    form_->Actions().FileExit->trigger();
    QCOMPARE(form_->isVisible(), !closed);
    QCOMPARE(doubles_->messages.Texts().value(0), kSaveChangesQuestion);
    // Closing writes the settings.
    QCOMPARE(OpenProgramSettings()->value("2014.6.8/Word Processor").toString(),
             closed ? QString("/usr/bin/my-editor") : QString());
}

void TestMainFormFiles::settingsReadAtStart()
{
    // The settings are written before the form is built, so the values checked are those its
    // constructor read.
    TProgramSettings settings;
    settings.TextEditor = "/usr/bin/vi";
    settings.RecentFiles.Add("/jobs/a.ks6d");
    WriteProgramSettings(*OpenProgramSettings(), settings);
    TMainForm form;
    QCOMPARE(form.TextEditor(), QString("/usr/bin/vi"));
    QCOMPARE(form.RecentFiles().At(0), QString("/jobs/a.ks6d"));
}

void TestMainFormFiles::unreadableSettingsClearEditorAndRecentFiles()
{
    const QString file = OpenProgramSettings()->fileName();
    // The group header lacks its closing bracket. The form then reads neither the editor nor any
    // recent file, though both keys are present.
    WriteAll(file, "[2014.6.8\nWord%20Processor=/usr/bin/vi\nFile1=/jobs/a.ks6d\n");
    TMainForm form;
    QCOMPARE(form.TextEditor(), QString());
    QCOMPARE(form.RecentFiles().Count(), 0);
    // The bad settings file is removed so it does not stay behind for later tests.
    QFile::remove(file);
}

void TestMainFormFiles::columnVisibilityFollowsTheProject()
{
    CopyExample(Path("user.ks6d"));
    QVERIFY(form_->OpenProject(Path("user.ks6d"), ProjectLayout::Current));
    // The changed flag is cleared after the edit, yet FileSave stays enabled and writes the new
    // method; the reopen below reads it back.
    form_->Project().Data().LoadTransferMethod = kUserSpecified;
    form_->Project().SetChanged(false);
    QVERIFY(form_->Actions().FileSave->isEnabled());
    form_->Actions().FileSave->trigger();
    QVERIFY(form_->OpenProject(Path("user.ks6d"), ProjectLayout::Current));
    TGridTable& sand = *form_->Tables().tblDataSand;
    QVERIFY(sand.Columns(kUserSkinFrictionColumn).Visible);
    // The user skin friction column is visible both in the sand table and in the layer table
    // nested in D's first row, but not in the silt table.
    QVERIFY(form_->Tables().D->Cell(kLayerDataColumn, 0).AsTable()->Columns(kUserSkinFrictionColumn).Visible);
    QVERIFY(!form_->Tables().tblDataSilt->Columns(kUserSkinFrictionColumn).Visible);
    // A new project hides the column again, while the qc column stays visible.
    form_->Actions().FileNew->trigger();
    QVERIFY(!sand.Columns(kUserSkinFrictionColumn).Visible);
    QVERIFY(sand.Columns(5).Visible); // qc
}

QTEST_MAIN(TestMainFormFiles)
#include "tst_mainform_files.moc"
