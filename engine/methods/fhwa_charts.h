#pragma once
// The design charts of the FHWA method, read as tables with linear
// interpolation; every lookup holds its end values beyond the charted range.
// Units are those of the charts: ksf for strengths, ft³/ft (ft²) for the
// displaced volume per unit length, degrees for angles.
namespace kestro {

// What overlies a clay layer decides which adhesion chart applies.
enum class AdhesionCase : int {
  SandOverClay = 1,
  SoftClayOverStiffClay = 2,
  StiffClay = 3,
};

// Adhesion factor α at the undrained strength cu (ksf) and the penetration
// ratio R (depth of penetration into clay over the pile diameter).
double fhwaAdhesionFactor(AdhesionCase chart, double cuKsf, double penetrationRatio);

// δ/φ by displaced volume and pile type (1 steel pipe, 2 timber, 3 precast
// concrete, 4 step-taper, 5 uniform taper, 6 H-pile, 7 tapered monotube;
// any other type reads the steel pipe column).
double fhwaDeltaRatio(double volumeFt2, int pileType);

// Correction factor CF on Kδ for a wall friction ratio δ/φ other than 1.
double fhwaCorrectionFactor(double deltaRatio, double phi);

// The four Kδ charts, each drawn for one friction angle.
enum class KDeltaChart { Phi25, Phi30, Phi35, Phi40 };

// Kδ of one chart at the taper angle ω (degrees) and the displaced volume,
// linear in V between the curves for 0.1, 1.0 and 10 ft³/ft.
double fhwaKDeltaChart(KDeltaChart chart, double taperDegrees, double volumeFt2);

// Kδ at any friction angle: below 25° the 25° chart, from 40° the 40° chart,
// linear in φ between neighbouring charts. `lastChartFrom` is the angle from
// which the 40° chart alone applies (40, or 39.99999 in SI computations).
double fhwaKDelta(double phi, double taperDegrees, double volumeFt2, double lastChartFrom);

// Bearing capacity factor Nq' of the tip in sand.
double fhwaBearingFactor(double phi);

// Limiting unit tip resistance qL (ksf), before the factor 2 of the method.
double fhwaLimitingTipResistance(double phi);

// Tip coefficient αt at φ and the ratio of embedded length to diameter,
// linear in the ratio between the curves for 20, 30 and 45.
double fhwaTipCoefficient(double phi, double lengthOverDiameter);

}  // namespace kestro
