#pragma once
// What TDataEdit and TDataCombo share, owned by each: the companion label
// (caption, units in the field's unit system, enabled with the field), the
// exit validation with its message and the return of the focus to a faulty
// entry, and the rule of which focus changes leave the field.

#include "NumericEntry.h"
#include "UnitSystem.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>

class QFocusEvent;
class QWidget;

namespace kestro {

class TEntryFieldHelper {
public:
    // How a field writes its units string in words for a unit system.
    using UnitsExpansion = QString (*)(const QString& units, UnitSystem system);

    TEntryFieldHelper(QWidget& field, UnitsExpansion expand) : field_(field), expand_(expand) { }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QString UnitsString() const { return unitsString_; }
    void SetUnitsString(const QString& units);
    QLabel* EditLabel() const { return label_; }
    // The label's access key then focuses the field.
    void SetEditLabel(QLabel* label);
    UnitSystem Units() const { return units_; }
    // A value outside the three systems is taken as the nearest of them.
    void SetUnits(UnitSystem system);
    // The caption, with the units in brackets when there are units.
    QString LabelText() const;
    // The label follows the field's enabled state and texts; the field calls
    // this when it is enabled or disabled.
    void RefreshLabel();

    // The exit validation: first `exited` (the dialog's own exit handling
    // sees the text as typed), then the entry's check. A failure shows its
    // message and returns the focus to the field. A message shown while
    // checking takes the focus away: that does not check again. Returns true
    // when this call checked the entry and found it valid.
    bool Exit(NumericEntry& entry, bool reformat, const std::function<void()>& exited);

    // Losing the focus to another window or a popup menu is not leaving the
    // field (the dialog checks its active field when it is deactivated), and
    // neither is the field being hidden with its closing dialog, nor the
    // focus going back to another field after that one's failed check.
    bool LeavesField(const QFocusEvent& event) const;

private:
    QWidget& field_;
    UnitsExpansion expand_;
    QString caption_;
    QString unitsString_;
    QPointer<QLabel> label_;
    UnitSystem units_ = UnitSystem::English;
    bool validating_ = false;
};

} // namespace kestro
