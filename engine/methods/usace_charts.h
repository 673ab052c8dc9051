#pragma once
// The bearing capacity factor chart of the USACE method.
namespace kestro {

// Nq of a driven pile tip in sand by friction angle (degrees): 1.0 at and
// below 0°, 415.1 from 50° on, linear between the charted angles.
double usaceBearingFactor(double phi);

}  // namespace kestro
