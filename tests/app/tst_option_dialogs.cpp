// The Control Options, Project Title, critical-depth and t-z print windows on
// screen (offscreen platform): values typed and clicked, their limits and
// messages, and what storing writes into the project and the settings.

#include "input_dialog_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QStandardPaths>

using namespace kestro;
using namespace kestro::testing;

// Qt Test runs each private slot as a test. It calls init before every test function, and before
// every row of a data-driven one, and calls cleanup after it. Each test or row therefore works on
// its own InputDialogScene.
class TestOptionDialogs : public QObject {
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths report test directories, so anything the settings test writes
    // under them stays away from the user's own locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // A new scene per test or row keeps project data, messages and queued file-dialog answers from
    // one case out of the next.
    void init() { scene_ = std::make_unique<InputDialogScene>(); }
    void cleanup() { scene_.reset(); }

    void incrementOfNoneShowsAndStoresOne_data();
    void incrementOfNoneShowsAndStoresOne();
    void printEvery_data();
    void printEvery();
    void textEditorBrowsedAndStoredAsSetting();
    void titleShownAndStored();
    void titleCutAtEightyCharacters();
    void titleLineBreaksStoredAsBlanks();
    void designerAndJobNumberMarkChanged_data();
    void designerAndJobNumberMarkChanged();
    void criticalDepthOptions();
    void tzPrintOption();

private:
    // Owned by the test object; cleanup destroys it, along with the windows it opened.
    std::unique_ptr<InputDialogScene> scene_;
};

// Columns: the increment stored before opening, the text typed (empty means nothing is typed), the
// text the field shows after Commit, and the value written. A stored 0 and typed 0 or -3 all end
// as 1, while 0.5 is kept as typed.
void TestOptionDialogs::incrementOfNoneShowsAndStoresOne_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("written");
    QTest::newRow("none stored") << 0.0 << ""
                                 << "1" << 1.0;
    QTest::newRow("0 typed") << 2.0 << "0"
                             << "1" << 1.0;
    QTest::newRow("-3 typed") << 2.0 << "-3"
                              << "1" << 1.0;
    QTest::newRow("0.5 typed") << 2.0 << "0.5"
                               << "0.5" << 0.5;
}

void TestOptionDialogs::incrementOfNoneShowsAndStoresOne()
{
    QFETCH(double, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, written);
    // Set before Open so the window loads this value when it is created.
    scene_->Data().IncrementLength = stored;
    QWidget* dialog = scene_->Open(DialogKey::ControlOptions);
    QCOMPARE(dialog->windowTitle(), QString("Control Options"));
    auto* increment = Control<TDataEdit>(dialog, "DataEdit3");
    QCOMPARE(Control<QLabel>(dialog, "DataEdit3Label")->text(),
             QString("Length of each computation &increment  (ft)"));
    // With nothing typed, this only checks that a stored 0 is already displayed as 1 before
    // Commit.
    if (typed.isEmpty())
        QCOMPARE(increment->text(), QString("1"));
    else
        Type(increment, typed);
    QVERIFY(scene_->Commit());
    // The increment type is converted to double so QCOMPARE compares exact doubles; 1.0 and 0.5
    // are exactly representable.
    QCOMPARE(double(scene_->Data().IncrementLength), written);
    QCOMPARE(increment->text(), shown);
    // Replacing a zero or negative increment with 1 raises no message, unlike the print-every
    // limits below.
    QVERIFY(scene_->Messages().Texts().isEmpty());
}

// The field keeps the typed decimal text when it is in range, but the integer stored is rounded
// half to even: 2.6 becomes 3 and 2.5 becomes 2. Out-of-range entries are clamped to 1 or 500, and
// the matching message is shown.
void TestOptionDialogs::printEvery_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("2.6") << "2.6"
                         << "2.6" << 3 << "";
    QTest::newRow("2.5 to even") << "2.5"
                                 << "2.5" << 2 << "";
    QTest::newRow("0") << "0"
                       << "1" << 1 << "Entry must be greater than or equal to 1";
    QTest::newRow("600") << "600"
                         << "500" << 500 << "Entry must be less than or equal to 500";
}

void TestOptionDialogs::printEvery()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(QString, message);
    QWidget* dialog = scene_->Open(DialogKey::ControlOptions);
    auto* every = Control<TDataEdit>(dialog, "DataEdit2");
    QCOMPARE(Control<QLabel>(dialog, "DataEdit2Label")->text(), QString("&Print only every "));
    QCOMPARE(Control<QLabel>(dialog, "EveryUnitsLabel")->text(), QString("computation increment(s)"));
    // The shown text and the messages are checked before Commit, so the clamping and its message
    // happen when the entry is made, not when it is stored.
    Enter(every, typed);
    QCOMPARE(every->text(), shown);
    QCOMPARE(scene_->Messages().Texts(), message.isEmpty() ? QStringList() : QStringList {message});
    // Even a rejected and clamped entry counts as a change to the project.
    QVERIFY(scene_->Project().Changed());
    QVERIFY(scene_->Commit());
    // PrintEvery is an int, so the decimal text shown in the field never reaches the data.
    QCOMPARE(scene_->Data().PrintEvery, stored);
}

// Empty means the desktop's default application; Browse asks the file
// dialogs for any file, and the editor becomes the program's setting.
void TestOptionDialogs::textEditorBrowsedAndStoredAsSetting()
{
    QWidget* dialog = scene_->Open(DialogKey::ControlOptions);
    auto* editor = Control<QLineEdit>(dialog, "EdtWord");
    QCOMPARE(editor->text(), QString());
    // The choice is queued before the click because the scene's file dialogs answer from the queue
    // instead of showing a window.
    scene_->Files().QueueChoice(QStringLiteral("/usr/bin/kate"));
    Click(Control<QPushButton>(dialog, "BtnBrowse"));
    // Exactly one request proves the Browse button opened one file dialog, of the Browse kind,
    // with a single all-files filter.
    QCOMPARE(scene_->Files().Requests().size(), std::size_t(1));
    const FileDialogRequest& request = scene_->Files().Requests().front();
    QCOMPARE(request.kind, FileDialogRequest::Kind::Browse);
    QCOMPARE(request.filters.size(), std::size_t(1));
    QCOMPARE(request.filters.front().text, QString("All Files (*)"));
    QCOMPARE(request.filters.front().patterns, QString("*"));
    QCOMPARE(editor->text(), QString("/usr/bin/kate"));
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Form().TextEditor(), QString("/usr/bin/kate"));
    // A fresh TProgramSettings is read back from the settings store. This proves that Commit wrote
    // the editor through to storage, not only into the form.
    TProgramSettings stored;
    ReadProgramSettings(*OpenProgramSettings(), stored);
    QCOMPARE(stored.TextEditor, QString("/usr/bin/kate"));
    QVERIFY(!scene_->Project().Changed()); // a setting of the program, not of the project

    // Browse starts at the editor shown; a cancelled choice keeps it.
    scene_->Files().QueueCancel();
    // The second request is the last in the list, and its start path is the editor now shown in
    // the field.
    Click(Control<QPushButton>(dialog, "BtnBrowse"));
    QCOMPARE(scene_->Files().Requests().back().startPath, QString("/usr/bin/kate"));
    QCOMPARE(editor->text(), QString("/usr/bin/kate"));
    // Emptied: the desktop's default again.
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QVERIFY(scene_->Commit());
    // An empty editor is stored as an empty string, which is the desktop default described above.
    QCOMPARE(scene_->Form().TextEditor(), QString());
}

void TestOptionDialogs::titleShownAndStored()
{
    // Title and designer are set before Open so their fields show them. The job number is left
    // untouched to check that an empty one shows as empty.
    scene_->Data().Title = QStringLiteral("Pier 12");
    scene_->Data().Designer = QStringLiteral("A. Engineer");
    QWidget* dialog = scene_->Open(DialogKey::Title);
    QCOMPARE(dialog->windowTitle(), QString("Project Title"));
    QCOMPARE(Control<QLineEdit>(dialog, "TitleMemo")->text(), QString("Pier 12"));
    QCOMPARE(Control<QLineEdit>(dialog, "DataEdit1")->text(), QString("A. Engineer"));
    QCOMPARE(Control<QLineEdit>(dialog, "DataEdit2")->text(), QString()); // empty job number
    QCOMPARE(Control<QLabel>(dialog, "TitleMemoLabel")->text(),
             QString("Enter line of text for project description:"));
    QCOMPARE(Control<QLabel>(dialog, "DataEdit1Label")->text(), QString("Name of the Designer : "));
    QCOMPARE(Control<QLabel>(dialog, "DataEdit2Label")->text(), QString("Job Number : "));
    // Typing replaces the title and the job number; the designer is left as loaded.
    Type(Control<QLineEdit>(dialog, "TitleMemo"), "Pier 14 south");
    Type(Control<QLineEdit>(dialog, "DataEdit2"), "J-77");
    Click(Control<QPushButton>(dialog, "Button1")); // Close
    // QTRY polls the event loop until the form no longer holds the Title window, so the values
    // stored on close are checked only after it is gone.
    QTRY_VERIFY(!scene_->Form().Dialog(DialogKey::Title));
    // Closing with Button1 stores the fields without any call to Commit.
    QCOMPARE(scene_->Data().Title, QString("Pier 14 south"));
    QCOMPARE(scene_->Data().JobNumber, QString("J-77"));
    QVERIFY(scene_->Project().Changed());
}

void TestOptionDialogs::titleCutAtEightyCharacters()
{
    QWidget* dialog = scene_->Open(DialogKey::Title);
    auto* title = Control<QLineEdit>(dialog, "TitleMemo");
    // 85 characters are typed: 60 'a' followed by 25 'b'. An 80-character limit keeps the 60 'a'
    // and the first 20 'b'.
    const QString typed = QString(60, u'a') + QString(25, u'b');
    Type(title, typed);
    QTest::keyClick(title, Qt::Key_Return); // no new line
    // Once the field is full, the extra "c" is dropped as well, so the text still equals the first
    // 80 typed characters.
    QTest::keyClicks(title, "c");
    QCOMPARE(title->text(), typed.left(80));
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().Title, typed.left(80));
}

void TestOptionDialogs::titleLineBreaksStoredAsBlanks()
{
    QWidget* dialog = scene_->Open(DialogKey::Title);
    auto* title = Control<QLineEdit>(dialog, "TitleMemo");
    title->setFocus();
    title->selectAll();
    // The pasted text holds a CR LF pair and a tab. The checks below forbid all three characters
    // and pin only both ends of the title, so a line break may become one blank or two.
    QApplication::clipboard()->setText(QStringLiteral("Pier 12\r\nsouth\tside"));
    title->paste();
    QVERIFY(scene_->Commit());
    QVERIFY(!scene_->Data().Title.contains(u'\n'));
    QVERIFY(!scene_->Data().Title.contains(u'\r'));
    QVERIFY(!scene_->Data().Title.contains(u'\t'));
    QVERIFY(scene_->Data().Title.startsWith(QStringLiteral("Pier 12")));
    QVERIFY(scene_->Data().Title.endsWith(QStringLiteral("south side")));
}

// One row per field, to show that each of the two boxes marks the project changed on its own.
void TestOptionDialogs::designerAndJobNumberMarkChanged_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("designer") << "DataEdit1";
    QTest::newRow("job number") << "DataEdit2";
}

void TestOptionDialogs::designerAndJobNumberMarkChanged()
{
    QFETCH(QString, box);
    QWidget* dialog = scene_->Open(DialogKey::Title);
    // A first Commit with nothing typed must leave the project unchanged, so the later Changed can
    // only come from typing "X".
    QVERIFY(scene_->Commit());
    QVERIFY(!scene_->Project().Changed());
    Type(Control<QLineEdit>(dialog, qPrintable(box)), "X");
    QVERIFY(scene_->Commit());
    QVERIFY(scene_->Project().Changed());
}

void TestOptionDialogs::criticalDepthOptions()
{
    // The option is stored as a zero-based index: 2 selects RadioButton3, and below RadioButton1
    // stores 0 and RadioButton2 stores 1.
    scene_->Data().CriticalDepthOption = 2;
    scene_->Data().CriticalDepth = 18;
    QWidget* dialog = scene_->Open(DialogKey::CriticalDepth);
    QCOMPARE(dialog->windowTitle(), QString("Critical Depths Used by US Army Method"));
    QCOMPARE(Control<QRadioButton>(dialog, "RadioButton1")->text(),
             QString("Original Recommendations (10 to 20 Pile Diameter based on the Density)."));
    QCOMPARE(Control<QRadioButton>(dialog, "RadioButton2")->text(),
             QString("Critical Depth at the  Effective Stress Reaching 3500 psf or 185 kPa."));
    QCOMPARE(Control<QRadioButton>(dialog, "RadioButton3")->text(), QString("User-Specified Critical Depth"));
    auto* depth = Control<TDataEdit>(dialog, "DataEdit1");
    QVERIFY(Control<QRadioButton>(dialog, "RadioButton3")->isChecked());
    QVERIFY(depth->isVisible());
    QCOMPARE(depth->text(), QString("18"));
    QCOMPARE(Control<QLabel>(dialog, "DataEdit1Label")->text(), QString(" (ft)"));
    // The depth is typed while its field is visible; it is then hidden before Commit, to show that
    // hiding does not discard it.
    Type(depth, "21");
    // Option 1 hides the depth, which is stored all the same.
    Click(Control<QRadioButton>(dialog, "RadioButton1"));
    QVERIFY(!depth->isVisible());
    QVERIFY(!Control(dialog, "DataEdit1Label")->isVisible());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().CriticalDepthOption, 0);
    QCOMPARE(double(scene_->Data().CriticalDepth), 21.0);
    // Option 2 hides the depth field as option 1 does; only option 3 shows it again.
    Click(Control<QRadioButton>(dialog, "RadioButton2"));
    QVERIFY(!depth->isVisible());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().CriticalDepthOption, 1);
    Click(Control<QRadioButton>(dialog, "RadioButton3"));
    QVERIFY(depth->isVisible());
}

void TestOptionDialogs::tzPrintOption()
{
    // The t-z depth table is given two rows, with row 0 set to 10 and 40. This shows later that
    // unchecking printing leaves the table alone.
    TGridTable& depths = *scene_->Form().Tables().TblTZDepth;
    depths.SetRowCount(2);
    depths.Cell(0, 0).SetAsFloat(10);
    depths.Cell(0, 1).SetAsFloat(40);
    // A stored 1 means the print box opens checked, with its Edit button enabled.
    scene_->Data().PrintTZCurves = 1;
    QWidget* dialog = scene_->Open(DialogKey::TZPrint);
    QCOMPARE(dialog->windowTitle(), QString("Option of Printing t-z Curves"));
    auto* print = Control<QCheckBox>(dialog, "ChkPrint");
    auto* edit = Control<QPushButton>(dialog, "EditDepths");
    QCOMPARE(print->text(), QString("&Print Internally-Generated"));
    QVERIFY(print->isChecked());
    QVERIFY(edit->isEnabled());
    Click(edit);
    // The click on Edit opens the table's editor, which may happen only after events are
    // processed, hence the polling QTRY.
    QTRY_VERIFY(depths.EditorOpen());

    // The window is opened again after the table editor took over. The print and edit pointers
    // taken before are used below, so they must still refer to the reopened window's controls.
    dialog = scene_->Open(DialogKey::TZPrint);
    Click(print);
    // Unchecking printing disables Edit.
    QVERIFY(!edit->isEnabled());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().PrintTZCurves, 0);
    // The depth table keeps its rows and values when printing is turned off.
    QCOMPARE(depths.RowCount(), 2);
    QCOMPARE(double(depths.Cell(0, 1).AsFloat()), 40.0);
    Click(print);
    QVERIFY(edit->isEnabled());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().PrintTZCurves, 1);
}

// QTEST_MAIN supplies main() for this test class. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestOptionDialogs)
#include "tst_option_dialogs.moc"
