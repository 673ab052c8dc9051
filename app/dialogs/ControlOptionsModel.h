#pragma once
// The "Control Options" window without a screen: the length of a computation
// increment, how often the report prints an increment, and the user's text
// editor (a setting of the program, not of the project).

#include "ProgramData.h"

#include <QString>

namespace kestro {

class TProject;

class TControlOptionsModel {
public:
    long double IncrementLength = 1.0L; // ft or m
    long double PrintEvery = 1.0L; // as typed; stored rounded
    QString TextEditor; // empty: the desktop's default application

    // An increment below 1E-6 (none, or not a length the engine can step
    // with) shows as 1.
    void Load(const TProgramData& data, const QString& textEditor);
    // Writes the increment and the print interval (to the nearest integer,
    // halves to even). An increment below 1E-6 is stored, and shown, as 1:
    // the engine steps down the pile by a positive increment.
    void Store(TProject& project);

    static long double UsableIncrement(long double length);
};

} // namespace kestro
