#pragma once
// Gives the focus back to a field after a failed check. It goes through the
// event loop, after the message and whatever focus change is under way, so
// that the field ends up focused and its window active again.

class QWidget;

namespace kestro {

void ReturnFocus(QWidget* field);

// Brings a dialog to the front again (also as a child window of the main
// window), through the event loop.
void BringToFront(QWidget* form);

// The field whose refused entry the focus is on its way back to (queued by
// ReturnFocus, not yet run), or nullptr. A click on a button of the field's
// dialog takes the focus from the field first: the dialog must then not act
// on what the field holds, and must not report it a second time.
QWidget* PendingReturn();

// True while one of the two above moves the focus back. A field that loses
// the focus then is not being left by the user and checks nothing: two
// windows with invalid entries would otherwise pull each other forward.
bool ReturningFocus();

} // namespace kestro
