#pragma once
// TEditedFields: the numeric fields of a dialog that shows stored values,
// with the text each was given. A field whose text is still the one it was
// given writes nothing back, so a value keeps its full precision (a field
// shows fewer digits than a value holds) and merely looking at a project
// never marks it changed.
//
// It also remembers the field left last: an action taken from a button
// (whose click takes the focus from the field) must not act while that
// field's entry was refused and the focus is on its way back to it.

#include "DataEdit.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QWidget;

namespace kestro {

class TEditedFields {
public:
    // Sets the field's text (its start in view) and remembers it as the
    // text given.
    void Show(TDataEdit* field, const QString& text);
    // The text differs from the one given (the user typed).
    bool Edited(TDataEdit* field) const;
    // The field's text was written back: it is the one given from now on.
    void Written(TDataEdit* field);
    void Clear();

    // Call from the field's exited signal.
    void Left(TDataEdit* field) { lastLeft_ = field; }
    // False while the form's active field or the field left last holds an
    // entry that is not valid; its message is shown once (not again when its
    // check has already reported it).
    bool NoRefusedEntry(QWidget* form) const;

private:
    QHash<const TDataEdit*, QString> shown_;
    QPointer<TDataEdit> lastLeft_;
};

} // namespace kestro
