#pragma once
// The "Critical Depths Used by US Army Method" window without a screen: the
// rule that fixes the critical depth of sand for USACE. The Computation
// Methods window edits the same two fields; whichever stores last wins.

#include "ProgramData.h"

namespace kestro {

class TProject;

class TCriticalDepthModel {
public:
    int Option = 0; // 0 original recommendations, 1 at 3,500 psf (185 kPa), 2 user-specified
    long double Depth = 0.0L; // ft or m

    void Load(const TProgramData& data);
    // The depth field is shown only for the user-specified depth.
    bool DepthVisible() const { return Option == 2; }
    // Writes the option and the depth (also when the depth is not shown).
    void Store(TProject& project) const;
};

} // namespace kestro
