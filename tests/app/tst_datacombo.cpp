// TDataCombo on screen (offscreen platform): named values, the keys it lets
// through, its checks and its label.

#include "DataCmb.h"
#include "DialogProtocol.h"
#include "MessageLayer.h"

#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestro;

// Each test builds a fresh form holding the combo and a line edit that can take focus; cleanup
// deletes the form and both children.
class TestDataCombo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { delete form_; }

    void namedValue();
    void keysLetThrough_data();
    void keysLetThrough();
    void exitValidation_data();
    void exitValidation();
    void labelCaption();

private:
    QWidget* form_ = nullptr;
    TDataCombo* combo_ = nullptr;
    // Exists to take focus away from the combo, which runs the exit check in exitValidation.
    QLineEdit* other_ = nullptr;
};

void TestDataCombo::init()
{
    form_ = new QWidget;
    auto* layout = new QVBoxLayout(form_);
    combo_ = new TDataCombo(form_);
    combo_->setObjectName("Combo");
    other_ = new QLineEdit(form_);
    other_->setObjectName("Other");
    layout->addWidget(combo_);
    layout->addWidget(other_);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

// Items show names while Values holds a number per index; Number() returns index 1's 1.5, after
// which the edit text shows "1.5" instead of "Dense".
void TestDataCombo::namedValue()
{
    combo_->addItems({"Loose", "Dense"});
    combo_->Values() << "0.5" << "1.5";
    combo_->setCurrentIndex(1);
    QCOMPARE(combo_->currentText(), QString("Dense"));
    QCOMPARE(double(combo_->Number()), 1.5);
    QCOMPARE(combo_->currentText(), QString("1.5"));
}

// Only number characters pass: "a1+2*x" keeps 1 and 2, and the e of 1.5e-3 shows as E.
void TestDataCombo::keysLetThrough_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("number")   << "1.5e-3" << "1.5E-3";
    QTest::newRow("filtered") << "a1+2*x" << "12";
}

void TestDataCombo::keysLetThrough()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    combo_->setFocus();
    QTRY_VERIFY(combo_->hasFocus());
    combo_->setEditText("");
    QTest::keyClicks(combo_, keys);
    QCOMPARE(combo_->currentText(), text);
    // Backspace removes the last character, so the text loses exactly one.
    QTest::keyClick(combo_, Qt::Key_Backspace);
    QCOMPARE(combo_->currentText(), text.chopped(1));
}

void TestDataCombo::exitValidation_data()
{
    QTest::addColumn<bool>("integerOnly");
    QTest::addColumn<double>("minVal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // -1e300 as minimum lets any entry pass; in the minimum row the typed 0 is replaced by 1/3
    // shown to eight decimals, while the integer row keeps 2.5 but gives its message.
    QTest::newRow("kept as typed") << false << -1e300 << "2.50" << "2.50" << "";
    QTest::newRow("minimum")       << false << 1.0 / 3 << "0" << "0.33333333"
                                   << "Entry must be greater than or equal to 0.33333333";
    QTest::newRow("integer")       << true << -1e300 << "2.5" << "2.5" << "Entry must be an integer.";
}

void TestDataCombo::exitValidation()
{
    QFETCH(bool, integerOnly);
    QFETCH(double, minVal);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Collects the messages shown while it lives.
    MessageRecorder messages;
    combo_->SetIntegerOnly(integerOnly);
    combo_->SetMinVal(minVal);
    combo_->setFocus();
    QTRY_VERIFY(combo_->hasFocus());
    combo_->setEditText(typed);
    other_->setFocus(Qt::TabFocusReason);
    QCOMPARE(combo_->currentText(), text);
    QCOMPARE(messages.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // A refused entry pulls focus back to the combo; an accepted one leaves the form free to
    // close.
    if (!message.isEmpty())
        QTRY_VERIFY(combo_->hasFocus());
    else
        QVERIFY(FormMayClose(form_));
}

// The caption takes the unit string in brackets: F/L shows as lbs/in before any SetUnits call,
// kN/m under SI, and as written under Dimensions.
void TestDataCombo::labelCaption()
{
    QLabel label;
    combo_->SetEditLabel(&label);
    combo_->SetCaption("Load");
    combo_->SetUnitsString("F/L");
    QCOMPARE(label.text(), QString("Load (lbs/in)"));
    combo_->SetUnits(UnitSystem::SI);
    QCOMPARE(label.text(), QString("Load (kN/m)"));
    combo_->SetUnits(UnitSystem::Dimensions);
    QCOMPARE(label.text(), QString("Load (F/L)"));
}

QTEST_MAIN(TestDataCombo)
#include "tst_datacombo.moc"
