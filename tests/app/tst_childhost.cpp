// The main window's child-window host with a small input dialog: loading on
// entry, storing on a switch and before a command, refusing with one message
// while an entry is invalid, and nothing reloaded after another top-level
// window took the focus.

#include "mainform_test_support.h"

#include "TableForm.h"

#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTableWidget>

using namespace kestro;
using namespace kestro::testing;

namespace {

// The exact text of the invalid-entry message, with \r as its line break.
const QString kInvalid = QStringLiteral("Entry could not be evaluated:\rinvalid character(s) in expression");

// The open cell editor of a grid (closed ones wait for their deletion).
QLineEdit* CellEditor(QTableWidget* grid)
{
    for (QLineEdit* edit : grid->findChildren<QLineEdit*>("CellEditor"))
        if (edit->isVisible())
            return edit;
    return nullptr;
}

// A presenter that, like a message box, takes the focus to a window of its
// own while the message is shown.
class FocusTakingPresenter final : public MessagePresenter {
public:
    // Installs itself as the message presenter and keeps the one it replaced; the destructor puts
    // that one back, so the replacement lasts only as long as this object.
    FocusTakingPresenter() : previous_(SetMessagePresenter(this)) { thief_.resize(120, 60); }
    ~FocusTakingPresenter() override { SetMessagePresenter(previous_); }
    MessageAnswer Present(MessageKind, const QString& text) override
    {
        texts << text;
        thief_.show();
        thief_.activateWindow();
        // Records whether the other window really became active, so a test can tell that the focus
        // left the main window.
        activated = QTest::qWaitForWindowActive(&thief_);
        thief_.hide();
        return MessageAnswer::Ok;
    }
    QStringList texts;
    bool activated = false;

private:
    QWidget thief_;
    MessagePresenter* previous_;
};

} // namespace

// Each test gets a fresh scene with two test dialogs registered under Title and PileMaterial, and
// the main window shown and active.
class TestChildHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void loadsOnEntryAndStoresOnSwitch();
    void createdOnFirstUseBroughtForwardAfterwards();
    void refusalShowsOneMessageAndComesBack();
    void twoInvalidChildrenDoNotPullEachOther();
    void commitBeforeCommand();
    void commandDoesNotActWhileChildRefuses_data();
    void commandDoesNotActWhileChildRefuses();
    void tableEditorCommitsOpenCellBeforeCommand();
    void noReloadAfterAnotherWindowTookTheFocus();
    void noReloadAfterMessageBoxTookTheFocus();
    void unitSwitchReloadsDialogAndTable();
    void closeStoresAndForgets();
    void closeRefusedWhileInvalid();
    void commitWhenAMenuOpens();
    void escapeClosesATableWindowWithItsFrame();

private:
    TTestDialog* Open(DialogKey key);
    void Type(TDataEdit* field, const QString& text);
    void Click(QWidget* widget);
    void Settle();

    std::unique_ptr<MainFormScene> scene_;
    Doubles* doubles_ = nullptr;
    TMainForm* form_ = nullptr;
};

void TestChildHost::init()
{
    scene_ = std::make_unique<MainFormScene>();
    doubles_ = &scene_->doubles;
    form_ = scene_->form.get();
    form_->Dialogs().Register(DialogKey::Title, TestDialogFactory(QStringLiteral("Dialog A")));
    form_->Dialogs().Register(DialogKey::PileMaterial, TestDialogFactory(QStringLiteral("Dialog B")));
    // The window must be shown and active, because switching, storing and refusing are driven by
    // focus and activation events.
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    // The test dialogs show TotalLength, so 50 is the value each of them loads.
    form_->Project().Data().TotalLength = 50;
}

void TestChildHost::cleanup() { scene_.reset(); }

TTestDialog* TestChildHost::Open(DialogKey key)
{
    // dynamic_cast gives null if the key opens something other than a test dialog, or nothing.
    auto* dialog = dynamic_cast<TTestDialog*>(form_->ShowDialog(key));
    return dialog;
}

void TestChildHost::Type(TDataEdit* field, const QString& text)
{
    // Focus is set the way a click would set it; QTRY waits because it may arrive only after
    // events run, and selectAll makes the keys replace the old text.
    field->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, text);
}

void TestChildHost::Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Lets queued returns of the focus run (no time passes: only posted events).
void TestChildHost::Settle()
{
    // Ten rounds, because each round can post further events; deferred deletions are sent
    // explicitly, since processEvents alone does not run them at this loop level.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestChildHost::loadsOnEntryAndStoresOnSwitch()
{
    TTestDialog* a = Open(DialogKey::Title);
    QCOMPARE(a->loads, 1);
    QCOMPARE(a->field->text(), QString("50"));
    TTestDialog* b = Open(DialogKey::PileMaterial);
    QCOMPARE(b->loads, 1);

    // Opening B took the focus from A, and that switch stored A once.
    QCOMPARE(a->stores, 1); // A was left for B
    Click(a->field); // entering A: B stores, A loads
    // Activation follows the click through events, so QTRY waits for it.
    QTRY_COMPARE(form_->Host().ActiveChild(), a);
    QCOMPARE(b->stores, 1);
    QCOMPARE(a->loads, 2);
    Type(a->field, "60");
    Click(b->field); // the switch stores what A shows
    QTRY_COMPARE(form_->Host().ActiveChild(), b);
    QCOMPARE(a->stores, 2);
    QCOMPARE(double(form_->Project().Data().TotalLength), 60.0);
    QCOMPARE(b->loads, 2);
    QCOMPARE(b->field->text(), QString("60"));
    // A store that changes a value marks the project changed.
    QCOMPARE(form_->Project().Changed(), true);
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

void TestChildHost::createdOnFirstUseBroughtForwardAfterwards()
{
    TTestDialog* a = Open(DialogKey::Title);
    Open(DialogKey::PileMaterial);
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 2);
    // Opening a key that is already open returns the same dialog and adds no subwindow.
    QCOMPARE(Open(DialogKey::Title), a);
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 2);
    QTRY_COMPARE(form_->MdiArea()->activeSubWindow(), SubWindowOf(a));
    QCOMPARE(form_->Dialog(DialogKey::Title), a);
    // A key without a factory opens nothing (the program registers every
    // key, so the registry is emptied first).
    form_->Dialogs() = TDialogRegistry();
    QCOMPARE(form_->ShowDialog(DialogKey::CptData), nullptr);
}

void TestChildHost::refusalShowsOneMessageAndComesBack()
{
    TTestDialog* a = Open(DialogKey::Title);
    TTestDialog* b = Open(DialogKey::PileMaterial);
    Click(a->field);
    QTRY_COMPARE(form_->Host().ActiveChild(), a);
    // The counts are taken before the refused switch, to show that nothing was stored or loaded
    // afterwards.
    const int bLoads = b->loads;
    const int aStores = a->stores;
    Type(a->field, "abc");
    Click(b->field);
    // The refused switch brings A's subwindow back to the front and gives its field the focus
    // again.
    QTRY_COMPARE(form_->MdiArea()->activeSubWindow(), SubWindowOf(a));
    QTRY_VERIFY(a->field->hasFocus());
    Settle();
    // Only one message, although the focus went back and forth.
    QCOMPARE(doubles_->messages.Texts(), QStringList {kInvalid});
    QCOMPARE(a->field->text(), QString("abc"));
    QCOMPARE(a->stores, aStores);
    QCOMPARE(b->loads, bLoads); // B was not entered
    QCOMPARE(form_->Host().ActiveChild(), a);
    // The invalid entry was never stored, so the project keeps 50.
    QCOMPARE(double(form_->Project().Data().TotalLength), 50.0);
}

void TestChildHost::twoInvalidChildrenDoNotPullEachOther()
{
    TTestDialog* a = Open(DialogKey::Title);
    TTestDialog* b = Open(DialogKey::PileMaterial);
    Click(b->field);
    Click(a->field);
    QTRY_COMPARE(form_->Host().ActiveChild(), a);
    // setText sends no key events, so B's entry is never checked while it is typed.
    b->field->setText("xyz"); // B's active field holds an entry never checked
    Type(a->field, "abc");
    Click(b->field); // B's field has the focus for a moment
    QTRY_VERIFY(a->field->hasFocus());
    // Repeated rounds check that the focus settles in A and does not bounce between the two
    // dialogs.
    for (int i = 0; i < 5; ++i) {
        Settle();
        QVERIFY(a->field->hasFocus());
        QCOMPARE(form_->MdiArea()->activeSubWindow(), SubWindowOf(a));
    }
    QCOMPARE(doubles_->messages.Texts(), QStringList {kInvalid}); // A's, once; B's entry is not checked
    QCOMPARE(b->field->text(), QString("xyz"));
}

void TestChildHost::commitBeforeCommand()
{
    TTestDialog* a = Open(DialogKey::Title);
    Type(a->field, "75");
    const int loads = a->loads;
    // A command (About, which closes no window): the active child stores first.
    form_->Actions().HelpAbout->trigger();
    QCOMPARE(a->stores, 1);
    QCOMPARE(double(form_->Project().Data().TotalLength), 75.0);
    QCOMPARE(a->loads, loads); // and shows what it showed
    QCOMPARE(a->field->text(), QString("75"));
    QVERIFY(a->field->hasFocus());
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

void TestChildHost::commandDoesNotActWhileChildRefuses_data()
{
    // Each row names a QAction found by its object name.
    QTest::addColumn<QString>("command");
    // clang-format off
    QTest::newRow("units")  << "UnitsSI";
    QTest::newRow("save")   << "FileSave";
    QTest::newRow("new")    << "FileNew";
    QTest::newRow("button") << "BtnSave";
    // clang-format on
}

void TestChildHost::commandDoesNotActWhileChildRefuses()
{
    QFETCH(QString, command);
    TTestDialog* a = Open(DialogKey::Title);
    // Marked changed so that saving or starting a new project would have work to do; the checks
    // below show that none was done.
    form_->Project().SetChanged(true);
    Type(a->field, "abc");
    form_->findChild<QAction*>(command)->trigger();
    Settle();
    QCOMPARE(doubles_->messages.Texts(), QStringList {kInvalid});
    QVERIFY(doubles_->files.Requests().empty()); // no Save As dialog
    QCOMPARE(form_->Project().Data().UnitSystem, UnitSystem::English);
    QCOMPARE(form_->Dialog(DialogKey::Title), a); // not closed by New
    QCOMPARE(a->field->text(), QString("abc"));
    QTRY_VERIFY(a->field->hasFocus());
    QCOMPARE(a->stores, 0);
}

void TestChildHost::tableEditorCommitsOpenCellBeforeCommand()
{
    // Column 1 of the grid holds table column 0, as the checks below show.
    TGridTable& depths = *form_->Tables().TblTZDepth;
    depths.ShowEditor();
    auto* grid = form_->findChild<QTableWidget*>("Grid");
    QVERIFY(grid);
    QTRY_VERIFY(grid->isVisible());
    grid->setCurrentCell(0, 1);
    // "12*2" is evaluated when committed: the cell holds 24.
    grid->editItem(grid->item(0, 1));
    QLineEdit* cell = CellEditor(grid);
    QVERIFY(cell);
    cell->setText("12*2");
    form_->Actions().HelpAbout->trigger(); // a command that closes no window
    QCOMPARE(double(depths.Cell(0, 0).AsFloat()), 24.0);

    // A refused cell keeps the command from acting.
    grid->editItem(grid->item(0, 1));
    cell = CellEditor(grid);
    QVERIFY(cell);
    cell->setText("abc");
    form_->Actions().UnitsSI->trigger();
    // The refused cell raises one message, and the unit switch does not happen.
    QCOMPARE(doubles_->messages.Texts().size(), 1);
    QCOMPARE(form_->Project().Data().UnitSystem, UnitSystem::English);
    // The cell keeps the 24 committed earlier; "abc" never reached it.
    QCOMPARE(double(depths.Cell(0, 0).AsFloat()), 24.0);
}

void TestChildHost::noReloadAfterAnotherWindowTookTheFocus()
{
    TTestDialog* a = Open(DialogKey::Title);
    Type(a->field, "33");
    // Another top-level window takes the activation; when the main window gets it back, A must not
    // load again, which would replace the typed 33 with the stored 50.
    QWidget other;
    other.resize(120, 60);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    QTRY_VERIFY(a->field->hasFocus());
    Settle();
    // One load from opening and no store: the return of the focus neither stored nor reloaded.
    QCOMPARE(a->loads, 1);
    QCOMPARE(a->stores, 0);
    QCOMPARE(a->field->text(), QString("33"));
    QCOMPARE(form_->Host().ActiveChild(), a);
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

void TestChildHost::noReloadAfterMessageBoxTookTheFocus()
{
    TTestDialog* a = Open(DialogKey::Title);
    Type(a->field, "44");
    // The presenter stays installed until the end of the test, so the message below goes through
    // it.
    FocusTakingPresenter presenter;
    ShowInformation("Something else happened");
    QVERIFY(presenter.activated);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    Settle();
    QCOMPARE(a->loads, 1);
    QCOMPARE(a->stores, 0);
    QCOMPARE(a->field->text(), QString("44"));
}

void TestChildHost::unitSwitchReloadsDialogAndTable()
{
    TGridTable& depths = *form_->Tables().TblTZDepth;
    // 100 ft is set in the depth table before its editor opens.
    depths.Cell(0, 0).SetAsFloat(100);
    depths.ShowEditor();
    auto* grid = form_->findChild<QTableWidget*>("Grid");
    QVERIFY(grid);
    TTestDialog* a = Open(DialogKey::Title);
    Type(a->field, "100"); // typed in feet, not yet stored
    form_->Actions().UnitsSI->trigger();
    QCOMPARE(form_->Project().Data().UnitSystem, UnitSystem::SI);
    // 100 ft is 30.48 m (the factor 0.3048000000012192 leaves 1.2e-10 m).
    const auto metres = [](long double value) { return qAbs(double(value) - 30.48) < 1e-9; };
    QVERIFY(metres(form_->Project().Data().TotalLength));
    // The dialog's unstored 100 was stored first, then converted with the project and shown again.
    QVERIFY(metres(a->field->Number())); // the dialog shows the converted value
    QVERIFY(metres(depths.Cell(0, 0).AsFloat()));
    // The open grid shows the converted value as well.
    QVERIFY(grid->item(0, 1)->text().startsWith("30.48"));
    // Leaving the dialog for the table stores metres into the metric project.
    const int stores = a->stores;
    // Clicking the grid leaves the dialog, which stores; QTRY waits for the focus change.
    Click(grid);
    QTRY_VERIFY(a->stores > stores);
    // The stored value is still 30.48: the dialog's metres are not converted a second time.
    QVERIFY(metres(form_->Project().Data().TotalLength));
    QVERIFY(doubles_->messages.Texts().isEmpty());
}

void TestChildHost::closeStoresAndForgets()
{
    TTestDialog* a = Open(DialogKey::Title);
    Type(a->field, "81");
    // The QPointer turns null once the subwindow is deleted, which QTRY waits for below.
    QPointer<QMdiSubWindow> sub = SubWindowOf(a);
    sub->close();
    // Closing the frame stores 81 and the host forgets the "Dialog:Title" entry.
    QCOMPARE(double(form_->Project().Data().TotalLength), 81.0);
    QVERIFY(!form_->Host().IsOpen("Dialog:Title"));
    QTRY_VERIFY(sub.isNull());
    TTestDialog* again = Open(DialogKey::Title);
    // The reopened dialog is a new one: it loads once and shows the stored 81.
    QCOMPARE(again->loads, 1);
    QCOMPARE(again->field->text(), QString("81"));

    // A dialog's close button closes its frame too.
    QPointer<QMdiSubWindow> frame = SubWindowOf(again);
    again->RequestClose();
    QTRY_VERIFY(frame.isNull());
    QCOMPARE(form_->MdiArea()->subWindowList().size(), 0);
}

void TestChildHost::closeRefusedWhileInvalid()
{
    TTestDialog* a = Open(DialogKey::Title);
    Type(a->field, "abc");
    // The close is refused: one message, the dialog stays open and nothing is stored.
    SubWindowOf(a)->close();
    QCOMPARE(doubles_->messages.Texts().size(), 1);
    QVERIFY(form_->Host().IsOpen("Dialog:Title"));
    QCOMPARE(a->stores, 0);
    QTRY_VERIFY(a->field->hasFocus());
}

void TestChildHost::commitWhenAMenuOpens()
{
    TTestDialog* a = Open(DialogKey::Title);
    Type(a->field, "77");
    QMenu* menu = form_->Actions().GraphicsMenu;
    // Opening the menu commits at once: the value is stored before the popup call returns.
    menu->popup(form_->mapToGlobal(QPoint(10, 10)));
    QCOMPARE(double(form_->Project().Data().TotalLength), 77.0);
    QTRY_VERIFY(menu->isVisible());
    menu->hide();

    Type(a->field, "abc");
    menu->popup(form_->mapToGlobal(QPoint(10, 10)));
    QCOMPARE(doubles_->messages.Texts(), QStringList {kInvalid});
    QTRY_VERIFY(!menu->isVisible()); // the menu closes again; the entry keeps the focus
    QTRY_VERIFY(a->field->hasFocus());
    QCOMPARE(double(form_->Project().Data().TotalLength), 77.0);
}

void TestChildHost::escapeClosesATableWindowWithItsFrame()
{
    TGridTable& depths = *form_->Tables().TblTZDepth;
    depths.ShowEditor();
    auto* grid = form_->findChild<QTableWidget*>("Grid");
    QVERIFY(grid);
    QTRY_VERIFY(grid->isVisible());
    // Escape in the grid closes the table's editor and its subwindow with it.
    QTest::keyClick(grid, Qt::Key_Escape);
    QTRY_VERIFY(!depths.EditorOpen());
    QTRY_COMPARE(form_->MdiArea()->subWindowList().size(), 0);
}

QTEST_MAIN(TestChildHost)
#include "tst_childhost.moc"
