#pragma once
// Grid unit codes: a compact description of a value's units ("F/L2^2") from
// which both the displayed units and the factor between English and SI values
// follow.
//
// A units string is numerator or numerator "/" denominator; each side is a
// force term (F, F0..F6 with an optional "^d"), one separator character and a
// length term (L, L0..L3 with an optional "^d"); either term may be missing.

#include "UnitSystem.h"

#include <QString>

namespace kestro {

// The multiplier that converts a value in these units from one system to the
// other: English to SI divides by the SI-to-English factor, SI to English
// multiplies by it, and every other pair (Dimensions) gives 1.
long double UnitFactor(UnitSystem from, UnitSystem to, const QString& units);

// The units in words for a system: "F/L2^2" reads lbs/ft^2, kN/m^2 or F/L^2.
QString UnitsCaption(const QString& units, UnitSystem system);

} // namespace kestro
