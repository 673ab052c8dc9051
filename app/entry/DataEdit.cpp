#include "DataEdit.h"

#include "../messages.h"
#include "FieldUnits.h"
#include "FloatFormat.h"
#include "ReturnFocus.h"

#include <QEvent>
#include <algorithm>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

namespace kestro {

TDataEdit::TDataEdit(QWidget* parent)
    : QLineEdit(parent),
      entry_({[this] { return text(); }, [this](const QString& t) { setText(t); }},
             [this](long double v) { return Format(v); },
             [this](long double v) { return Format(v); })
{
    setText(QStringLiteral("0"));
}

QString TDataEdit::Format(long double value) const
{
    return hex_ ? FormatHex(value) : FormatGeneral(value, kEntryDigits);
}

void TDataEdit::SetCaption(const QString& caption)
{
    caption_ = caption;
    RefreshLabel();
}

void TDataEdit::SetUnitsString(const QString& units)
{
    unitsString_ = units;
    RefreshLabel();
}

void TDataEdit::SetEditLabel(QLabel* label)
{
    label_ = label;
    if (label_)
        label_->setBuddy(this); // the label's access key focuses the field
    RefreshLabel();
}

void TDataEdit::SetUnits(int units)
{
    units_ = std::clamp(units, 1, 3);
    RefreshLabel();
}

QString TDataEdit::LabelText() const
{
    return LabelCaption(caption_, unitsString_, ExpandEditUnits(unitsString_, units_));
}

void TDataEdit::RefreshLabel()
{
    if (!label_)
        return;
    label_->setEnabled(isEnabled());
    label_->setText(LabelText());
}

void TDataEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RefreshLabel();
}

bool TDataEdit::EntryIsValid()
{
    DoExit();
    return entry_.LastValidationSucceeded();
}

void TDataEdit::DoExit()
{
    if (validating_)
        return;
    validating_ = true;
    emit exited(); // the dialog's own exit handling sees the text as typed
    const NumericEntry::Outcome outcome = entry_.Validate(true);
    if (!outcome.valid) {
        ShowInformation(outcome.message);
        ReturnFocus(this);
    }
    validating_ = false;
}

void TDataEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit entered();
}

void TDataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Leaving for another window or a popup menu is not leaving the field
    // (the dialog checks its active field when it is deactivated), and
    // neither is the field being hidden with its closing dialog.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason
        || !isVisible())
        return;
    DoExit();
}

void TDataEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        DoExit();
        selectAll();
        event->accept(); // Enter itself is swallowed
        return;
    }
    // An operator typed over a fully selected value is appended to it:
    // with 10 selected, *2 gives 10*2.
    static const QString kOperators = QStringLiteral("+-/*^=%!");
    const QString typed = event->text();
    if (typed.size() == 1 && kOperators.contains(typed[0]) && hasSelectedText()
        && selectedText() == text())
        end(false);
    QLineEdit::keyPressEvent(event);
}

} // namespace kestro
