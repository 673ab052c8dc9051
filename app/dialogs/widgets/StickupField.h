#pragma once
// The stick-up check of both section windows: when the stick-up field is
// left holding a negative length, the user is told it becomes 0, the field
// shows 0 and, while the user stays in the window, gets the focus back.

class QWidget;

namespace kestro {

class TDataEdit;

// form: the window the field belongs to.
void CheckStickupWhenLeft(QWidget* form, TDataEdit* field);

} // namespace kestro
