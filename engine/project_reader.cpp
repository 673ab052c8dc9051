/*
 * Parses the free-format project data file group by group in one fixed order, and checks each
 * group right after endGroup so that a refusal through failAtGroup names the group it came from.
 * The title lines come first, then the unit system and counts, the section geometry, the end
 * section, the pile and method options, the capacity flags, the soil depth, the soil points, the
 * t-z print depths, the load, the clay and plug conditions, the area rows and the critical depth.
 * Each soil point is read as two lines, checked, and then normalized by adjustProfilePoint before
 * the next point is read. The CPT file is read apart from this into parallel depth and qc columns
 * whose depths never decrease.
 */
#include "project_reader.h"

#include <array>
#include <cmath>
#include <string>

#include "fixed_format.h"
#include "free_format_reader.h"
#include "input_error.h"
#include "methods/engineering_constants.h"

namespace kestro {
namespace {

// Width given to textLine for each of the three heading lines: title, designer and job number.
constexpr int kTitleWidth = 72;

// A value quoted in a message, without the padding of its field.
std::string value(double v, int decimals = 4) {
  // Formats into a fixed field 40 wide and drops the blanks that lead it; a field made only of
  // blanks is returned whole.
  const std::string field = fmt::F(v, 40, decimals);
  const size_t first = field.find_first_not_of(' ');
  return first == std::string::npos ? field : field.substr(first);
}

// Checks of values just read: a failure names the line of their group.
void requireRange(const FreeFormatReader& in, int v, int lo, int hi, const std::string& name) {
  // Both bounds are inclusive: with 1 and 7, the values 1 and 7 pass and 0 or 8 are refused.
  if (v < lo || v > hi)
    in.failAtGroup(name + " IS " + std::to_string(v) + "; IT MUST LIE FROM " + std::to_string(lo) + " TO " +
                   std::to_string(hi));
}

void requireChoice(const FreeFormatReader& in, int v, const std::string& name, const char* zero, const char* one) {
  // zero and one are glued after the digits in the message, such as " (UNDRAINED)"; an empty
  // string adds nothing.
  if (v != 0 && v != 1) in.failAtGroup(name + " IS " + std::to_string(v) + "; IT MUST BE 0" + zero + " OR 1" + one);
}

// `name` is completed by the item being read ("... OF SOIL POINT 3").
void requireNotNegative(const FreeFormatReader& in, double v, const char* name) {
  // Only a negative value is refused; zero passes.
  if (v < 0.0) in.failAtGroup(name + in.itemSuffix() + " IS " + value(v) + "; IT CANNOT BE NEGATIVE");
}

// Line A of a soil point: depth, type, K, γ', φ, Nq.
void readLineA(FreeFormatReader& in, ProfilePoint& p, const ProfilePoint* above, int index) {
  // Field names in file order, one for each of the six values read from kDepth on.
  static constexpr std::string_view kLineA[] = {"depth",
                                                "soil type",
                                                "lateral earth pressure coefficient",
                                                "effective unit weight",
                                                "friction angle",
                                                "bearing capacity factor"};
  // Ties the length of the name table to the span kDepth to kNq, so a change to either one fails
  // at compile time.
  static_assert(kNq - kDepth + 1 == std::size(kLineA));
  in.realGroup(kLineA, &p[kDepth]);
  // The type is held as a real and compared exactly: 1.5 or 2.0001 is refused.
  const double type = p.soilType();
  if (type != 1.0 && type != 2.0 && type != 3.0)
    in.failAtGroup("SOIL POINT " + std::to_string(index) + " HAS SOIL TYPE " + value(type) +
                   "; IT MUST BE 1 (SAND), 2 (CLAY) OR 3 (SILT)");
  // Equal depths pass, so two points may share a depth; the first point has no point above it and
  // skips this check.
  if (above != nullptr && p.depth() < above->depth())
    in.failAtGroup("SOIL POINT " + std::to_string(index) + " LIES ABOVE THE POINT BEFORE IT (DEPTH " +
                   value(p.depth()) + " AFTER " + value(above->depth()) + "); DEPTHS MUST NOT DECREASE");
  requireNotNegative(in, p[kK], "THE LATERAL EARTH PRESSURE COEFFICIENT");
  requireNotNegative(in, p[kGamma], "THE EFFECTIVE UNIT WEIGHT");
  // The angle must lie in [0, 90): exactly 90 is refused.
  if (p[kPhi] < 0.0 || p[kPhi] >= 90.0)
    in.failAtGroup("THE FRICTION ANGLE" + in.itemSuffix() + " IS " + value(p[kPhi]) +
                   " DEGREES; IT MUST LIE FROM 0 TO BELOW 90");
  requireNotNegative(in, p[kNq], "THE BEARING CAPACITY FACTOR");
}

// Line B of a soil point: limits, strengths, blow count or yield stress
// ratio, PI, qc, user unit values, LRFD factors.
void readLineB(FreeFormatReader& in, ProfilePoint& p) {
  static constexpr std::string_view kLineB[] = {"maximum unit friction",
                                                "maximum unit bearing",
                                                "undrained shear strength",
                                                "remolded shear strength or blow count",
                                                "blow count or yield stress ratio",
                                                "plasticity index",
                                                "cone resistance",
                                                "user unit skin friction",
                                                "user unit end bearing",
                                                "LRFD factor on friction",
                                                "LRFD factor on bearing"};
  // The same compile-time tie, for line B and the span kFmax to kLrfdBearing.
  static_assert(kLrfdBearing - kFmax + 1 == std::size(kLineB));
  in.realGroup(kLineB, &p[kFmax]);
  // Sand and silt carry their blow count where clay has its remolded strength.
  const bool clay = p.soilType() == 2.0;
  requireNotNegative(in, p[kCu], "THE UNDRAINED SHEAR STRENGTH");
  // The soil type changes only the wording of the message; each value gets the same sign check.
  requireNotNegative(in, p[kCr], clay ? "THE REMOLDED SHEAR STRENGTH" : "THE BLOW COUNT");
  requireNotNegative(in, p[kNOrYsr], clay ? "THE YIELD STRESS RATIO" : "THE BLOW COUNT OR YIELD STRESS RATIO");
  // PI and qc are checked in their shared slots before adjustProfilePoint may replace them with
  // the user unit values.
  requireNotNegative(in, p[kPiOrFUser], "THE PLASTICITY INDEX");
  requireNotNegative(in, p[kQcOrQUser], "THE CONE RESISTANCE QC");
}

// The tip diameter of a tapered pile at its embedded length must stay above
// zero: the tip area and the FHWA perimeter would turn meaningless. The
// largest admissible angle is arctan((D/2)/L) with L the embedded length in
// the unit of the diameter, as the interactive program's warning gives it.
void checkTaper(const FreeFormatReader& in, const EngineInput& input) {
  // Range [0, 90) as for the friction angle; the tip check below then runs only for a positive
  // angle.
  if (input.taperAngle < 0.0 || input.taperAngle >= 90.0)
    in.failAtGroup("THE TAPER ANGLE IS " + value(input.taperAngle) + " DEGREES; IT MUST LIE FROM 0 TO BELOW 90");
  if (!(input.taperAngle > 0.0)) return;
  // The embedded length is brought into the unit of the diameter, since the taper takes
  // 2·L·tan(angle) off the diameter over that length.
  const double length = input.embeddedLength() * input.diameterPerLength();
  // Example: D 12 and L 600 with an angle whose tangent is 0.01 give 12 − 2·600·0.01 = 0, which is
  // refused.
  const double tipDiameter = input.outerDiameter - 2.0 * length * std::tan(input.taperAngle * kRadiansPerDegreeOfTaper);
  // Only a positive tip diameter passes; a tip of exactly zero is refused too.
  if (tipDiameter > 0.0) return;
  // The inverse of the line above: tan(largest) = (D/2)/L is the angle at which the tip diameter
  // just reaches zero.
  const double largest = std::atan(input.outerDiameter / 2.0 / length) / kRadiansPerDegreeOfTaper;
  in.failAtGroup("THE TAPER ANGLE OF " + value(input.taperAngle) + " DEGREES LEAVES THE PILE A TIP DIAMETER OF " +
                 value(tipDiameter) + (input.isEnglish() ? " IN." : " MM.") +
                 " AT ITS EMBEDDED LENGTH; THE TAPER ANGLE SHOULD BE SMALLER THAN " + value(largest, 3) + " DEGREES");
}

// Both bounds are inclusive, as in requireRange.
void checkCount(const FreeFormatReader& in, int count, int minimum, int maximum, const std::string& what) {
  if (count < minimum || count > maximum)
    in.failAtGroup("THE NUMBER OF " + what + " IS " + std::to_string(count) + "; IT MUST LIE FROM " +
                   std::to_string(minimum) + " TO " + std::to_string(maximum));
}

}  // namespace

// Called once for each point right after its two lines pass their checks; the steps must run in
// this order.
void adjustProfilePoint(ProfilePoint& p, UnitSystem units, int offshoreMethods) {
  // Sand and silt carry their blow count in the remolded-strength position.
  if (p.soilType() == 1.0 || p.soilType() == 3.0) {
    // For sand and silt the blow count moves from kCr into kNOrYsr, replacing what line B put
    // there, and kCr becomes 0.
    p[kNOrYsr] = p[kCr];
    p[kCr] = 0.0;
  }
  // The values read are kept here, because the English conversion below rewrites these shared
  // slots and the offshore branch restores them.
  const double storedPi = p[kPiOrFUser];
  const double storedQc = p[kQcOrQUser];
  if (units == UnitSystem::English) {
    // English strengths and limits are held in ksf from here on; SI values keep the scale they
    // were read in.
    for (int f : {kFmax, kQmax, kCu, kCr}) p[f] /= kPsfPerKsf;
    // In English units the shared slots take the user unit skin friction and end bearing, scaled
    // like the strengths, in place of PI and qc.
    p[kPiOrFUser] = p[kFUser] / kPsfPerKsf;
    p[kQcOrQUser] = p[kQUser] / kPsfPerKsf;
  }
  // A maximum below 1e-10, zero included, means no cap: kNoLimit is stored, and the flag records
  // that none was given.
  if (p[kFmax] < 1e-10) {
    p[kFmax] = kNoLimit;
    p.fmaxUnlimited = true;
  }
  if (p[kQmax] < 1e-10) {
    p[kQmax] = kNoLimit;
    p.qmaxUnlimited = true;
  }
  // With the offshore methods on, the shared slots get back the PI and qc as read, undoing the
  // English replacement above.
  if (offshoreMethods == 1) {
    p[kPiOrFUser] = storedPi;
    p[kQcOrQUser] = storedQc;
  }
}

EngineInput readProjectData(std::string content, const std::string& fileLabel) {
  FreeFormatReader in(fileLabel, std::move(content));
  EngineInput input;
  input.title = in.textLine(kTitleWidth, "the title line");
  input.designer = in.textLine(kTitleWidth, "the designer line");
  input.jobNumber = in.textLine(kTitleWidth, "the job number line");

  // beginGroup and endGroup frame the values of one group; the checks that follow endGroup blame
  // that group.
  in.beginGroup();
  input.unitSystemCode = in.integer("unit system");
  input.printEvery = in.integer("print interval");
  const int pointCount = in.integer("number of soil points");
  in.endGroup();
  if (input.unitSystemCode != 1 && input.unitSystemCode != 2)
    in.failAtGroup("THE UNIT SYSTEM IS " + std::to_string(input.unitSystemCode) + "; IT MUST BE 1 (ENGLISH) OR 2 (SI)");
  // Code 1 is English and 2 is SI; every other code was refused just above.
  input.unitSystem = input.unitSystemCode == 1 ? UnitSystem::English : UnitSystem::SI;
  if (input.printEvery < 1)
    in.failAtGroup("THE PRINT INTERVAL MUST BE AT LEAST 1 (READ " + std::to_string(input.printEvery) + ")");
  // Checked before the points are read so that no count can overrun the profile.
  checkCount(in, pointCount, 2, kMaxSoilPoints, "SOIL POINTS");

  in.beginGroup();
  input.ncPerimeter = in.real("perimeter of a noncircular section");
  input.ncTipArea = in.real("tip area of a noncircular section");
  input.outerDiameter = in.real("outside diameter");
  input.innerDiameter = in.real("internal diameter");
  input.elasticModulus = in.real("modulus of elasticity");
  input.totalLength = in.real("total pile length");
  input.stickupLength = in.real("pile stickup length");
  in.endGroup();
  // The as-read copies keep the values from before the square-foot conversion and the
  // equivalent-circle substitution below.
  input.ncTipAreaAsRead = input.ncTipArea;
  input.outerDiameterAsRead = input.outerDiameter;
  input.innerDiameterAsRead = input.innerDiameter;
  if (input.isEnglish()) input.ncTipArea /= kSquareInchesPerSquareFoot;
  // With a perimeter given, D becomes perimeter/kPiShort and the bore is closed, whatever outside
  // and inside diameters were read.
  if (input.ncPerimeter > 1e-10) {
    // A noncircular section acts as the circle of the same perimeter.
    input.innerDiameter = 0.0;
    input.outerDiameter = input.ncPerimeter / kPiShort;
  }
  // Written as a negation so that a value that is not a number is refused too.
  if (!(input.outerDiameter > 0))
    in.failAtGroup("THE OUTSIDE DIAMETER OF THE PILE MUST BE GREATER THAN ZERO (READ " + value(input.outerDiameter) +
                   ")");
  // An inner diameter equal to the outside diameter passes, and so does zero.
  if (input.innerDiameter < 0 || input.innerDiameter > input.outerDiameter)
    in.failAtGroup("THE INTERNAL DIAMETER (" + value(input.innerDiameter) +
                   ") MUST LIE BETWEEN ZERO AND THE OUTSIDE DIAMETER (" + value(input.outerDiameter) + ")");
  if (!(input.embeddedLength() > 0))
    in.failAtGroup("THE EMBEDDED LENGTH (TOTAL LENGTH LESS STICKUP LENGTH) MUST BE GREATER THAN ZERO (READ " +
                   value(input.embeddedLength()) + ")");

  in.beginGroup();
  input.endSectionLength = in.real("length of the enhanced end section");
  input.endSectionInnerDiameter = in.real("internal diameter of the enhanced end section");
  in.endGroup();
  // A length below 1e-5 counts as none; the section then runs the whole pile, just 1e-7 short of
  // the total length.
  if (input.endSectionLength < 1e-5) {
    // No enhanced end section: the whole pile acts as one, with the pile's own bore.
    input.endSectionInnerDiameter = input.innerDiameter;
    input.endSectionLength = input.totalLength - 1e-7;
  }
  // Checked after the defaults, so a bore copied from the pile is checked as well.
  if (input.endSectionInnerDiameter < 0 || input.endSectionInnerDiameter > input.outerDiameter)
    in.failAtGroup("THE INTERNAL DIAMETER OF THE ENHANCED END SECTION (" + value(input.endSectionInnerDiameter) +
                   ") MUST LIE BETWEEN ZERO AND THE OUTSIDE DIAMETER (" + value(input.outerDiameter) + ")");

  in.beginGroup();
  input.zeroFrictionLength = in.real("zero friction length");
  input.incrementLength = in.real("increment of pile length");
  input.pileType = in.integer("pile type");
  input.taperAngle = in.real("taper angle");
  input.loadTransferMethod = in.integer("load-transfer method");
  input.offshoreMethods = in.integer("offshore methods flag");
  input.reducedResistance = in.integer("reduced resistance flag");
  in.endGroup();
  if (!(input.incrementLength > 0))
    in.failAtGroup("THE INCREMENT OF PILE LENGTH MUST BE GREATER THAN ZERO (READ " + value(input.incrementLength) +
                   ")");
  requireRange(in, input.pileType, 1, 7, "THE PILE TYPE");
  requireRange(in, input.loadTransferMethod, 1, kMethodCount, "THE LOAD-TRANSFER METHOD");
  requireChoice(in, input.offshoreMethods, "THE OFFSHORE METHODS FLAG", "", "");
  requireChoice(in, input.reducedResistance, "THE REDUCED RESISTANCE FLAG", " (UNFACTORED)", " (REDUCED)");
  // Runs last in its group because it needs the outside diameter and embedded length settled
  // above.
  checkTaper(in, input);

  // Indexed from 1 so that method m sits at index m, as it does in capacityMethods.
  std::array<std::string, kMethodCount + 1> flagNames;  // named until the group ends
  in.beginGroup();
  for (int m = 1; m <= kMethodCount; ++m) {
    flagNames[static_cast<size_t>(m)] = "capacity method flag " + std::to_string(m);
    input.capacityMethods[static_cast<size_t>(m)] = in.integer(flagNames[static_cast<size_t>(m)]);
  }
  in.endGroup();
  // Each flag must be 0 or 1, and at least one must be 1.
  bool anySelected = false;
  for (int m = 1; m <= kMethodCount; ++m) {
    requireChoice(in, input.capacityMethods[static_cast<size_t>(m)], "THE FLAG OF CAPACITY METHOD " + std::to_string(m),
                  "", "");
    anySelected = anySelected || input.selected(m);
  }
  if (!anySelected) in.failAtGroup("NO CAPACITY METHOD IS SELECTED; AT LEAST ONE OF THE NINE FLAGS MUST BE 1");

  in.beginGroup();
  input.soilDepth = in.real("depth of the deepest soil layer");
  input.constantArea = in.real("constant cross-section area");
  in.endGroup();

  // Sized once up front, so the pointer to the previous point stays valid while the next one is
  // read.
  input.points.resize(static_cast<size_t>(pointCount));
  for (int i = 0; i < pointCount; ++i) {
    ProfilePoint& p = input.points[static_cast<size_t>(i)];
    // setItem makes itemSuffix name this point in messages until it is cleared after line B.
    in.setItem("soil point", i + 1);
    readLineA(in, p, i > 0 ? &input.points[static_cast<size_t>(i) - 1] : nullptr, i + 1);
    readLineB(in, p);
    in.setItem("", 0);
    // Adjusted only after both lines pass, so every check sees the values as the file gives them.
    adjustProfilePoint(p, input.unitSystem, input.offshoreMethods);
  }

  input.printTzCurves = in.integerGroup("t-z print flag");
  requireChoice(in, input.printTzCurves, "THE T-Z PRINT FLAG", "", "");
  if (input.printTzCurves == 1) {
    const int count = in.integerGroup("number of t-z print depths");
    // Zero depths are accepted: the flag may be 1 with an empty list.
    checkCount(in, count, 0, kMaxTzPrintDepths, "T-Z PRINT DEPTHS");
    for (int i = 0; i < count; ++i)
      input.tzPrintDepths.push_back(in.realGroup("t-z print depth " + std::to_string(i + 1)));
  }

  in.beginGroup();
  input.loadDirection = in.integer("load direction");
  input.tensionFactor = in.real("reduction factor for tension loading");
  in.endGroup();
  requireChoice(in, input.loadDirection, "THE LOAD DIRECTION", " (COMPRESSION)", " (TENSION)");
  // The factor is checked only under tension; under compression any value passes.
  if (input.isTension() && !(input.tensionFactor >= 0.0 && input.tensionFactor <= 1.0))
    in.failAtGroup("THE REDUCTION FACTOR FOR TENSION LOADING IS " + value(input.tensionFactor) +
                   "; UNDER TENSION IT MUST LIE FROM 0 TO 1");

  in.beginGroup();
  input.clayCondition = in.integer("clay condition");
  input.plugCondition = in.integer("plug condition");
  in.endGroup();
  requireChoice(in, input.clayCondition, "THE CLAY CONDITION", " (UNDRAINED)", " (DRAINED)");
  requireRange(in, input.plugCondition, 0, 2, "THE PLUG CONDITION");

  in.beginGroup();
  input.areaRowCount = in.integer("number of area rows");
  input.areaMode = in.integer("area mode");
  in.endGroup();
  requireRange(in, input.areaMode, 0, 2, "THE AREA MODE");
  // Fewer than two rows means no table: no rows are read, whatever the count or mode.
  if (input.areaRowCount >= 2) {
    // Only the upper bound can fail here, since the branch already ensures at least two rows.
    checkCount(in, input.areaRowCount, 2, kMaxAreaRows, "AREA ROWS");
    for (int i = 0; i < input.areaRowCount; ++i) {
      const std::string distanceName = "distance from pile head of area row " + std::to_string(i + 1);
      const std::string areaName = "cross-section area of area row " + std::to_string(i + 1);
      in.beginGroup();
      AreaRow row;
      row.distanceFromHead = in.real(distanceName);
      row.area = in.real(areaName);
      in.endGroup();
      // The table is used only with AreaMode 2: only then must it run down the pile.
      if (input.areaMode == 2 && i > 0 && row.distanceFromHead < input.areaRows.back().distanceFromHead)
        in.failAtGroup("AREA ROW " + std::to_string(i + 1) + " LIES NEARER THE PILE HEAD THAN THE ROW BEFORE IT (" +
                       value(row.distanceFromHead) + " AFTER " + value(input.areaRows.back().distanceFromHead) +
                       "); DISTANCES MUST NOT DECREASE");
      input.areaRows.push_back(row);
    }
  }

  in.beginGroup();
  input.criticalDepthOption = in.integer("critical depth option");
  input.criticalDepth = in.real("critical depth");
  in.endGroup();
  // Range 0 to 2; the critical depth value itself gets no check here.
  requireRange(in, input.criticalDepthOption, 0, 2, "THE CRITICAL DEPTH OPTION");
  return input;
}

CptProfile readCptData(std::string content, const std::string& fileLabel) {
  FreeFormatReader in(fileLabel, std::move(content));
  in.beginGroup();
  in.integer("unit flag");
  const int count = in.integer("number of CPT points");
  in.endGroup();
  CptProfile cpt;
  // A count of zero or less means no points; more than the limit is refused.
  if (count > kMaxCptPoints)
    in.failAtGroup("THE NUMBER OF CPT POINTS IS " + std::to_string(count) + "; IT MUST NOT EXCEED " +
                   std::to_string(kMaxCptPoints));
  // A count of zero or less reserves nothing, and the loop reads no points.
  cpt.depth.reserve(static_cast<size_t>(count > 0 ? count : 0));
  cpt.qc.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    static constexpr std::string_view kPoint[] = {"depth", "qc"};
    in.setItem("CPT point", i + 1);
    double values[2];
    in.realGroup(kPoint, values);
    const double depth = values[0];
    const double qc = values[1];
    // The points are looked up by bisection: they must run down the profile.
    if (i > 0 && depth < cpt.depth.back())
      in.failAtGroup("CPT POINT " + std::to_string(i + 1) + " LIES ABOVE THE POINT BEFORE IT (DEPTH " + value(depth) +
                     " AFTER " + value(cpt.depth.back()) + "); DEPTHS MUST NOT DECREASE");
    // Only qc gets a sign check; a depth passes as long as it does not decrease.
    requireNotNegative(in, qc, "THE QC");
    cpt.depth.push_back(depth);
    cpt.qc.push_back(qc);
  }
  return cpt;
}

}  // namespace kestro
