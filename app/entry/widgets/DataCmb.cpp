/*
 * Joins a QComboBox to a NumericEntry, which gets and sets the edit text through the lambdas
 * passed in, is given two formatters and is given MapItemToValue as a further callback. A
 * TEntryFieldHelper keeps the label and runs the exit check. Focus loss, EntryIsValid and
 * EntryIsValidAsChecked all lead to DoExit, and keyPressEvent filters typed characters before the
 * combo sees them.
 */
#include "DataCmb.h"

#include "FieldUnits.h"
#include "FloatFormat.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>
#include <cstdint>

namespace kestro {

TDataCombo::TDataCombo(QWidget* parent) :
  QComboBox(parent), entry_(
                         {[this] { return currentText(); }, [this](const QString& t) { setEditText(t); }},
                         [this](long double v) { return Format(v); },
                         [](long double v) { return FormatGeneral(v, kCellDigits); },
                         [this](const QString& t) { return MapItemToValue(t); }),
  field_(*this, ExpandComboUnits)
{
    // Editable so that setEditText works; NoInsert keeps typed text from being added to the list
    // as a new item.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setEditText(QStringLiteral("0"));
}

QString TDataCombo::Format(long double value) const
{
    if (!entry_.IntegerOnly())
        return FormatGeneral(value, kCellDigits);
    // Truncation goes toward zero: 3.7 shows 3 and -3.7 shows -3. The upper bound is exclusive
    // because 2^63 does not fit in qint64; larger values and NaN, which fails both comparisons,
    // get the general format.
    const long double whole = std::trunc(value);
    if (whole >= INT64_MIN && whole < 9223372036854775808.0L)
        return QString::number(static_cast<qint64>(whole));
    return FormatGeneral(whole, kEntryDigits);
}

QString TDataCombo::MapItemToValue(const QString& text)
{
    // Without a parent the text is left as typed.
    if (!parentWidget())
        return text;
    const int index = findText(text, Qt::MatchExactly);
    // A text that matches no item, or an item beyond the end of Values, is left as it is. Example:
    // item Dense at index 1 with Values[1] equal to 120 shows 120 and returns it.
    if (index < 0 || index >= values_.size())
        return text;
    setEditText(values_[index]);
    return values_[index];
}

long double TDataCombo::Number() { return entry_.Number(); }

void TDataCombo::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        field_.RefreshLabel();
}

bool TDataCombo::EntryIsValid()
{
    DoExit();
    return entry_.LastValidationSucceeded();
}

bool TDataCombo::EntryIsValidAsChecked()
{
    // Skips a second check when the entry already holds its checked result.
    return entry_.CheckedAsIs() ? entry_.LastValidationSucceeded() : EntryIsValid();
}

// Unlike TDataEdit, the result of Exit is not used, so no acceptance signal is emitted.
void TDataCombo::DoExit()
{
    // The combo keeps the text as typed (an item name stays an item name).
    field_.Exit(entry_, false, [this] { emit exited(); });
}

void TDataCombo::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    emit entered();
}

void TDataCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (field_.LeavesField(*event))
        DoExit();
}

void TDataCombo::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed[0].isPrint();
    if (!character) {
        QComboBox::keyPressEvent(event); // navigation, backspace, list keys
        return;
    }
    // Only what a plain number needs may be typed, in upper case.
    const QChar c = typed[0].toUpper();
    // Any other printable character is accepted and dropped, so operators cannot be typed and no
    // expression can be entered here.
    if (!(c.isDigit() || c == u'-' || c == u'.' || c == u'E')) {
        event->accept();
        return;
    }
    // A copy of the event carries the upper-cased character, so a typed e arrives as E.
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), QString(c), event->isAutoRepeat(),
                    static_cast<ushort>(event->count()));
    QComboBox::keyPressEvent(&upper);
}

} // namespace kestro
