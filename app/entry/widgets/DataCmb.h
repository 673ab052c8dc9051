#pragma once
// TDataCombo: the numeric entry field on a combo box whose list can offer
// named values: item i of the list stands for the number text Values[i].
// It checks its entry like TDataEdit but leaves the text as typed, formats
// with 8 significant digits, and lets only digits, "-", "." and "E" be typed.

#include "EntryFieldHelper.h"
#include "NumericEntry.h"
#include "NumericField.h"

#include <QComboBox>
#include <QStringList>

namespace kestro {

class TDataCombo : public QComboBox, public TNumericField {
    Q_OBJECT

public:
    explicit TDataCombo(QWidget* parent = nullptr);

    // Reading maps a text equal to one of the items to its Values entry first
    // (the text then shows that number), then evaluates.
    long double Number();
    void SetNumber(long double value) { entry_.SetNumber(value); }

    long double MaxVal() const { return entry_.MaxVal(); }
    void SetMaxVal(long double value) { entry_.SetMaxVal(value); }
    long double MinVal() const { return entry_.MinVal(); }
    void SetMinVal(long double value) { entry_.SetMinVal(value); }
    bool IntegerOnly() const { return entry_.IntegerOnly(); }
    void SetIntegerOnly(bool on) { entry_.SetIntegerOnly(on); }

    QString Caption() const { return field_.Caption(); }
    void SetCaption(const QString& caption) { field_.SetCaption(caption); }
    QString UnitsString() const { return field_.UnitsString(); }
    void SetUnitsString(const QString& units) { field_.SetUnitsString(units); }
    QLabel* EditLabel() const { return field_.EditLabel(); }
    void SetEditLabel(QLabel* label) { field_.SetEditLabel(label); }
    UnitSystem Units() const { return field_.Units(); }
    void SetUnits(UnitSystem system) { field_.SetUnits(system); }

    // The number texts parallel to the items.
    QStringList& Values() { return values_; }
    const QStringList& Values() const { return values_; }

    void SetLoading(bool loading) { entry_.SetLoading(loading); }

    bool EntryIsValid() override;
    bool EntryIsValidAsChecked() override;
    QString LabelText() const { return field_.LabelText(); }

signals:
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString Format(long double value) const;
    QString MapItemToValue(const QString& text);
    void DoExit();

    NumericEntry entry_;
    TEntryFieldHelper field_;
    QStringList values_;
};

} // namespace kestro
