#pragma once
// What the dialogs ask of any numeric entry field, whatever its widget.

namespace kestro {

class TNumericField {
public:
    virtual ~TNumericField() = default;
    // Runs the exit validation and tells whether the entry is valid and in range.
    virtual bool EntryIsValid() = 0;
    // The same answer without a second message for the same entry: when the
    // text is still what the last exit validation left (the field was just
    // left and reported it), that outcome stands; otherwise the validation
    // runs.
    virtual bool EntryIsValidAsChecked() = 0;
};

} // namespace kestro
