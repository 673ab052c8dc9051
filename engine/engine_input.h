#pragma once
// The run's input as the engine holds it after reading the project data file
// and the CPT data file: one immutable description of the pile, the soil
// profile and the options, in the project's unit system (English: ft, in,
// kips, psf on input and ksf inside; SI: m, mm, kN, kPa).
#include <array>
#include <string>
#include <vector>

#include "methods/engineering_constants.h"
#include "methods/method_numbers.h"

namespace kestro {

// Limits of the run (sizes the interactive program keeps within; the reader
// refuses anything larger).
inline constexpr int kMaxSoilPoints = 80;
inline constexpr int kMaxTzPrintDepths = 100;
inline constexpr int kMaxAreaRows = 100;
inline constexpr int kMaxCptPoints = 1000;
inline constexpr int kMaxSegments = 500;

enum class UnitSystem { English = 1, SI = 2 };

// Fields of a soil profile point, numbered as in the project data file.
enum Field : int {
  kDepth = 1,
  kSoilType = 2,
  kK = 3,           // lateral earth pressure coefficient
  kGamma = 4,       // effective unit weight
  kPhi = 5,         // friction angle, degrees
  kNq = 6,          // bearing capacity factor
  kFmax = 7,        // maximum unit friction
  kQmax = 8,        // maximum unit bearing
  kCu = 9,          // undrained shear strength
  kCr = 10,         // remolded strength (clay); blow count as read for sand and silt
  kNOrYsr = 11,     // blow count (sand, silt) or yield stress ratio (clay)
  kPiOrFUser = 12,  // plasticity index, or user unit skin friction (see below)
  kQcOrQUser = 13,  // cone resistance, or user unit end bearing
  kFUser = 14,      // user unit skin friction as read
  kQUser = 15,      // user unit end bearing as read
  kLrfdFriction = 16,
  kLrfdBearing = 17,
};
inline constexpr int kFieldCount = 17;

// "No limit" value of a maximum unit friction or bearing left at zero.
inline constexpr double kNoLimit = 9999999.0;

struct ProfilePoint {
  std::array<double, kFieldCount + 1> field{};  // 1-based; field[0] unused
  bool fmaxUnlimited = false;                   // printed with a mark in the report
  bool qmaxUnlimited = false;

  double& operator[](int f) { return field[static_cast<size_t>(f)]; }
  double operator[](int f) const { return field[static_cast<size_t>(f)]; }
  double depth() const { return field[kDepth]; }
  double soilType() const { return field[kSoilType]; }
};

struct AreaRow {
  double distanceFromHead = 0;
  double area = 0;
};

struct CptProfile {
  std::vector<double> depth;
  std::vector<double> qc;
};

struct EngineInput {
  std::string title, designer, jobNumber;  // first 72 characters each, blank-padded

  UnitSystem unitSystem = UnitSystem::English;
  int unitSystemCode = 1;  // as read; any value but 1 is SI
  int printEvery = 1;

  double ncPerimeter = 0;  // in / mm; 0 for a circular pile
  double ncTipArea = 0;    // ft² / m² (English input in in² is divided by 144)
  double ncTipAreaAsRead = 0;
  double outerDiameter = 0;  // in / mm; the equivalent circle for a noncircular pile
  double outerDiameterAsRead = 0;
  double innerDiameter = 0;  // in / mm
  double innerDiameterAsRead = 0;
  double elasticModulus = 0;
  double totalLength = 0;  // as read; see embeddedLength()
  double stickupLength = 0;

  double endSectionLength = 0;
  double endSectionInnerDiameter = 0;

  double zeroFrictionLength = 0;
  double incrementLength = 0;
  int pileType = 1;
  double taperAngle = 0;
  int loadTransferMethod = 4;
  int offshoreMethods = 1;
  int reducedResistance = 0;

  std::array<int, 10> capacityMethods{};  // 1-based, order FHWA..UWA

  double soilDepth = 0;
  double constantArea = 0;

  std::vector<ProfilePoint> points;

  int printTzCurves = 0;
  std::vector<double> tzPrintDepths;

  int loadDirection = 0;  // 0 compression, 1 tension
  double tensionFactor = 1.0;

  int clayCondition = 0;  // 0 undrained, 1 drained
  int plugCondition = 0;  // 0 computed, 1 plugged, 2 unplugged

  int areaRowCount = 0;
  int areaMode = 0;  // 0 from the section, 1 constant, 2 table
  std::vector<AreaRow> areaRows;

  int criticalDepthOption = 0;
  double criticalDepth = 0;

  bool isEnglish() const { return unitSystem == UnitSystem::English; }
  bool isTension() const { return loadDirection == 1; }
  bool selected(int method) const { return capacityMethods[static_cast<size_t>(method)] == 1; }
  bool selected(Method method) const { return selected(static_cast<int>(method)); }
  bool transfersLoadBy(Method method) const { return loadTransferMethod == static_cast<int>(method); }
  double embeddedLength() const { return totalLength - stickupLength; }
  // Diameters are given in inches or millimetres, lengths in feet or metres.
  double diameterPerLength() const { return isEnglish() ? kInchesPerFoot : kMillimetresPerMetre; }
};

}  // namespace kestro
