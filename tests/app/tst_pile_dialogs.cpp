// The Pile Material, Circular Pile Properties and Noncircular Pile Properties
// windows on screen (offscreen platform): pile types, taper, computed area,
// the area options and the area table, the section fields, the stick-up
// check, and the drawings whose parts move the focus.

#include "input_dialog_test_support.h"

#include "CircularPileDrawing.h"
#include "NoncircularPileDrawing.h"
#include "PileSectionModels.h"

#include <QGroupBox>
#include <QStandardPaths>

using namespace kestro;
using namespace kestro::testing;

// Qt Test runs each private slot as a test, with a fresh InputDialogScene created before every
// test function and every data row.
class TestPileDialogs : public QObject {
    Q_OBJECT

private slots:
    // Test mode keeps any path QStandardPaths reports inside test directories.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { scene_ = std::make_unique<InputDialogScene>(); }
    void cleanup() { scene_.reset(); }

    void pileTypeStoresTypeAndShape_data();
    void pileTypeStoresTypeAndShape();
    void computedArea_data();
    void computedArea();
    void taperAngle_data();
    void taperAngle();
    void areaOptionsAndAreaTable();
    void modulusTypedAndStored();
    void circularFieldsStored();
    void circularWindowOfATimberPile();
    void stickupCheck_data();
    void stickupCheck();
    void circularDrawingMovesTheFocus_data();
    void circularDrawingMovesTheFocus();
    void noncircularFieldsAndDrawing();

private:
    // Owned by the test object and reset after every test or row.
    std::unique_ptr<InputDialogScene> scene_;
};

// Columns: the type button clicked, the shape button clicked after it (empty means none), the
// PileType expected, and whether the pile is stored as circular. Only concrete takes a shape:
// OptDrain stores it as circular and OptUndrain as not. The H-pile is not circular without any
// shape click.
void TestPileDialogs::pileTypeStoresTypeAndShape_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("pileType");
    QTest::addColumn<bool>("circular");
    QTest::newRow("steel") << "OptSteel"
                           << "" << 1 << true;
    QTest::newRow("timber") << "OptTimber"
                            << "" << 2 << true;
    QTest::newRow("concrete circular") << "OptConcrete"
                                       << "OptDrain" << 3 << true;
    QTest::newRow("concrete square") << "OptConcrete"
                                     << "OptUndrain" << 3 << false;
    QTest::newRow("Raymond step-taper") << "OptRaymond"
                                        << "" << 4 << true;
    QTest::newRow("Raymond uniform") << "OptUniform"
                                     << "" << 5 << true;
    QTest::newRow("H-pile") << "OptHpile"
                            << "" << 6 << false;
    QTest::newRow("monotube") << "OptMonotube"
                              << "" << 7 << true;
}

void TestPileDialogs::pileTypeStoresTypeAndShape()
{
    QFETCH(QString, option);
    QFETCH(QString, shape);
    QFETCH(int, pileType);
    QFETCH(bool, circular);
    // Starting at 4 (OptRaymond) means every row, steel included, changes which button is checked.
    // The project also starts unchanged, so the later Changed comes from the clicks.
    scene_->Data().PileType = 4; // not the steel pipe the window starts with
    QWidget* dialog = scene_->Open(DialogKey::PileMaterial);
    QCOMPARE(dialog->windowTitle(), QString("Pile Material"));
    QVERIFY(Control<QRadioButton>(dialog, "OptRaymond")->isChecked());
    QVERIFY(!scene_->Project().Changed());
    Click(Control<QRadioButton>(dialog, qPrintable(option)));
    // The shape buttons are enabled only while concrete (type 3) is checked.
    QCOMPARE(Control(dialog, "OptDrain")->isEnabled(), pileType == 3);
    if (!shape.isEmpty())
        Click(Control<QRadioButton>(dialog, qPrintable(shape)));
    QVERIFY(scene_->Project().Changed());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().PileType, pileType);
    QCOMPARE(scene_->Data().Circular, circular);
}

// Computed by hand: 3.1416 x (12^2 - 11.5^2) / 4 = 9.22845 in^2;
// 3.1416 x (300^2 - 280^2) / 4 / 1E6 = 0.00911064 m^2; 3.1416 x 12^2 / 4 =
// 113.0976 in^2. The type is the one checked in the window.
void TestPileDialogs::computedArea_data()
{
    QTest::addColumn<bool>("si");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("units");
    QTest::newRow("English steel pipe") << false << "OptSteel"
                                        << "9.22845"
                                        << " (in\u00B2)";
    QTest::newRow("SI steel pipe") << true << "OptSteel"
                                   << "0.00911064"
                                   << " (m\u00B2)";
    QTest::newRow("English timber") << false << "OptTimber"
                                    << "113.0976"
                                    << " (in\u00B2)";
    // For the H-pile the computed field shows the stored noncircular tip area, 14.7, unchanged.
    QTest::newRow("H-pile: tip area") << false << "OptHpile"
                                      << "14.7"
                                      << " (in\u00B2)";
}

void TestPileDialogs::computedArea()
{
    QFETCH(bool, si);
    QFETCH(QString, option);
    QFETCH(QString, area);
    QFETCH(QString, units);
    // Both diameters and the tip area are set before Open. Each row then reads the one its type
    // uses; SI diameters are in millimetres, hence the 1E6 in the area above.
    TProgramData& d = scene_->Data();
    d.UnitSystem = si ? UnitSystem::SI : UnitSystem::English;
    d.OuterDiameter = si ? 300 : 12;
    d.InnerDiameter = si ? 280 : 11.5L;
    d.NcTipArea = 14.7L;
    QWidget* dialog = scene_->Open(DialogKey::PileMaterial);
    Click(Control<QRadioButton>(dialog, qPrintable(option)));
    auto* computed = Control<TDataEdit>(dialog, "DeAutoSection");
    QCOMPARE(computed->text(), area);
    // The computed area is display only: the field is disabled, and its label carries the unit
    // system's area unit.
    QVERIFY(!computed->isEnabled());
    QCOMPARE(Control<QLabel>(dialog, "DeAutoSectionLabel")->text(), units);
}

// With FHWA selected the stored taper of 2 is shown and kept. Without it, the field is disabled,
// shows 0, and Commit writes 0 over the stored 2.
void TestPileDialogs::taperAngle_data()
{
    QTest::addColumn<bool>("fhwa");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    QTest::newRow("FHWA computes") << true << true << "2" << 2.0;
    QTest::newRow("FHWA does not") << false << false << "0" << 0.0;
}

void TestPileDialogs::taperAngle()
{
    QFETCH(bool, fhwa);
    QFETCH(bool, enabled);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    scene_->Data().PileType = 2; // timber: tapered
    scene_->Data().TaperAngle = 2;
    // The FHWA capacity method flag alone decides the two rows. Timber is tapered either way.
    scene_->Data().CapacityMethod(kFhwa) = fhwa ? 1 : 0;
    QWidget* dialog = scene_->Open(DialogKey::PileMaterial);
    auto* angle = Control<TDataEdit>(dialog, "deAngle");
    QCOMPARE(angle->isEnabled(), enabled);
    QCOMPARE(angle->text(), shown);
    QCOMPARE(Control<QLabel>(dialog, "deAngleLabel")->text(),
             QString("&Angle of taper for a tapered pile  (degrees)"));
    QCOMPARE(Control(dialog, "deAngleLabel")->isEnabled(), enabled);
    QCOMPARE(Control(dialog, "AngleNote")->isEnabled(), enabled);
    QVERIFY(scene_->Commit());
    QCOMPARE(double(scene_->Data().TaperAngle), stored);
    // A pile without taper disables the field.
    Click(Control<QRadioButton>(dialog, "OptSteel"));
    QVERIFY(!angle->isEnabled());
    // Monotube counts as tapered, so its field follows the FHWA flag again, just as timber did.
    Click(Control<QRadioButton>(dialog, "OptMonotube"));
    QCOMPARE(angle->isEnabled(), enabled);
}

void TestPileDialogs::areaOptionsAndAreaTable()
{
    // AreaMode 1 checks RadioButton1, which enables the constant area and disables the table
    // button. RadioButton2 maps to 2 and RadioButton3 to 0.
    scene_->Data().AreaMode = 1;
    scene_->Data().ConstantArea = 20;
    QWidget* dialog = scene_->Open(DialogKey::PileMaterial);
    auto* constant = Control<TDataEdit>(dialog, "DeSection");
    auto* dataButton = Control<QPushButton>(dialog, "SectionButton1");
    QVERIFY(Control<QRadioButton>(dialog, "RadioButton1")->isChecked());
    QVERIFY(constant->isEnabled());
    QVERIFY(!dataButton->isEnabled());
    QCOMPARE(constant->text(), QString("20"));
    Enter(constant, "25");
    QVERIFY(scene_->Commit());
    QCOMPARE(double(scene_->Data().ConstantArea), 25.0);

    Click(Control<QRadioButton>(dialog, "RadioButton2"));
    QVERIFY(!constant->isEnabled());
    QVERIFY(dataButton->isEnabled());
    // Changed is cleared here so the check after the table opens shows that entering the table
    // stored AreaMode and marked the project.
    scene_->Project().SetChanged(false);
    TGridTable& areas = *scene_->Form().Tables().Sectionaldata;
    Click(dataButton);
    QTRY_VERIFY(areas.EditorOpen());
    // The table's editor becomes the host's active child window, compared as a QWidget pointer.
    QTRY_COMPARE(scene_->Form().Host().ActiveChild(), dynamic_cast<QWidget*>(areas.Editor()));
    QCOMPARE(scene_->Data().AreaMode, 2); // stored when the table's window was entered
    QVERIFY(scene_->Project().Changed());

    Click(Control<QRadioButton>(dialog, "RadioButton3"));
    QVERIFY(!constant->isEnabled() && !dataButton->isEnabled());
    // With the third option, the computed area stays disabled as well as the other two controls.
    QVERIFY(!Control(dialog, "DeAutoSection")->isEnabled());
    QVERIFY(scene_->Commit());
    QCOMPARE(scene_->Data().AreaMode, 0);
}

void TestPileDialogs::modulusTypedAndStored()
{
    QWidget* dialog = scene_->Open(DialogKey::PileMaterial);
    auto* modulus = Control<TDataEdit>(dialog, "deModulus");
    QCOMPARE(Control<QLabel>(dialog, "deModulusLabel")->text(),
             QString("Modulus of &Elasticity, E (lbs/in\u00B2)"));
    // Exponent notation is accepted; after Commit the field shows the value reformatted in plain
    // digits.
    Type(modulus, "29e6");
    QVERIFY(scene_->Project().Changed());
    QVERIFY(scene_->Commit());
    QCOMPARE(modulus->text(), QString("29000000"));
    QCOMPARE(double(scene_->Data().ElasticModulus), 29e6);
}

void TestPileDialogs::circularFieldsStored()
{
    QWidget* dialog = scene_->Open(DialogKey::CircularSection);
    QCOMPARE(dialog->windowTitle(), QString("Circular Pile Properties"));
    // Each entry holds the field's object name, the text typed and the expected label. A label's
    // object name is its field's name followed by "Label".
    const std::tuple<const char*, const char*, const char*> fields[] = {
        {"DataEdit1", "1.5", "&Pile Stickup Length, PSL (ft)"},
        {"DataEdit8", "24", "&Outer Diameter, OD (in)"},
        {"DataEdit9", "23", "&Inner Diameter, ID (in)"},
        {"DataEdit10", "80", "&Total Length, TL (ft)"},
        {"DataEdit11", "6", "&Lower End Section Length, ESL (ft)"},
        {"DataEdit12", "22", "Inner &Diameter of Lower-End Section, EID (in)"},
        {"DataEdit13", "3", "Zero-&Friction Length from Ground, ZFL (ft)"},
    };
    for (const auto& [name, value, label] : fields) {
        Type(Control<TDataEdit>(dialog, name), value);
        QCOMPARE(Control<QLabel>(dialog, qPrintable(QString(name) + "Label"))->text(), QString(label));
    }
    // With the scene's default data the plug group is shown, and OptIntPlug starts checked.
    QVERIFY(Control(dialog, "PlugGroup")->isVisible());
    QVERIFY(Control<QRadioButton>(dialog, "OptIntPlug")->isChecked());
    // Choosing OptUnplug is stored as PlugCondition 2.
    Click(Control<QRadioButton>(dialog, "OptUnplug"));
    // Close stores every field; no Commit is called before the data is read below.
    Click(Control<QPushButton>(dialog, "Button1")); // Close
    QTRY_VERIFY(!scene_->Form().Dialog(DialogKey::CircularSection));
    const TProgramData& d = scene_->Data();
    QCOMPARE(double(d.StickupLength), 1.5);
    QCOMPARE(double(d.OuterDiameter), 24.0);
    QCOMPARE(double(d.InnerDiameter), 23.0);
    QCOMPARE(double(d.TotalLength), 80.0);
    QCOMPARE(double(d.EndSectionLength), 6.0);
    QCOMPARE(double(d.EndSectionInnerDiameter), 22.0);
    QCOMPARE(double(d.ZeroFrictionLength), 3.0);
    QCOMPARE(d.PlugCondition, 2);
    QVERIFY(scene_->Project().Changed());
    QVERIFY(scene_->Messages().Texts().isEmpty());
}

void TestPileDialogs::circularWindowOfATimberPile()
{
    // For a timber pile, the inner diameter and both end-section fields are disabled with their
    // labels and show 0, although the data holds 12, 4 and 11. Commit then writes 0 over those
    // values and keeps the outer diameter of 14.
    TProgramData& d = scene_->Data();
    d.PileType = 2;
    d.OuterDiameter = 14;
    d.InnerDiameter = 12;
    d.EndSectionLength = 4;
    d.EndSectionInnerDiameter = 11;
    QWidget* dialog = scene_->Open(DialogKey::CircularSection);
    for (const char* name : {"DataEdit9", "DataEdit11", "DataEdit12"}) {
        auto* field = Control<TDataEdit>(dialog, name);
        QVERIFY2(!field->isEnabled(), name);
        QVERIFY2(!field->EditLabel()->isEnabled(), name);
        QCOMPARE(field->text(), QString("0"));
    }
    QVERIFY(Control<TDataEdit>(dialog, "DataEdit8")->isEnabled());
    QVERIFY(!Control(dialog, "EndSectionNote")->isEnabled());
    // The plug group is hidden for this pile.
    QVERIFY(!Control(dialog, "PlugGroup")->isVisible());
    auto* drawing = Control<TCircularPileDrawing>(dialog, "PileDrawing");
    for (CircularPart part :
         {CircularPart::InnerDiameter, CircularPart::EndSectionLength, CircularPart::EndSectionInnerDiameter})
        QVERIFY(!drawing->PartEnabled(int(part)));
    QVERIFY(drawing->PartEnabled(int(CircularPart::OuterDiameter)));
    // A click on a disabled part goes nowhere.
    auto* outer = Control<TDataEdit>(dialog, "DataEdit8");
    outer->setFocus();
    // The click lands at the centre of the disabled end-section part; focus stays on the outer
    // diameter field.
    QTest::mouseClick(drawing, Qt::LeftButton, {},
                      drawing->PartRect(CircularPart::EndSectionLength).center());
    QVERIFY(outer->hasFocus());
    QVERIFY(scene_->Commit());
    QCOMPARE(double(d.InnerDiameter), 0.0);
    QCOMPARE(double(d.EndSectionLength), 0.0);
    QCOMPARE(double(d.EndSectionInnerDiameter), 0.0);
    QCOMPARE(double(d.OuterDiameter), 14.0);
}

void TestPileDialogs::stickupCheck_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("message");
    // The same four rows are made for both windows. "-2" and "2-3" are rejected with the
    // negative-stickup message and reset to 0; "0" and "2.5" are accepted silently. The window key
    // travels as an int column.
    for (const auto key : {DialogKey::CircularSection, DialogKey::NoncircularSection}) {
        const char* window = key == DialogKey::CircularSection ? "circular" : "noncircular";
        QTest::addRow("%s -2", window) << int(key) << "-2"
                                       << "0" << true;
        QTest::addRow("%s 0", window) << int(key) << "0"
                                      << "0" << false;
        QTest::addRow("%s 2-3", window) << int(key) << "2-3"
                                        << "0" << true;
        QTest::addRow("%s 2.5", window) << int(key) << "2.5"
                                        << "2.5" << false;
    }
}

void TestPileDialogs::stickupCheck()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, message);
    // The noncircular window is opened with Circular cleared, as in noncircularFieldsAndDrawing.
    if (key == int(DialogKey::NoncircularSection))
        scene_->Data().Circular = false;
    QWidget* dialog = scene_->Open(DialogKey(key));
    auto* stickup = Control<TDataEdit>(dialog, "DataEdit1");
    // The total-length field, clicked to leave the stickup field, is DataEdit10 in the circular
    // window and DataEdit5 in the noncircular one.
    auto* total =
        Control<TDataEdit>(dialog, key == int(DialogKey::CircularSection) ? "DataEdit10" : "DataEdit5");
    Type(stickup, typed);
    QTest::mouseClick(total, Qt::LeftButton); // leaving the field
    QCOMPARE(scene_->Messages().Texts(), message ? QStringList {kNegativeStickupMessage} : QStringList());
    QCOMPARE(stickup->text(), shown);
    // After a message, focus returns to the stickup field once events run, hence QTRY. Otherwise
    // it stays on the clicked field.
    if (message)
        QTRY_VERIFY(stickup->hasFocus()); // back to the field
    else
        QVERIFY(total->hasFocus());
    QVERIFY(scene_->Commit());
    // The stored stickup equals the text shown, so a rejected entry stores 0.
    QCOMPARE(double(scene_->Data().StickupLength), shown.toDouble());
    // Commit raises no second message: the count stays at the one raised on leaving the field.
    QCOMPARE(scene_->Messages().Texts().size(), message ? 1 : 0);
}

// Each part of the circular drawing is paired with the object name of the field that a click on it
// must focus.
void TestPileDialogs::circularDrawingMovesTheFocus_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("field");
    QTest::newRow("PSL") << int(CircularPart::Stickup) << "DataEdit1";
    QTest::newRow("OD") << int(CircularPart::OuterDiameter) << "DataEdit8";
    QTest::newRow("ID") << int(CircularPart::InnerDiameter) << "DataEdit9";
    QTest::newRow("TL") << int(CircularPart::TotalLength) << "DataEdit10";
    QTest::newRow("ESL") << int(CircularPart::EndSectionLength) << "DataEdit11";
    QTest::newRow("EID") << int(CircularPart::EndSectionInnerDiameter) << "DataEdit12";
    QTest::newRow("ZFL") << int(CircularPart::ZeroFriction) << "DataEdit13";
}

void TestPileDialogs::circularDrawingMovesTheFocus()
{
    QFETCH(int, part);
    QFETCH(QString, field);
    QWidget* dialog = scene_->Open(DialogKey::CircularSection);
    auto* drawing = Control<TCircularPileDrawing>(dialog, "PileDrawing");
    const QRect area = drawing->PartRect(CircularPart(part));
    // The part's rectangle must be non-empty and inside the drawing, so that a click at its centre
    // really hits the widget.
    QVERIFY(!area.isEmpty());
    QVERIFY(drawing->rect().contains(area));
    QTest::mouseClick(drawing, Qt::LeftButton, {}, area.center());
    // Focus moves through the event loop, so the check polls until the field has it.
    QTRY_VERIFY(Control(dialog, qPrintable(field))->hasFocus());
}

void TestPileDialogs::noncircularFieldsAndDrawing()
{
    // The window opens with Circular cleared and the loaded perimeter of 48 shown, before typing
    // replaces it with 56.
    scene_->Data().Circular = false;
    scene_->Data().NcPerimeter = 48;
    QWidget* dialog = scene_->Open(DialogKey::NoncircularSection);
    QCOMPARE(dialog->windowTitle(), QString("Noncircular Pile Properties"));
    QCOMPARE(Control<TDataEdit>(dialog, "DataEdit3")->text(), QString("48"));
    const std::tuple<const char*, const char*, const char*> fields[] = {
        {"DataEdit1", "1", "&Pile Stickup Length, PSL (ft)"},
        {"DataEdit3", "56", "&Perimeter for Noncircular Section  (in)"},
        {"DataEdit4", "14.7", "Tip &Area for Noncircular Section  (in\u00B2)"},
        {"DataEdit5", "60", "&Total Length, TL (ft)"},
        {"DataEdit6", "2", "Zero-&Friction from Length Ground, ZFL (ft)"},
    };
    for (const auto& [name, value, label] : fields) {
        Type(Control<TDataEdit>(dialog, name), value);
        QCOMPARE(Control<QLabel>(dialog, qPrintable(QString(name) + "Label"))->text(),
                 QString::fromUtf8(label));
    }
    // The example texts are looked for by their text among all the window's labels, since no
    // object names are given for them.
    for (const char* text : {"Examples:", "P = 2(L1+L2)", "A = L1x L2", "A = 2(L1xW1) + (L2 - 2xW1) x W2",
                             "For very soft clays, use:"}) {
        bool found = false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            found = found || label->text() == QLatin1String(text);
        QVERIFY2(found, text);
    }
    auto* drawing = Control<TNoncircularPileDrawing>(dialog, "PileDrawing");
    // Only stickup, total length and zero-friction parts are clicked, each of which must focus its
    // field.
    const std::pair<NoncircularPart, const char*> parts[] = {
        {NoncircularPart::Stickup, "DataEdit1"},
        {NoncircularPart::TotalLength, "DataEdit5"},
        {NoncircularPart::ZeroFriction, "DataEdit6"},
    };
    for (const auto& [part, name] : parts) {
        QTest::mouseClick(drawing, Qt::LeftButton, {}, drawing->PartRect(part).center());
        QTRY_VERIFY2(Control(dialog, name)->hasFocus(), name);
    }
    // Commit stores the five typed values; the tip area of 14.7 compares equal because the same
    // double conversion is applied to both sides.
    QVERIFY(scene_->Commit());
    const TProgramData& d = scene_->Data();
    QCOMPARE(double(d.StickupLength), 1.0);
    QCOMPARE(double(d.NcPerimeter), 56.0);
    QCOMPARE(double(d.NcTipArea), 14.7);
    QCOMPARE(double(d.TotalLength), 60.0);
    QCOMPARE(double(d.ZeroFrictionLength), 2.0);
}

// QTEST_MAIN supplies main(), and the .moc include provides the meta-object code for the Q_OBJECT
// class declared in this file.
QTEST_MAIN(TestPileDialogs)
#include "tst_pile_dialogs.moc"
