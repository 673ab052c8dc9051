#pragma once
// The constants the engineering rules are written with, each in one place.
// Like every engineering constant of the engine they are held in single
// precision and used in double-precision arithmetic (see precision.h). A
// rule keeps the form it is written in: π is 3.14159 in most formulas but
// 3.1416 in others, and two SI forms of 3,500 psf stand side by side.
#include "precision.h"

namespace kestro {

// π as the rules write it.
inline constexpr double kPi = sp(3.14159);           // perimeters, displaced volumes, plug friction, Revised Lambda
inline constexpr double kPiShort = sp(3.1416);       // section areas, equivalent diameter, load transfer
inline constexpr double kQuarterPi = sp(0.7853975);  // tip areas

// Angles.
inline constexpr double kDegreesPerRadian = sp(57.2958);
inline constexpr double kRadiansPerDegreeOfTaper = sp(0.01745);  // the taper angle of the pile geometry

// Lengths and areas.
inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kMillimetresPerMetre = 1000.0;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
inline constexpr double kSquareMillimetresPerSquareMetre = 1000000.0;
inline constexpr double kMillimetresPerInch = sp(25.4);
inline constexpr double kMetresPerInch = sp(0.0254);
inline constexpr double kMetresPerMillimetre = sp(0.001);
inline constexpr double kSquareMetresPerSquareFoot = sp(0.0929);
// Inches per metre: the USACE curve shapes take 39.37; the API-family shapes,
// the Q-w movements and the assumed tip movements take 39.79, as written.
inline constexpr double kInchesPerMetre = sp(39.37);
inline constexpr double kInchesPerMetreOfApiShapes = sp(39.79);

// Forces and stresses.
inline constexpr double kPoundsPerKip = 1000.0;
inline constexpr double kPsfPerKsf = 1000.0;  // also pcf per kcf
inline constexpr double kKpaPerKsf = sp(47.88);
inline constexpr double kPsfPerKpa = sp(20.89);  // the USACE sand t-z hyperbola is drawn in psf
inline constexpr double kKpaPerPsi = sp(6.8948);

// The effective stress of 3,500 psf: 3.5 ksf, and in SI 167.58 kPa where it
// fixes the critical depth of the limited stress (option 1), 168 kPa where it
// fixes the critical depth of the USACE end bearing.
inline constexpr double kThresholdStressKsf = 3.5;
inline constexpr double kCriticalDepthStressKpa = sp(167.58);
inline constexpr double kUsaceCriticalDepthStressKpa = 168.0;

}  // namespace kestro
