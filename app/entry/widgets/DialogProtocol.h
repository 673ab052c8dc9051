#pragma once
// The rules every input dialog follows with its numeric fields: a dialog does
// not close, and does not give up activation, while the field the user is in
// holds an invalid entry; the field keeps the focus and shows its message.

class QWidget;

namespace kestro {

class TNumericField;

// The numeric field that is the form's active control, if any.
TNumericField* ActiveNumericField(QWidget* form);

// True while the focus is on its way back to a field of the form whose entry
// was just refused (its message shown) from another control of the form, as
// when a click on one of its buttons took the focus from the field: the form
// is not left, closed or acted on, and nothing is reported again. The checks
// below include it.
bool ReturningToRefusedEntry(QWidget* form);

// On closing: false (refuse the close) when the active control is a numeric
// field whose entry is not valid.
bool FormMayClose(QWidget* form);

// On deactivation: when the active numeric field is not valid, the form is
// brought to the front again and false is returned (store nothing); true
// means the dialog may store its values.
bool FormMayDeactivate(QWidget* form);

// Before an action of one of the form's buttons (which may take the focus
// from a field and have it refused): false while the active field's entry
// is not valid (its message shown once) or the focus is on its way back to
// a refused entry.
bool FormMayAct(QWidget* form);

// On a switch to another child window: as FormMayDeactivate, but an entry
// whose own exit check has just run (the focus left it for the other child)
// is not checked and reported a second time: that check's outcome stands.
bool FormMaySwitchAway(QWidget* form);

} // namespace kestro
