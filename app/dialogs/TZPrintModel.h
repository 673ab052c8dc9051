#pragma once
// The "Option of Printing t-z Curves" window without a screen: whether the
// report prints internally generated t-z curves at the depths of TblTZDepth.
// The depths themselves are edited in that table's window and are kept
// whether printing is on or off.

#include "ProgramData.h"

namespace kestro {

class TProject;

class TTZPrintModel {
public:
    bool Print = false;

    void Load(const TProgramData& data) { Print = data.PrintTZCurves == 1; }
    // The depths can be edited while printing is on.
    bool EditDepthsEnabled() const { return Print; }
    void Store(TProject& project) const;
};

} // namespace kestro
