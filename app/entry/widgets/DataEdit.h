#pragma once
// TDataEdit: the single-line numeric entry field of every dialog. It holds a
// number as text, accepts an arithmetic expression (evaluated when the field
// is left), keeps the value within MinVal..MaxVal, can insist on integers and
// keeps a companion label showing its caption and units in the project's
// unit system.

#include "EntryFieldHelper.h"
#include "NumericEntry.h"
#include "NumericField.h"

#include <QLineEdit>

namespace kestro {

class TDataEdit : public QLineEdit, public TNumericField {
    Q_OBJECT

public:
    explicit TDataEdit(QWidget* parent = nullptr);

    long double Number() const { return entry_.Number(); }
    void SetNumber(long double value) { entry_.SetNumber(value); }

    long double MaxVal() const { return entry_.MaxVal(); }
    void SetMaxVal(long double value) { entry_.SetMaxVal(value); }
    long double MinVal() const { return entry_.MinVal(); }
    void SetMinVal(long double value) { entry_.SetMinVal(value); }
    bool IntegerOnly() const { return entry_.IntegerOnly(); }
    void SetIntegerOnly(bool on) { entry_.SetIntegerOnly(on); }
    bool Hex() const { return hex_; }
    void SetHex(bool on) { hex_ = on; }

    QString Caption() const { return field_.Caption(); }
    void SetCaption(const QString& caption) { field_.SetCaption(caption); }
    QString UnitsString() const { return field_.UnitsString(); }
    void SetUnitsString(const QString& units) { field_.SetUnitsString(units); }
    QLabel* EditLabel() const { return field_.EditLabel(); }
    void SetEditLabel(QLabel* label) { field_.SetEditLabel(label); }
    UnitSystem Units() const { return field_.Units(); }
    // Dimensions shows the units string unchanged.
    void SetUnits(UnitSystem system) { field_.SetUnits(system); }

    // Stores properties without clamping while a dialog sets them up.
    void SetLoading(bool loading) { entry_.SetLoading(loading); }

    bool EntryIsValid() override;
    bool EntryIsValidAsChecked() override;
    // The label text the field gives its label (also without a label).
    QString LabelText() const { return field_.LabelText(); }

signals:
    void entered(); // the field got the focus
    void exited(); // the field is being left, before its entry is checked
    // The field was left (or checked for its dialog) and its entry is valid:
    // the value may be written where it belongs. A refused entry emits
    // nothing, so nothing invalid is ever written.
    void entryAccepted();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString Format(long double value) const;
    void DoExit();

    NumericEntry entry_;
    TEntryFieldHelper field_;
    bool hex_ = false;
};

} // namespace kestro
