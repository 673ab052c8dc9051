/*
 * Hosts an editable combo box for numeric entry whose item names can stand for values, plus its
 * label handling. The box reads and writes its text through entry_, which validates it on exit.
 * Leaving the field, or calling EntryIsValid, runs DoExit. DoExit emits exited, validates, and on
 * failure shows the message and returns focus. Typing is restricted to characters a plain number
 * needs.
 */
#include "DataCmb.h"

#include "../messages.h"
#include "FieldUnits.h"
#include "FloatFormat.h"
#include "ReturnFocus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kestro {

// The box is editable so numbers can be typed, and NoInsert keeps typed text from being added as a
// new item.
TDataCombo::TDataCombo(QWidget* parent)
    : QComboBox(parent),
      entry_({[this] { return currentText(); }, [this](const QString& t) { setEditText(t); }},
             [this](long double v) { return Format(v); },
             [](long double v) { return FormatGeneral(v, kCellDigits); },
             [this](const QString& t) { return MapItemToValue(t); })
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setEditText(QStringLiteral("0"));
}

// Integer-only entries are truncated and written as whole numbers, for example 12.9 gives "12".
QString TDataCombo::Format(long double value) const
{
    if (!entry_.IntegerOnly())
        return FormatGeneral(value, kCellDigits);
    const long double whole = std::trunc(value);
    // The upper bound 2^63 is exclusive, so every value accepted here fits in qint64; 1e19 falls
    // through to the general format instead.
    if (whole >= INT64_MIN && whole < 9223372036854775808.0L)
        return QString::number(static_cast<qint64>(whole));
    return FormatGeneral(whole, kEntryDigits);
}

QString TDataCombo::MapItemToValue(const QString& text)
{
    // Without a parent widget, no item lookup happens and the text comes back unchanged.
    if (!parentWidget())
        return text;
    // An exact item match is replaced by the value at the same index, in the box and in the
    // result; a match with no corresponding entry in values_ leaves the text as typed.
    const int index = findText(text, Qt::MatchExactly);
    if (index < 0 || index >= values_.size())
        return text;
    setEditText(values_[index]);
    return values_[index];
}

long double TDataCombo::Number()
{
    return entry_.Number();
}

void TDataCombo::SetCaption(const QString& caption)
{
    caption_ = caption;
    RefreshLabel();
}

void TDataCombo::SetUnitsString(const QString& units)
{
    unitsString_ = units;
    RefreshLabel();
}

void TDataCombo::SetEditLabel(QLabel* label)
{
    label_ = label;
    if (label_)
        label_->setBuddy(this);
    RefreshLabel();
}

void TDataCombo::SetUnits(int units)
{
    // Values outside 1..3 are pulled to the nearest end, for example 5 becomes 3.
    units_ = std::clamp(units, 1, 3);
    RefreshLabel();
}

QString TDataCombo::LabelText() const
{
    return LabelCaption(caption_, unitsString_, ExpandComboUnits(unitsString_, units_));
}

void TDataCombo::RefreshLabel()
{
    if (!label_)
        return;
    label_->setEnabled(isEnabled());
    label_->setText(LabelText());
}

void TDataCombo::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        RefreshLabel();
}

// Runs the full exit step, which may emit exited and show a message, then reports whether that
// validation passed.
bool TDataCombo::EntryIsValid()
{
    DoExit();
    return entry_.LastValidationSucceeded();
}

void TDataCombo::DoExit()
{
    // A call made while a validation is already running returns at once, so the message or focus
    // change it causes cannot start a second one.
    if (validating_)
        return;
    validating_ = true;
    emit exited();
    // The combo keeps the text as typed (an item name stays an item name).
    const NumericEntry::Outcome outcome = entry_.Validate(false);
    if (!outcome.valid) {
        ShowInformation(outcome.message);
        ReturnFocus(this);
    }
    validating_ = false;
}

void TDataCombo::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    emit entered();
}

void TDataCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Leaving for another window or a popup menu is not leaving the field
    // (the dialog checks its active field when it is deactivated), and
    // neither is the field being hidden with its closing dialog.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason
        || !isVisible())
        return;
    DoExit();
}

void TDataCombo::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys that produce no single printable character reach the base class untouched.
    const bool character = typed.size() == 1 && typed[0].isPrint();
    if (!character) {
        QComboBox::keyPressEvent(event); // navigation, backspace, list keys
        return;
    }
    // Only what a plain number needs may be typed, in upper case.
    const QChar c = typed[0].toUpper();
    // Any other printable character is swallowed by accepting the event without passing it on.
    if (!(c.isDigit() || c == u'-' || c == u'.' || c == u'E')) {
        event->accept();
        return;
    }
    // The key is forwarded as a copy carrying the upper-cased text, so a typed "e" enters as "E".
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), QString(c),
                    event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QComboBox::keyPressEvent(&upper);
}

} // namespace kestro
