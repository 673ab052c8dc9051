/*
 * Joins a QLineEdit to a NumericEntry, which reads and writes the text through the lambdas passed
 * in and formats through Format, and to a TEntryFieldHelper that keeps the label and runs the exit
 * check. Focus loss, Enter and EntryIsValid all run DoExit, which emits entryAccepted only when
 * the helper's check succeeds.
 */
#include "DataEdit.h"

#include "FieldUnits.h"
#include "FloatFormat.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace kestro {

TDataEdit::TDataEdit(QWidget* parent) :
  QLineEdit(parent),
  entry_(
      {[this] { return text(); }, [this](const QString& t) { setText(t); }},
      [this](long double v) { return Format(v); }, [this](long double v) { return Format(v); }),
  field_(*this, ExpandEditUnits)
{
    setText(QStringLiteral("0"));
}

QString TDataEdit::Format(long double value) const
{
    // Both formatter slots use this, so the Hex setting applies to every formatted value.
    return hex_ ? FormatHex(value) : FormatGeneral(value, kEntryDigits);
}

void TDataEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        field_.RefreshLabel();
}

bool TDataEdit::EntryIsValid()
{
    DoExit();
    return entry_.LastValidationSucceeded();
}

bool TDataEdit::EntryIsValidAsChecked()
{
    return entry_.CheckedAsIs() ? entry_.LastValidationSucceeded() : EntryIsValid();
}

void TDataEdit::DoExit()
{
    if (field_.Exit(entry_, true, [this] { emit exited(); }))
        emit entryAccepted();
}

void TDataEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit entered();
}

void TDataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (field_.LeavesField(*event))
        DoExit();
}

void TDataEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        DoExit();
        // With the checked value selected, the next typed digit replaces it, while an operator is
        // appended by the branch below.
        selectAll();
        event->accept(); // Enter itself is swallowed
        return;
    }
    // An operator typed over a fully selected value is appended to it:
    // with 10 selected, *2 gives 10*2.
    static const QString kOperators = QStringLiteral("+-/*^=%!");
    const QString typed = event->text();
    // end(false) puts the cursor after the text and clears the selection, so the base class
    // inserts instead of replacing.
    if (typed.size() == 1 && kOperators.contains(typed[0]) && hasSelectedText() && selectedText() == text())
        end(false);
    QLineEdit::keyPressEvent(event);
}

} // namespace kestro
