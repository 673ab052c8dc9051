// TDataEdit on screen (offscreen platform): typing, leaving the field or
// pressing Enter, and what the user then sees: the value, the text, the
// message and where the focus is.

#include "DataEdit.h"
#include "DialogProtocol.h"
#include "MessageLayer.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestro;

namespace {

// How a test leaves the field: ByFocus moves the focus to other_, ByEnter presses Return inside
// the field. The data rows store it as an int.
enum class Leave { ByFocus, ByEnter };

// Moves the focus away while the message is "shown", as a modal box does.
class FocusTakingPresenter final : public MessagePresenter {
public:
    // previous_ takes whatever SetMessagePresenter hands back when this object installs itself,
    // and the destructor puts that presenter back. The object must therefore outlive every message
    // the test expects to see.
    explicit FocusTakingPresenter(QWidget* thief) : thief_(thief), previous_(SetMessagePresenter(this)) {}
    ~FocusTakingPresenter() override { SetMessagePresenter(previous_); }
    // Records the text and then pulls the focus onto thief_ before answering Ok. The field loses
    // focus while its message is up, so a field that checked again on that focus loss would add a
    // second text.
    MessageAnswer Present(MessageKind, const QString& text) override
    {
        texts << text;
        thief_->setFocus(Qt::OtherFocusReason);
        return MessageAnswer::Ok;
    }
    // Every presented text, in order; the test only counts them.
    QStringList texts;

private:
    QWidget* thief_;
    MessagePresenter* previous_;
};

} // namespace

class TestDataEdit : public QObject {
    Q_OBJECT

private slots:
    // Standard paths point to test locations, so a run leaves the user's own folders alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    // Deleting the form also deletes label_, field_ and other_, its children. The member pointers
    // dangle until the next init sets them again.
    void cleanup() { delete form_; }

    void exitValidation_data();
    void exitValidation();
    void messageOnLeavingDoesNotCheckTwice();
    void operatorAppendedAfterFullSelection_data();
    void operatorAppendedAfterFullSelection();
    void labelCaption_data();
    void labelCaption();
    void properties();
    void dialogRefusesToCloseWhileEntryInvalid();
    void buttonClickedAfterARefusedEntryActsOnNothing();

private:
    void Type(const QString& text);
    void LeaveField(Leave how);

    QWidget* form_ = nullptr;
    TDataEdit* field_ = nullptr;
    TDataEdit* other_ = nullptr;
    QLabel* label_ = nullptr;
};

void TestDataEdit::init()
{
    form_ = new QWidget;
    form_->setObjectName("Form");
    auto* layout = new QVBoxLayout(form_);
    label_ = new QLabel(form_);
    label_->setObjectName("Label");
    field_ = new TDataEdit(form_);
    field_->setObjectName("Field");
    // other_ exists only to receive the focus when a test leaves field_ ByFocus.
    other_ = new TDataEdit(form_);
    other_->setObjectName("Other");
    layout->addWidget(label_);
    layout->addWidget(field_);
    layout->addWidget(other_);
    form_->show();
    form_->activateWindow();
    // The focus checks below depend on the window being active, so each test starts only once it
    // is.
    QVERIFY(QTest::qWaitForWindowActive(form_));
}

void TestDataEdit::Type(const QString& text)
{
    // Giving focus by Tab first, then clear(), means the typed keys replace whatever the field
    // held before.
    field_->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field_->hasFocus());
    field_->clear();
    QTest::keyClicks(field_, text);
}

void TestDataEdit::LeaveField(Leave how)
{
    if (how == Leave::ByEnter)
        QTest::keyClick(field_, Qt::Key_Return);
    else
        other_->setFocus(Qt::TabFocusReason);
}

void TestDataEdit::exitValidation_data()
{
    QTest::addColumn<bool>("integerOnly");
    QTest::addColumn<double>("minVal");
    QTest::addColumn<double>("maxVal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("text");    // the field's text afterwards
    QTest::addColumn<QString>("message"); // empty: none
    // Limits this wide leave only the rows with 0 or 10 to test the bounds.
    const double big = 1e300;
    const int focus = int(Leave::ByFocus), enter = int(Leave::ByEnter);
    // Evaluation failures put this prefix, ending in a carriage return, in front of the reason.
    const QString p = "Entry could not be evaluated:\r";
    //                                  int    min   max   typed       how    text       message
    QTest::newRow("expression")      << false << -big << big << "2*(3+4)" << focus << "14"      << "";
    QTest::newRow("hex entry")       << false << -big << big << "$1F"     << enter << "31"      << "";
    QTest::newRow("operators")       << false << -big << big << "2^3^2"   << focus << "64"      << "";
    // A value outside the limits is replaced by that limit (-3 becomes 0, 12.5 becomes 10) and
    // still reported, so entryAccepted stays silent. Entries that fail to evaluate keep their
    // typed text.
    QTest::newRow("minimum")         << false << 0.0  << big << "-3"      << focus << "0"
                                     << "Entry must be greater than or equal to 0";
    QTest::newRow("maximum")         << false << -big << 10.0 << "12.5"   << enter << "10"
                                     << "Entry must be less than or equal to 10";
    QTest::newRow("not integer")     << true  << -big << big << "2.5"     << focus << "2.5"
                                     << "Entry must be an integer.";
    QTest::newRow("not valid int")   << true  << -big << big << "abc"     << enter << "abc"
                                     << "Entry must be a valid integer.";
    QTest::newRow("blank int")       << true  << -big << big << ""        << focus << ""
                                     << "Entry must be a valid integer.";
    QTest::newRow("blank")           << false << -big << big << ""        << focus << ""
                                     << p + "entry cannot be blank";
    QTest::newRow("spaces")          << false << -big << big << "   "     << focus << "   "
                                     << p + "invalid expression";
    QTest::newRow("division by 0")   << false << -big << big << "1/0"     << focus << "1/0"
                                     << p + "division by zero";
    QTest::newRow("int division 0")  << true  << -big << big << "1/0"     << enter << "1/0"
                                     << p + "division by zero";
    QTest::newRow("ln 0")            << false << -big << big << "ln(0)"   << focus << "ln(0)"
                                     << p + "argument out of range for the function";
    QTest::newRow("juxtaposed")      << false << -big << big << "2(3+4)"  << focus << "2(3+4)"
                                     << p + "invalid expression";
}

void TestDataEdit::exitValidation()
{
    QFETCH(bool, integerOnly);
    QFETCH(double, minVal);
    QFETCH(double, maxVal);
    QFETCH(QString, typed);
    QFETCH(int, how);
    QFETCH(QString, text);
    QFETCH(QString, message);

    MessageRecorder messages;
    field_->SetIntegerOnly(integerOnly);
    // The maximum is set before the minimum because a minimum above the current maximum is stored
    // as that maximum (see properties).
    field_->SetMaxVal(maxVal);
    field_->SetMinVal(minVal);
    Type(typed);
    // The spies start after typing, so they count only what leaving the field emits.
    QSignalSpy exited(field_, &TDataEdit::exited);
    QSignalSpy accepted(field_, &TDataEdit::entryAccepted);
    LeaveField(Leave(how));

    QCOMPARE(field_->text(), text);
    QCOMPARE(exited.count(), 1);
    // Only an entry that passed its check may be written anywhere.
    QCOMPARE(accepted.count(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty()) {
        QVERIFY(messages.Records().empty());
        // The accepted value matches the shown text read as a number, e.g. "14" gives 14.
        QCOMPARE(double(field_->Number()), text.toDouble());
        // Leaving moved on; Enter stays with the whole text selected.
        if (Leave(how) == Leave::ByFocus) {
            QTRY_VERIFY(other_->hasFocus());
        } else {
            QVERIFY(field_->hasFocus());
            QCOMPARE(field_->selectedText(), text);
        }
        return;
    }
    // Exactly one message, of kind Information, shows the check ran once per leaving.
    QCOMPARE(messages.Texts(), QStringList{message});
    QCOMPARE(messages.Records().front().kind, MessageKind::Information);
    QTRY_VERIFY(field_->hasFocus()); // back to the faulty entry
}

void TestDataEdit::messageOnLeavingDoesNotCheckTwice()
{
    // The presenter hands the focus to other_ while "abc" is being reported. One text proves that
    // this focus loss did not start a second check, and the focus still returns to the field.
    FocusTakingPresenter presenter(other_);
    Type("abc");
    QTest::keyClick(field_, Qt::Key_Return);
    QCOMPARE(presenter.texts.size(), 1);
    QTRY_VERIFY(field_->hasFocus());
}

void TestDataEdit::operatorAppendedAfterFullSelection_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("again"); // the first key typed once more after Enter
    // With "10" fully selected, an operator key appends rather than replaces. "*2" gives "10*2",
    // Enter turns it into 20 and selects it again, and a further "*" gives "20*". A digit
    // overwrites the selection instead.
    QTest::newRow("times")  << "*2" << "10*2" << "20"  << "20*";
    QTest::newRow("plus")   << "+5" << "10+5" << "15"  << "15+";
    QTest::newRow("minus")  << "-4" << "10-4" << "6"   << "6-";
    QTest::newRow("power")  << "^2" << "10^2" << "100" << "100^";
    QTest::newRow("digit")  << "7"  << "7"    << "7"   << "7"; // a digit replaces the selection
}

void TestDataEdit::operatorAppendedAfterFullSelection()
{
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QFETCH(QString, again);
    MessageRecorder messages;
    field_->SetNumber(10);
    other_->setFocus();
    // Tabbing from other_ lands on field_, and focus that arrives by Tab selects the whole text.
    QTest::keyClick(other_, Qt::Key_Tab); // tabbing in selects the whole text
    QTRY_VERIFY(field_->hasFocus());
    QCOMPARE(field_->selectedText(), QString("10"));
    QTest::keyClicks(field_, keys);
    QCOMPARE(field_->text(), typed);
    QTest::keyClick(field_, Qt::Key_Return);
    QCOMPARE(field_->text(), left);
    QTest::keyClicks(field_, keys.left(1)); // after Enter the text is selected again
    QCOMPARE(field_->text(), again);
    QVERIFY(messages.Records().empty());
}

void TestDataEdit::labelCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("label");
    // The codes F and L are translated by system: "F/L2^3" becomes lbs/ft^3 under 1 and kN/m^3
    // under 2. System 3 shows the units string unchanged.
    QTest::newRow("english") << "1. Effective Unit Weight" << "F/L2^3" << 1
                             << "1. Effective Unit Weight (lbs/ft^3)";
    QTest::newRow("si")      << "1. Effective Unit Weight" << "F/L2^3" << 2
                             << "1. Effective Unit Weight (kN/m^3)";
    QTest::newRow("kips")    << "Load" << "F1/L2" << 1 << "Load (kips/ft)";
    QTest::newRow("kN")      << "Load" << "F1/L2" << 2 << "Load (kN/m)";
    QTest::newRow("as is")   << "Load" << "F1/L2" << 3 << "Load (F1/L2)";
    // A superscript ² is translated too. A string with no code ("degrees") passes through, and
    // empty units leave the caption without parentheses.
    QTest::newRow("area")    << "Area" << QString::fromUtf8("L\u00b2") << 2 << QString::fromUtf8("Area (m\u00b2)");
    QTest::newRow("no code") << "Angle" << "degrees" << 2 << "Angle (degrees)";
    QTest::newRow("none")    << "Factor" << "" << 1 << "Factor";
}

void TestDataEdit::labelCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, units);
    QFETCH(int, system);
    QFETCH(QString, label);
    field_->SetEditLabel(label_);
    field_->SetCaption(caption);
    field_->SetUnitsString(units);
    field_->SetUnits(static_cast<UnitSystem>(system));
    QCOMPARE(label_->text(), label);
    // The label becomes the field's buddy, and its enabled state follows the field's.
    QCOMPARE(label_->buddy(), field_);
    field_->setEnabled(false);
    QVERIFY(!label_->isEnabled());
    field_->setEnabled(true);
    QVERIFY(label_->isEnabled());
}

void TestDataEdit::properties()
{
    QCOMPARE(TDataEdit().text(), QString("0"));
    // 5 is brought down to Dimensions and 0 up to English, so the valid codes run from English to
    // Dimensions.
    field_->SetUnits(static_cast<UnitSystem>(5)); // a code out of range: the nearest system
    QCOMPARE(field_->Units(), UnitSystem::Dimensions);
    field_->SetUnits(static_cast<UnitSystem>(0));
    QCOMPARE(field_->Units(), UnitSystem::English);

    // In hex mode, 255 is shown as "$00FF", four digits after a $. A value that does not fit in 32
    // bits, such as 5e9, falls back to decimal.
    field_->SetHex(true);
    field_->SetNumber(255);
    QCOMPARE(field_->text(), QString("$00FF"));
    field_->SetNumber(5e9); // beyond 32 bits: decimal
    QCOMPARE(field_->text(), QString("5000000000"));
    field_->SetHex(false);

    field_->SetNumber(50);
    field_->SetMaxVal(20); // pulls the value down
    QCOMPARE(field_->text(), QString("20"));
    field_->SetMinVal(30); // above the maximum: the maximum is stored
    QCOMPARE(double(field_->MinVal()), 20.0);
    field_->SetMaxVal(1e12);
    field_->SetMinVal(-1e12);
    // Turning on integers pulls limits of ±1e12 in to the int range, and SetNumber(1e10) is then
    // clamped to 2147483647.
    field_->SetIntegerOnly(true); // limits brought into 32 bits
    QCOMPARE(double(field_->MaxVal()), 2147483647.0);
    QCOMPARE(double(field_->MinVal()), -2147483648.0);
    field_->SetNumber(1e10); // clamped on writing
    QCOMPARE(field_->text(), QString("2147483647"));
}

void TestDataEdit::dialogRefusesToCloseWhileEntryInvalid()
{
    MessageRecorder messages;
    // The minimum plays no part here: "1/0" fails to evaluate at all.
    field_->SetMinVal(0);
    Type("1/0");
    // FormMayClose and FormMayDeactivate each run the field's check and each report it, hence two
    // texts. Once the text is "4", both allow it and add nothing.
    QVERIFY(!FormMayClose(form_));
    QVERIFY(!FormMayDeactivate(form_));
    QCOMPARE(messages.Texts().size(), 2);
    QTRY_VERIFY(field_->hasFocus());
    field_->setText("4");
    QVERIFY(FormMayClose(form_));
    QVERIFY(FormMayDeactivate(form_));
    QCOMPARE(messages.Texts().size(), 2);
}

// A click on a button of the dialog takes the focus from the field first: the
// field's check reports once, and while the focus goes back to it the dialog
// neither acts, closes nor is left, and reports nothing again.
void TestDataEdit::buttonClickedAfterARefusedEntryActsOnNothing()
{
    MessageRecorder messages;
    // Clicking the button takes the focus from the field, which runs the field's check before the
    // clicked handler queries the form.
    auto* button = new QPushButton(QStringLiteral("Act"), form_);
    form_->layout()->addWidget(button);
    button->show();
    bool acted = false;
    bool mayLeave = false; // close, deactivate or switch away
    connect(button, &QPushButton::clicked, form_, [&] {
        acted = FormMayAct(form_);
        mayLeave = FormMayClose(form_) || FormMayDeactivate(form_) || FormMaySwitchAway(form_);
    });
    // "2*" is an incomplete expression, so the check reports once and the form refuses to act or
    // be left.
    Type("2*");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!acted);
    QVERIFY(!mayLeave);
    QCOMPARE(messages.Texts().size(), 1);
    QTRY_VERIFY(field_->hasFocus());
    // Back in the field: it is checked again as usual.
    QVERIFY(!FormMayAct(form_));
    QCOMPARE(messages.Texts().size(), 1); // unchanged since its check
    // Appending "3" makes "2*3". The next click finds it valid, so the form acts and the field
    // shows 6, with no new message.
    QTest::keyClicks(field_, "3");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(acted);
    QVERIFY(mayLeave);
    QCOMPARE(field_->text(), QString("6"));
    QCOMPARE(messages.Texts().size(), 1);
}

QTEST_MAIN(TestDataEdit)
#include "tst_dataedit.moc"
