/*
 * Keeps a field's companion label in step with its caption, units and enabled state. It also runs
 * the field's exit validation, reporting a refused entry and sending the focus back. Every setter
 * ends in RefreshLabel, which does nothing until a label is set.
 */
#include "EntryFieldHelper.h"

#include "FieldUnits.h"
#include "MessageLayer.h"
#include "ReturnFocus.h"

#include <QFocusEvent>
#include <QLabel>
#include <QScopedValueRollback>

namespace kestro {

void TEntryFieldHelper::SetCaption(const QString& caption)
{
    caption_ = caption;
    RefreshLabel();
}

void TEntryFieldHelper::SetUnitsString(const QString& units)
{
    unitsString_ = units;
    RefreshLabel();
}

void TEntryFieldHelper::SetEditLabel(QLabel* label)
{
    label_ = label;
    if (label_)
        label_->setBuddy(&field_);
    RefreshLabel();
}

void TEntryFieldHelper::SetUnits(UnitSystem system)
{
    // Goes through the numeric code so that an out-of-range value is clamped to one of the known
    // systems.
    units_ = ClampUnitSystem(UnitSystemCode(system));
    RefreshLabel();
}

QString TEntryFieldHelper::LabelText() const
{
    return LabelCaption(caption_, unitsString_, expand_(unitsString_, units_));
}

void TEntryFieldHelper::RefreshLabel()
{
    if (!label_)
        return;
    label_->setEnabled(field_.isEnabled());
    label_->setText(LabelText());
}

bool TEntryFieldHelper::Exit(NumericEntry& entry, bool reformat, const std::function<void()>& exited)
{
    // A message shown by this same check takes the focus and re-enters here; the flag, rolled back
    // on return, makes that nested call return false unchecked.
    if (validating_)
        return false;
    const QScopedValueRollback<bool> checking(validating_, true);
    exited();
    const NumericEntry::Outcome outcome = entry.Validate(reformat);
    if (!outcome.valid) {
        ShowInformation(outcome.message);
        ReturnFocus(&field_);
    }
    return outcome.valid;
}

bool TEntryFieldHelper::LeavesField(const QFocusEvent& event) const
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason &&
        field_.isVisible() && !ReturningFocus();
}

} // namespace kestro
