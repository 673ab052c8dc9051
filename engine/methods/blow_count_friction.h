#pragma once
// Friction angle of a soil from its SPT blow count and effective stress.
namespace kestro {

// φ in degrees from the blow count N and the effective vertical stress p in
// psi, composed from three φ(N) curves drawn for p = 0, 20 and 40 psi.
double frictionAngleFromBlowCount(double n, double pPsi);

}  // namespace kestro
