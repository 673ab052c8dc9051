#pragma once
// What the dialogs ask of any numeric entry field, whatever its widget.

namespace kestro {

class TNumericField {
public:
    virtual ~TNumericField() = default;
    // Runs the exit validation and tells whether the entry is valid and in range.
    virtual bool EntryIsValid() = 0;
};

} // namespace kestro
