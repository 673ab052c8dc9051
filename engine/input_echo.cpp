/*
 * Writes the input echo section of the report from an EngineInput. The blocks are titles, methods,
 * loading, pile type, axial stiffness, pile section, then the soil, strength, LRFD and cone
 * tables. writeInputEcho calls the block writers in report order, and each appends its own leading
 * blank lines and heading. Most lines start from the shared ten-column margin, and the tables
 * reuse one FixedLine per table, clearing it for each row. writeResultsHeading writes the banner
 * that follows the echo.
 */
#include "input_echo.h"

#include <cmath>
#include <string>

#include "fixed_format.h"
#include "fixed_line.h"
#include "method_catalogue.h"
#include "methods/engineering_constants.h"
#include "methods/precision.h"

namespace kestro {
namespace {

using namespace fmt;

// Margin that starts almost every echo line, including the table headings.
const std::string kIndent = X(10);

void titles(TextFileWriter& r, const EngineInput& in) {
  r.blankLines(3);
  // A lone "1" precedes each starred banner, here and in writeResultsHeading.
  r.line("1");
  // The 21 stars match the width of "* INPUT INFORMATION *".
  r.line(kIndent + repeat('*', 21));
  r.line(kIndent + "* INPUT INFORMATION *");
  r.line(kIndent + repeat('*', 21));
  r.blankLines(3);
  r.line(kIndent + A(in.title, 70));
  r.line("");
  r.line(kIndent + "DESIGNER   : " + A(in.designer, 60));
  r.line("");
  r.line(kIndent + "JOB NUMBER : " + A(in.jobNumber, 60));
}

void methods(TextFileWriter& r, const EngineInput& in, const UnitLabels& u) {
  r.blankLines(2);
  r.line(kIndent + "METHOD FOR UNIT LOAD TRANSFERS : ");
  r.line("");
  r.line(kIndent + std::string(methodInfo(in.loadTransferMethod).echoLine));
  // Any value other than 1 is echoed as unfactored.
  r.line(kIndent + (in.reducedResistance == 1 ? "  Reduced Unit Side Friction and Unit Side Resistance are used."
                                              : "  Unfactored Unit Side Friction and Unit Side Resistance are used."));
  r.blankLines(3);
  r.line(kIndent + "COMPUTATION METHOD(S) FOR PILE CAPACITY : ");
  r.line("");
  // Selected methods are listed in ascending number order, 1 through 9.
  for (int m = 1; m <= 9; ++m) {
    if (!in.selected(m)) continue;
    r.line(kIndent + std::string(methodInfo(m).echoLine));
    if (m == static_cast<int>(Method::Usace)) {
      r.line(kIndent + "  # Critical Depth Method for Sand:");
      // Only options 0, 1 and 2 print a line; any other value leaves the sub-heading without a
      // detail line.
      if (in.criticalDepthOption == 0) r.line(kIndent + "    10 to 20 Pile Diameter based on the Density");
      if (in.criticalDepthOption == 1) r.line(kIndent + "    At Effective Stress Reaching 3,500 psf (185 kPa)");
      if (in.criticalDepthOption == 2)
        r.line(kIndent + "    At User-Specified Critical Depth =" + F(in.criticalDepth, 10, 2) + X(1) + u.length);
    }
    if (m == static_cast<int>(Method::IcpMtd))
      r.line(kIndent +
             (in.clayCondition == 1 ? "  # Use Drained Condition for Clay" : "  # Use Undrained Condition for Clay"));
  }
}

void loading(TextFileWriter& r, const EngineInput& in) {
  r.blankLines(2);
  r.line(kIndent + "TYPE OF LOADING : ");
  r.line(kIndent + (in.isTension() ? "- TENSION  " : "- COMPRESSION  "));
  // The tension reduction factor is shown only for tension loading with the Api method selected.
  if (in.isTension() && in.selected(Method::Api))
    r.line(kIndent + "  REDUCTION FACTOR FOR TENSION LOADING =" + F(in.tensionFactor, 10, 2));
}

// Type 6 is always noncircular; type 3 counts as noncircular only with a positive perimeter.
bool isNoncircular(const EngineInput& in) { return in.pileType == 6 || (in.pileType == 3 && in.ncPerimeter > 0.0); }

void pileType(TextFileWriter& r, const EngineInput& in) {
  // This table is indexed by pileType minus 1, so pileType must lie in 1..7.
  static constexpr const char* kTypes[] = {"Steel pipe pile or non-tapered portion of monotube pile",
                                           "Timber pile",
                                           "Precast concrete pile (Circular/Tubular)",
                                           "Raymond step-taper pile",
                                           "Raymond Uniform taper pile",
                                           "H-Pile/Steel Pile",
                                           "Tapered portion of Monotube pile"};
  r.blankLines(2);
  r.line(kIndent + "PILE TYPE : ");
  r.line("");
  // A type 3 pile with any nonzero perimeter is named as square or rectangular instead of the
  // table entry.
  r.line(kIndent + (in.pileType == 3 && in.ncPerimeter != 0.0 ? "Precast concrete pile (Square/Rectangular/Orthogonal)"
                                                              : kTypes[in.pileType - 1]));
  // Types 2, 4, 5 and 7 are the tapered ones, and their taper angle is echoed only when it is
  // positive and Api is selected.
  const bool tapered = in.pileType == 2 || in.pileType == 4 || in.pileType == 5 || in.pileType == 7;
  if (in.selected(Method::Api) && tapered && in.taperAngle > 0.0)
    r.line(kIndent + "Angle of taper for a tapered pile  (degrees) =" + F(in.taperAngle, 10, 2));
}

// Cross-section area for the axial stiffness when the project gives none.
double sectionArea(const EngineInput& in) {
  const double quarterPi = kPiShort / 4.0;
  const double od = in.outerDiameterAsRead;
  const double id = in.innerDiameterAsRead;
  double area = 0;
  // For example, an English pipe with an outer diameter of 24 and an inner of 23 gives kPiShort/4
  // × (576 − 529) = kPiShort/4 × 47. A solid pile uses the outer diameter alone.
  if (isNoncircular(in))
    area = in.ncTipAreaAsRead;
  else if (in.pileType == 1)
    area = quarterPi * (od * od - id * id);
  else
    area = quarterPi * od * od;
  // Circular areas in SI are converted from square millimetres to square metres. The noncircular
  // tip area is used as read, in either unit system.
  if (!in.isEnglish() && !isNoncircular(in)) area /= kSquareMillimetresPerSquareMetre;
  return area;
}

void axialStiffness(TextFileWriter& r, const EngineInput& in, const UnitLabels& u) {
  r.blankLines(2);
  r.line(kIndent + "DATA FOR AXIAL STIFFNESS : ");
  r.line("");
  r.line(kIndent + "- MODULUS OF ELASTICITY     =" + E(in.elasticModulus, 10, 3) + X(1) + u.modulus);
  // areaMode 2 lists the area table, 1 shows the constant area, and any other value shows the area
  // computed from the diameters.
  if (in.areaMode == 2) {
    r.line(kIndent + "- CROSS SECTION AREA ALONG DEPTH");
    r.line(kIndent + " DEPTH," + u.length + X(10) + " AREA," + u.area);
    for (const AreaRow& row : in.areaRows)
      r.line(kIndent + F(row.distanceFromHead, 10, 2) + X(10) + F(row.area, 10, 2));
  } else {
    const double area = in.areaMode == 1 ? in.constantArea : sectionArea(in);
    r.line(kIndent + "- CROSS SECTION AREA        =" + F(area, 10, 2) + X(1) + u.area);
  }
}

void valueLine(TextFileWriter& r, const char* text, double value, const std::string& label) {
  r.line(kIndent + text + F(value, 10, 2) + X(1) + label);
}

void pileSection(TextFileWriter& r, const EngineInput& in, const UnitLabels& u) {
  r.blankLines(2);
  // Noncircular piles show perimeter and tip area in place of diameters and return before the
  // pipe-only blocks.
  if (isNoncircular(in)) {
    r.line(kIndent + "NONCIRCULAR PILE PROPERTIES : ");
    r.line("");
    valueLine(r, "- TOTAL PILE LENGTH, TL     =", in.totalLength, u.length);
    valueLine(r, "- PILE STICKUP LENGTH, PSL  =", in.stickupLength, u.length);
    valueLine(r, "- ZERO FRICTION LENGTH, ZFL =", in.zeroFrictionLength, u.length);
    valueLine(r, "- PERIMETER OF PILE         =", in.ncPerimeter, u.diameter);
    valueLine(r, "- TIP AREA OF PILE          =", in.ncTipAreaAsRead, u.area);
    r.line(kIndent + "- INCREMENT OF PILE LENGTH");
    valueLine(r, "  USED IN COMPUTATION       =", in.incrementLength, u.length);
    return;
  }
  r.line(kIndent + "CIRCULAR PILE PROPERTIES : ");
  r.line("");
  const bool pipe = in.pileType == 1;
  valueLine(r, "- OUTSIDE DIAMETER, OD      =", in.outerDiameter, u.diameter);
  // Only a pipe (type 1) has an inner diameter to show.
  if (pipe) valueLine(r, "- INTERNAL DIAMETER, ID     =", in.innerDiameter, u.diameter);
  valueLine(r, "- TOTAL PILE LENGTH, TL     =", in.totalLength, u.length);
  valueLine(r, "- PILE STICKUP LENGTH, PSL  =", in.stickupLength, u.length);
  valueLine(r, "- ZERO FRICTION LENGTH, ZFL =", in.zeroFrictionLength, u.length);
  r.line(kIndent + "- INCREMENT OF PILE LENGTH");
  valueLine(r, "  USED IN COMPUTATION       =", in.incrementLength, u.length);
  // The end-section and plug blocks apply to pipe piles only.
  if (!pipe) return;
  // A pipe without an end section carries the whole pile less 1e-7 as one:
  // only an end section that differs from the embedded length is shown.
  if (std::fabs(in.endSectionLength - in.embeddedLength()) > kDepthTolerance) {
    r.line(kIndent + "- LENGTH OF ENHANCED ");
    valueLine(r, "  END SECTION               =", in.endSectionLength, u.length);
    r.line(kIndent + "- INTERNAL DIAMETER OF ");
    valueLine(r, "  ENHANCED END SECTION      =", in.endSectionInnerDiameter, u.diameter);
  }
  static constexpr const char* kPlug[] = {"Internal Pile Plug Calculated by Program", "Plugged for open-ended pile",
                                          "Unplugged for open-ended pile"};
  r.blankLines(2);
  r.line(kIndent + "PLUGGED/UNPLUGGED CONDITIONS : ");
  // plugCondition indexes kPlug, so it must be 0, 1 or 2.
  r.line(kIndent + kPlug[in.plugCondition]);
}

const char* soilWord(double type) {
  // Any soil type other than 1 or 2 is echoed as silt.
  if (type == 1.0) return "SAND";
  if (type == 2.0) return "CLAY";
  return "SILT";
}

void soilTable(TextFileWriter& r, const EngineInput& in, const UnitLabels& u) {
  r.blankLines(3);
  r.line(kIndent + "SOIL INFORMATIONS :");
  r.line("");
  r.line(kIndent);
  r.line("");
  r.line(kIndent + "                  LATERAL    EFFECTIVE    FRICTION   BEARING");
  r.line(kIndent + "          SOIL    EARTH      UNIT         ANGLE      CAPACITY");
  r.line(kIndent + " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR");
  r.line(kIndent + X(2) + u.length + X(24) + u.unitWeight);
  // One FixedLine serves every row; clear() empties it before each row is built.
  FixedLine row(r);
  for (const ProfilePoint& p : in.points) {
    r.line(row.clear()
               .X(10)
               .F(p[kDepth], 7, 2)
               .X(3)
               .A(soilWord(p.soilType()), 4)
               .F(p[kK], 10, 2)
               .F(p[kGamma], 13, 2)
               .F(p[kPhi], 13, 2)
               .F(p[kNq], 10, 2));
  }
}

void strengthTable(TextFileWriter& r, const EngineInput& in, const UnitLabels& u) {
  r.blankLines(3);
  r.line(kIndent + "MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ");
  r.line(kIndent + "UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END");
  r.line(kIndent + "FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING");
  r.line(kIndent + X(2) + u.stress + X(7) + u.stress + X(8) + u.stress + X(7) + u.stress + X(15) + u.stress + X(7) +
         u.stress);
  // The friction and bearing limits shown before these columns are not rescaled.
  const double userScale = in.isEnglish() ? kPsfPerKsf : 1.0;  // user values as read: psf shown in ksf
  bool anyMark = false;
  FixedLine row(r);
  for (const ProfilePoint& p : in.points) {
    // Once any row is marked, the footnote below is written after the table.
    anyMark = anyMark || p.fmaxUnlimited || p.qmaxUnlimited;
    r.line(row.clear()
               .X(10)
               .E(p[kFmax], 8, 2)
               .text(p.fmaxUnlimited ? "*" : " ")
               .E(p[kQmax], 9, 2)
               .text(p.qmaxUnlimited ? "*" : " ")
               .F(p[kCu], 11, 2)
               .F(p[kCr], 10, 2)
               .F(p[kNOrYsr], 7, 2)
               .F(p[kFUser] / userScale, 11, 2)
               .F(p[kQUser] / userScale, 10, 2));
  }
  if (anyMark) {
    r.line("");
    r.line(kIndent + "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ");
    r.line(kIndent + "  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ");
    r.line(kIndent + "  PLAN TO LIMIT THE COMPUTED DATA.");
  }
}

void lrfdTable(TextFileWriter& r, const EngineInput& in, const UnitLabels& u) {
  r.blankLines(3);
  r.line(kIndent + "         LRFD FACTOR  LRFD FACTOR    ");
  r.line(kIndent + "          ON UNIT      ON UNIT       ");
  r.line(kIndent + " DEPTH    FRICTION     BEARING   ");
  r.line(kIndent + X(2) + u.length);
  FixedLine row(r);
  for (const ProfilePoint& p : in.points)
    r.line(row.clear().X(10).F(p[kDepth], 7, 2).X(1).F(p[kLrfdFriction], 8, 3).X(4).F(p[kLrfdBearing], 8, 3));
}

void coneTable(TextFileWriter& r, const EngineInput& in, const UnitLabels& u) {
  // The cone table appears only when offshoreMethods is 1.
  if (in.offshoreMethods != 1) return;
  r.blankLines(2);
  r.line(kIndent);
  r.line("");
  r.line(kIndent + "        PLASTIC    YIELD      Qc                             ");
  r.line(kIndent + "         INDEX    STRESS     FROM                            ");
  r.line(kIndent + " DEPTH     PI      RATIO     CPT                             ");
  r.line(kIndent + X(2) + u.length + X(6) + "%" + X(17) + u.stress);
  const double qcScale = in.isEnglish() ? kPsfPerKsf : 1.0;  // qc is held in psf in English units
  FixedLine row(r);
  for (const ProfilePoint& p : in.points) {
    // Only clay carries a yield stress ratio; sand and silt hold their blow count there.
    const double ysr = p.soilType() == 2.0 ? p[kNOrYsr] : 0.0;
    r.line(row.clear()
               .X(10)
               .F(p[kDepth], 7, 2)
               .X(1)
               .F(p[kPiOrFUser], 6, 2)
               .X(3)
               .F(ysr, 6, 2)
               .X(3)
               .E(p[kQcOrQUser] / qcScale, 10, 3));
  }
}

}  // namespace

// The call order here is the order of the blocks in the report.
void writeInputEcho(TextFileWriter& report, const EngineInput& input, const UnitLabels& labels) {
  titles(report, input);
  methods(report, input, labels);
  loading(report, input);
  pileType(report, input);
  axialStiffness(report, input, labels);
  pileSection(report, input, labels);
  soilTable(report, input, labels);
  strengthTable(report, input, labels);
  lrfdTable(report, input, labels);
  coneTable(report, input, labels);
}

void writeResultsHeading(TextFileWriter& report) {
  report.blankLines(3);
  report.line("1");
  // The 22 stars match the width of "* COMPUTATION RESULT *".
  report.line(kIndent + repeat('*', 22));
  report.line(kIndent + "* COMPUTATION RESULT *");
  report.line(kIndent + repeat('*', 22));
}

}  // namespace kestro
