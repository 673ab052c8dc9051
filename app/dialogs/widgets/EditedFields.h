#pragma once
// TEditedFields: the numeric fields of a dialog that shows stored values,
// with the text each was given. A field whose text is still the one it was
// given writes nothing back, so a value keeps its full precision (a field
// shows fewer digits than a value holds) and merely looking at a project
// never marks it changed.

#include "DataEdit.h"

#include <QHash>
#include <QString>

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
    void Clear() { shown_.clear(); }

private:
    QHash<const TDataEdit*, QString> shown_;
};

} // namespace kestro
