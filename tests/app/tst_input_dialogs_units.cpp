// A unit switch while input windows are open: each shows the converted
// values under the new unit labels, and none stores a number in the old
// units into the converted project, neither the window being typed in nor
// the others when they are left or closed.

#include "input_dialog_test_support.h"

#include <QStandardPaths>

using namespace kestro;
using namespace kestro::testing;

namespace {

// Within 1E-9 relative: the switch multiplies by the factors of the unit
// catalogue (0.3048000000012192 m per ft, 25.4000000001016 mm per in, 1 /
// 224.8089237 kN per lb), which differ from the exact ones by less.
bool Near(long double value, double expected)
{
    return std::abs(double(value) - expected) <= 1e-9 * std::abs(expected);
}

} // namespace

class TestInputDialogsUnits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void switchWithWindowsOpen();
};

void TestInputDialogsUnits::switchWithWindowsOpen()
{
    InputDialogScene scene;
    TProgramData& d = scene.Data();
    d.OuterDiameter = 18;
    d.InnerDiameter = 17;
    d.TotalLength = 58;
    d.StickupLength = 3;
    d.ElasticModulus = 29e6L;
    d.IncrementLength = 1;
    d.CriticalDepthOption = 2;
    d.CriticalDepth = 20;
    d.CapacityMethods = {0, 1, 0, 1, 0, 0, 0, 0, 0};

    QWidget* methods = scene.Open(DialogKey::ComputationMethod);
    QWidget* material = scene.Open(DialogKey::PileMaterial);
    QWidget* options = scene.Open(DialogKey::ControlOptions);
    QWidget* section = scene.Open(DialogKey::CircularSection);
    // Typed in feet, not yet stored: the switch's commit stores it first.
    Type(Control<TDataEdit>(section, "DataEdit10"), "60");
    scene.Form().Actions().UnitsSI->trigger();
    QCOMPARE(d.UnitSystem, UnitSystem::SI);
    QVERIFY(scene.Messages().Texts().isEmpty());

    struct Shown {
        QWidget* window;
        const char* field;
        double value; // SI
        const char* label;
    };
    const Shown shown[] = {
        {section, "DataEdit10", 60 * 0.3048, "&Total Length, TL (m)"},
        {section, "DataEdit8", 18 * 25.4, "&Outer Diameter, OD (mm)"},
        {section, "DataEdit1", 3 * 0.3048, "&Pile Stickup Length, PSL (m)"},
        {methods, "DataEdit1", 20 * 0.3048, " (m)"},
        {material, "deModulus", 29e6 / 224.8089237 / (0.0254 * 0.0254),
         "Modulus of &Elasticity, E (kN/m\u00B2)"},
        {material, "DeAutoSection", 3.1416 * (457.2 * 457.2 - 431.8 * 431.8) / 4 / 1e6, " (m\u00B2)"},
        {options, "DataEdit3", 0.3048, "Length of each computation &increment  (m)"},
    };
    for (const Shown& s : shown) {
        auto* field = Control<TDataEdit>(s.window, s.field);
        QVERIFY2(Near(field->Number(), s.value),
                 qPrintable(s.window->objectName() + "." + s.field + " " + field->text()));
        QCOMPARE(field->EditLabel()->text(), QString::fromUtf8(s.label));
    }

    // Every window is entered and left in turn, then closed: each stores
    // what it shows.
    for (const DialogKey key : {DialogKey::ComputationMethod, DialogKey::PileMaterial,
                                DialogKey::ControlOptions, DialogKey::CircularSection}) {
        QWidget* window = scene.Open(key);
        QTRY_COMPARE(scene.Form().Host().ActiveChild(), window);
    }
    for (QWidget* window : {section, methods, material, options}) {
        const QPointer<QWidget> frame = SubWindowOf(window);
        dynamic_cast<TInputDialog*>(window)->RequestClose();
        QTRY_VERIFY(frame.isNull() || frame->isHidden());
    }
    QVERIFY(Near(d.TotalLength, 60 * 0.3048));
    QVERIFY(Near(d.OuterDiameter, 18 * 25.4));
    QVERIFY(Near(d.InnerDiameter, 17 * 25.4));
    QVERIFY(Near(d.StickupLength, 3 * 0.3048));
    QVERIFY(Near(d.CriticalDepth, 20 * 0.3048));
    QVERIFY(Near(d.IncrementLength, 0.3048));
    QVERIFY(Near(d.ElasticModulus, 29e6 / 224.8089237 / (0.0254 * 0.0254)));
    QVERIFY(scene.Messages().Texts().isEmpty());
}

QTEST_MAIN(TestInputDialogsUnits)
#include "tst_input_dialogs_units.moc"
