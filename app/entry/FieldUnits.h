#pragma once
// Units shown in the label of a numeric entry field. The field's units string
// uses the same codes as the grids but is expanded by simpler rules: of the
// force codes only the first found (in the order F6, F5, F4, F2, F1, F) is
// replaced, then of the length codes only the first found (L2, L1, L3, L).
// In Dimensions the string is shown unchanged.

#include "UnitSystem.h"

#include <QString>

namespace kestro {

// TDataEdit's expansion ("F/L2^3" reads lbs/ft^3 or kN/m^3).
QString ExpandEditUnits(const QString& units, UnitSystem system);

// TDataCombo's expansion: every "F" becomes lbs or kN, then every "L" in or m.
QString ExpandComboUnits(const QString& units, UnitSystem system);

// The label caption: the caption alone, or caption " (" units ")".
QString LabelCaption(const QString& caption, const QString& units, const QString& expandedUnits);

} // namespace kestro
