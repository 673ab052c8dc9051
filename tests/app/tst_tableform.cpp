// The editing window of a grid table on screen (offscreen platform): typing
// into cells, the refused entries and their messages, Enter, the row buttons
// and the controls over enumerated and sub-table cells.

#include "MessageLayer.h"
#include "ProjectTables.h"
#include "TableForm.h"
#include "TableFormSettings.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

using namespace kestro;

class TestTableForm : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so anything the code under test writes
    // through it stays out of the user's own directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls init before every test function and before every data row, so each row of
    // integerCell also gets fresh tables.
    void init()
    {
        // Each test starts as the program does: no tables, identifiers from 1.
        TableRegistry().Reset();
        TTableForm::Install(nullptr); // top-level windows
        // The tables built here are the ones cleanup expects to be gone from TableRegistry once
        // tables_ is reset.
        tables_ = BuildProjectTables();
    }
    void cleanup()
    {
        // The project tables are destroyed first, so the check below only passes if nothing else
        // kept a grid table alive.
        tables_.reset();
        QVERIFY2(TableRegistry().Tables().empty(), "a grid table outlived the test");
    }

    void integerCell_data();
    void integerCell();
    void leavingARefusedCellReturnsToIt();
    void closeRefusedWhileCellInvalid();
    void enterMovesDown();
    void rowButtons();
    void soilTypeReplacesLayerData();
    void helpPictureAndFormParent();

private:
    // Opens the table's editor and waits until it is the active window, because key clicks go to
    // the focused widget. Returns nullptr if the editor is not a TTableForm or never becomes
    // active, and the tests turn that into a QVERIFY failure.
    TTableForm* Show(TGridTable& table);
    // Opens the in-place editor of one grid cell and selects its text, so typed keys replace the
    // shown value instead of adding to it. Returns nullptr if no widget named CellEditor appears.
    QLineEdit* EditCell(TTableForm* form, int row, int column);

    std::unique_ptr<ProjectTables> tables_;
};

TTableForm* TestTableForm::Show(TGridTable& table)
{
    table.ShowEditor();
    // Editor() gives a base type, and the cast yields nullptr for any other kind of editor.
    auto* form = dynamic_cast<TTableForm*>(table.Editor());
    if (form) {
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return nullptr;
    }
    return form;
}

QLineEdit* TestTableForm::EditCell(TTableForm* form, int row, int column)
{
    auto* grid = form->findChild<QTableWidget*>("Grid");
    grid->setFocus();
    // The cell is made current before editing, so Enter and the refusal checks start from this row
    // and column.
    grid->setCurrentCell(row, column);
    grid->editItem(grid->item(row, column));
    auto* editor = grid->findChild<QLineEdit*>("CellEditor");
    if (editor) {
        // Without selectAll, typing "42" over the shown "0" would leave both texts in the editor.
        // The refused rows also rely on this when they compare the editor text with exactly what
        // was typed.
        editor->selectAll();
        editor->setFocus();
    }
    return editor;
}

void TestTableForm::integerCell_data()
{
    // Each row gives the typed text, the single message expected (empty when the entry is
    // accepted) and the value the table must then hold. Refused rows expect the 0 that was already
    // there.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stored");
    // Blow counts of a sand layer: an integer from 0 to 100.
    QTest::newRow("in range")     << "42"    << ""                                 << 42;
    // The text is evaluated as an expression before the range check, so 6*7 is stored as 42.
    QTest::newRow("expression")   << "6*7"   << ""                                 << 42;
    QTest::newRow("above range")  << "150"   << "Entry must be between 0 and 100." << 0;
    QTest::newRow("below range")  << "-1"    << "Entry must be between 0 and 100." << 0;
    QTest::newRow("fraction")     << "2.5"   << "Entry must be an integer."        << 0;
    // Messages use "\r" to separate the headline from the evaluator's reason.
    QTest::newRow("not a number") << "x"     << "Entry could not be evaluated:\rinvalid character(s) in expression" << 0;
}

void TestTableForm::integerCell()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, stored);
    // Collects the messages shown while it exists; the test reads them back through Records and
    // Texts.
    MessageRecorder messages;
    TGridTable& sand = *tables_->tblDataSand;
    TTableForm* form = Show(sand);
    QVERIFY(form);
    // The grid is offset by one column from the table, and Cell takes the column first. Grid row
    // 0, column 3 is therefore sand.Cell(2, 0).
    QLineEdit* editor = EditCell(form, 0, 3); // grid column 3: blow counts
    QVERIFY(editor);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The stored value is checked in both outcomes. A refused entry must leave the table
    // untouched.
    QCOMPARE(sand.Cell(2, 0).AsInteger(), stored);
    auto* grid = form->findChild<QTableWidget*>("Grid");
    if (message.isEmpty()) {
        QVERIFY(messages.Records().empty());
        // The grid text is redrawn from the stored value, so "6*7" shows as "42".
        QCOMPARE(grid->item(0, 3)->text(), QString::number(stored));
        QCOMPARE(grid->currentRow(), 1); // Enter moved down
        return;
    }
    QCOMPARE(messages.Texts(), QStringList{message});
    // The cell keeps the focus and the text as typed.
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), typed);
    QCOMPARE(grid->currentRow(), 0);
    QCOMPARE(grid->item(0, 3)->text(), QString("0"));
    form->CloseWindow();
}

void TestTableForm::leavingARefusedCellReturnsToIt()
{
    MessageRecorder messages;
    TGridTable& sand = *tables_->tblDataSand;
    TTableForm* form = Show(sand);
    QVERIFY(form);
    QLineEdit* editor = EditCell(form, 0, 3);
    QVERIFY(editor);
    QTest::keyClicks(editor, "150");
    auto* grid = form->findChild<QTableWidget*>("Grid");
    // Moving the current cell while the editor holds "150" tries to store it. The refusal raises
    // the message and sends the focus back to row 0, column 3.
    grid->setCurrentCell(1, 1); // the user clicks another cell
    QCOMPARE(messages.Texts(), QStringList{"Entry must be between 0 and 100."});
    // QTRY_ polls with the event loop running, because the return to the refused cell is not
    // finished when setCurrentCell returns.
    QTRY_COMPARE(grid->currentRow(), 0);
    QTRY_COMPARE(grid->currentColumn(), 3);
    QLineEdit* reopened = nullptr;
    QTRY_VERIFY((reopened = grid->findChild<QLineEdit*>("CellEditor")) && reopened->isVisible());
    QCOMPARE(reopened->text(), QString("150"));
    QCOMPARE(sand.Cell(2, 0).AsInteger(), 0);
    // setText skips key events. CommitPending then checks and stores the open editor's text, and
    // returns true here because 12 lies in 0..100.
    reopened->setText("12");
    QVERIFY(form->CommitPending());
    QCOMPARE(sand.Cell(2, 0).AsInteger(), 12);
    form->CloseWindow();
}

void TestTableForm::closeRefusedWhileCellInvalid()
{
    MessageRecorder messages;
    TGridTable& sand = *tables_->tblDataSand;
    TTableForm* form = Show(sand);
    QVERIFY(form);
    // Grid row 1, column 1 is table Cell(0, 1). That column has no 0..100 limit, which is why 115
    // is accepted further down.
    QLineEdit* editor = EditCell(form, 1, 1);
    QVERIFY(editor);
    QTest::keyClicks(editor, "1/0");
    // close() is refused while the open cell holds text that cannot be evaluated, and the editor
    // stays open.
    QVERIFY(!form->close());
    QCOMPARE(messages.Texts(), QStringList{"Entry could not be evaluated:\rdivision by zero"});
    QVERIFY(sand.EditorOpen());
    editor->setText("110+5");
    // With a valid expression, close stores 110+5 = 115 first and then closes.
    QVERIFY(form->close());
    QCOMPARE(double(sand.Cell(0, 1).AsFloat()), 115.0);
    // EditorOpen turns false only after the close has been processed, hence the polling.
    QTRY_VERIFY(!sand.EditorOpen());
}

void TestTableForm::enterMovesDown()
{
    TGridTable& depths = *tables_->TblTZDepth;
    // Two rows, so Enter from row 0 has a row to move to and Enter from row 1 wraps back.
    depths.SetRowCount(2);
    TTableForm* form = Show(depths);
    QVERIFY(form);
    QLineEdit* editor = EditCell(form, 0, 1);
    QVERIFY(editor);
    QTest::keyClicks(editor, "2*10");
    QTest::keyClick(editor, Qt::Key_Return);
    auto* grid = form->findChild<QTableWidget*>("Grid");
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->item(0, 1)->text(), QString("20"));
    QTest::keyClick(grid, Qt::Key_Return); // from the last row back to the first of the only column
    QCOMPARE(grid->currentRow(), 0);
    // Grid column 1 is table column 0, and "2*10" was stored as the number 20.
    QCOMPARE(double(depths.Cell(0, 0).AsFloat()), 20.0);
    form->CloseWindow();
}

void TestTableForm::rowButtons()
{
    TTableForm* sandForm = Show(*tables_->tblDataSand);
    QVERIFY(sandForm);
    for (const char* name : {"BtnAdd", "BtnIns", "BtnDel"})
        QVERIFY(sandForm->findChild<QPushButton*>(name)->isHidden()); // MinRows = MaxRows
    QVERIFY(sandForm->findChild<QLabel*>("lblComments")->isHidden());
    sandForm->CloseWindow();

    TGridTable& depths = *tables_->TblTZDepth;
    TTableForm* form = Show(depths);
    QVERIFY(form);
    auto* add = form->findChild<QPushButton*>("BtnAdd");
    auto* ins = form->findChild<QPushButton*>("BtnIns");
    auto* del = form->findChild<QPushButton*>("BtnDel");
    // The depth table starts with one row. There Delete is off while Add and Insert are on, and
    // after one Add the count is 2 and Delete turns on.
    QVERIFY(add->isEnabled() && ins->isEnabled() && !del->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(depths.RowCount(), 2);
    QVERIFY(depths.Changed());
    QVERIFY(del->isEnabled());
    auto* grid = form->findChild<QTableWidget*>("Grid");
    QCOMPARE(grid->rowCount(), 2);
    // SetRowCount changes the table behind the open form. RefreshEditor makes the form pick up the
    // 99 rows, so the next Add reaches 100, where Add and Insert switch off.
    depths.SetRowCount(99);
    depths.RefreshEditor();
    QTest::mouseClick(add, Qt::LeftButton); // the hundredth depth fills the table
    QCOMPARE(depths.RowCount(), 100);
    QVERIFY(!add->isEnabled() && !ins->isEnabled());
    grid->setCurrentCell(5, 1);
    // Delete acts with a current row set. Going from 100 to 99 rows turns Add back on.
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(depths.RowCount(), 99);
    QVERIFY(add->isEnabled());
    form->CloseWindow();
}

void TestTableForm::soilTypeReplacesLayerData()
{
    TGridTable& d = *tables_->D;
    TTableForm* form = Show(d);
    QVERIFY(form);
    // The controls placed over enumerated and sub-table cells are found by their object names.
    auto* combo = form->findChild<QComboBox*>("Combo_0_1");
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QString("sand"));
    QCOMPARE(form->findChild<QPushButton*>("Button_0_3")->text(), QString("1: Sand Layer Data"));
    combo->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which QComboBox emits only for user choices,
    // so the test emits it to act as the user.
    emit combo->activated(1);
    // Choosing combo index 1 stores the value 2 in table column 0 of row 0.
    QCOMPARE(d.Cell(0, 0).AsInteger(), 2);
    // The sub-table button's caption changes only after the event loop runs, hence QTRY_COMPARE.
    QTRY_COMPARE(form->findChild<QPushButton*>("Button_0_3")->text(), QString("1: Clay Layer Data"));
    form->CloseWindow();
}

void TestTableForm::helpPictureAndFormParent()
{
    TGridTable& areas = *tables_->Sectionaldata;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // Both settings are made before ShowEditor, because the form reads them when it is created.
    SetHelpPicture(areas, picture);
    QWidget panel;
    panel.resize(600, 400);
    SetFormParent(areas, &panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    areas.ShowEditor();
    auto* form = dynamic_cast<TTableForm*>(areas.Editor());
    QVERIFY(form);
    // With a form parent set, the editor becomes a child widget placed at the panel's origin
    // instead of a window of its own.
    QCOMPARE(form->parentWidget(), &panel); // embedded, not a window of its own
    QVERIFY(!form->isWindow());
    QCOMPARE(form->pos(), QPoint(0, 0));
    auto* help = form->findChild<QLabel*>("imgHelp");
    QVERIFY(help->isVisible());
    // The help label shows the picture at its own 40 by 30 size.
    QCOMPARE(help->pixmap().size(), picture.size());
    form->CloseWindow();
    QTRY_VERIFY(!areas.EditorOpen());

    // A layer's sub-table is cloned without the settings of its template.
    TGridTable& sand = *tables_->tblDataSand;
    SetHelpPicture(sand, picture);
    tables_->D->AddRowGroup();
    // Cell(2, 1) is column 2 of row 1, the sub-table column that grid column 3 shows as a button.
    // The sub-table inherits the sand table's caption.
    TGridTable* layer = tables_->D->Cell(2, 1).AsTable();
    QVERIFY(layer);
    QCOMPARE(layer->Caption, sand.Caption);
    QVERIFY(HelpPicture(*layer).isNull());
    QCOMPARE(FormParent(*layer), nullptr);
}

// QTEST_MAIN creates the QApplication that widget tests need. The moc include supplies the
// meta-object through which Qt Test finds the private slots.
QTEST_MAIN(TestTableForm)
#include "tst_tableform.moc"
