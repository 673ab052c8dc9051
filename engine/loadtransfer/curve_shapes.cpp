#include "curve_shapes.h"

#include <algorithm>
#include <cmath>

#include "engineering_constants.h"

namespace kestro {
namespace {

using Shape = std::array<double, kCurvePoints>;

Shape single(const Shape& values) {
  Shape out{};
  for (size_t j = 0; j < values.size(); ++j) out[j] = sp(values[j]);
  return out;
}

// Movements of the sand shape, inches.
const Shape kSandMovementApi = single({0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.09, 0.1, 0.5, 2.0});
const Shape kSandRatioApi = single({0, 0.1, 0.2, 0.4, 0.6, 0.8, 0.9, 1.0, 1.0, 1.0});
const Shape kSandMovementUsace = single({0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0});

// Clay shapes: API movement as a fraction of the diameter; USACE in inches.
const Shape kClayMovementPerDiameterApi = single({0, 0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.2});
const Shape kClayRatioApi = single({0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.9, 0.9, 0.9, 0.9});
const Shape kClayMovementUsace = single({0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0});
const Shape kClayRatioUsace = single({0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93});

// Q-w shapes: API tip movement as a fraction of the diameter; USACE in inches.
const Shape kQwMovementPerDiameterApi = single({0, 0.0005, 0.001, 0.002, 0.013, 0.042, 0.073, 0.1, 0.15, 0.2});
const Shape kQwRatioApi = single({0, 0.0625, 0.125, 0.25, 0.5, 0.75, 0.9, 1.0, 1.0, 1.0});
const Shape kQwMovementUsace = single({0, 0.0001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0});

// Modulus of the USACE sand curve, psf per inch, from the friction angle.
double usaceSandModulus(double phi) {
  const double rise = sp(1333.3);
  if (phi <= 28) return 6000.0;
  if (phi <= 31) return 6000.0 + rise * (phi - 28.0);
  if (phi <= 32) return 10000.0;
  if (phi <= 34) return 10000.0 + rise * (phi - 32.0);
  if (phi <= 35) return 14000.0;
  if (phi <= 38) return 14000.0 + rise * (phi - 35.0);
  return 18000.0;
}

}  // namespace

CurvePoints sandTzShape(double peak, double phi, CurveFamily family, const ShapeUnits& units) {
  CurvePoints c;
  if (family == CurveFamily::Api) {
    for (size_t j = 0; j < kCurvePoints; ++j) {
      c.movement[j] = units.english ? kSandMovementApi[j] : kSandMovementApi[j] / kInchesPerMetreOfApiShapes;
      c.load[j] = kSandRatioApi[j] * peak;
    }
    return c;
  }
  // A hyperbola in psf through the origin with initial modulus k and asymptote Tp.
  const double toPsf = units.english ? kSquareInchesPerSquareFoot : kPsfPerKpa;  // psi or kPa to psf
  const double tp = peak * toPsf;
  const double k = usaceSandModulus(phi);
  for (size_t j = 1; j < kCurvePoints; ++j) {
    const double z = kSandMovementUsace[j];
    c.load[j] = tp <= 1e-9 ? 0.0 : z / (z / tp + 1.0 / k) / toPsf;
    c.movement[j] = units.english ? z : z / kInchesPerMetre;
  }
  return c;
}

CurvePoints clayTzShape(double peak, CurveFamily family, const ShapeUnits& units) {
  CurvePoints c;
  for (size_t j = 0; j < kCurvePoints; ++j) {
    if (family == CurveFamily::Api) {
      c.movement[j] = kClayMovementPerDiameterApi[j] * units.diameter;
      c.load[j] = kClayRatioApi[j] * peak;
    } else {
      // Inches, like the USACE sand shape: metres in SI.
      c.movement[j] = units.english ? kClayMovementUsace[j] : kClayMovementUsace[j] / kInchesPerMetre;
      c.load[j] = kClayRatioUsace[j] * peak;
    }
  }
  return c;
}

CurvePoints qwShape(double qmax, int tipSoilType, double phiDeepest, CurveFamily family, const ShapeUnits& units) {
  CurvePoints c;
  if (family == CurveFamily::Api) {
    for (size_t j = 0; j < kCurvePoints; ++j) {
      c.movement[j] = kQwMovementPerDiameterApi[j] * units.diameter;
      c.load[j] = kQwRatioApi[j] * qmax;
    }
    return c;
  }
  for (size_t j = 1; j < kCurvePoints; ++j) {
    const double w = units.english ? kQwMovementUsace[j] : kQwMovementUsace[j] / kInchesPerMetreOfApiShapes;
    c.movement[j] = w;
    if (tipSoilType == 1 || tipSoilType == 3) {
      // Sand and silt: a power law reaching qmax at 5 % of the diameter and
      // rising beyond it.
      const double x = w / (sp(0.05) * units.diameter);
      if (phiDeepest <= 31)
        c.load[j] = qmax * std::sqrt(x);
      else if (phiDeepest <= 38)
        c.load[j] = qmax * std::pow(x, sp(0.333));
      else
        c.load[j] = qmax * std::pow(x, 0.25);
    } else {
      c.load[j] = std::min(qmax, 0.5 * qmax * std::sqrt(w / (sp(0.01) * units.diameter)));
    }
  }
  return c;
}

}  // namespace kestro
