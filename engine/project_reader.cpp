#include "project_reader.h"

#include <cmath>

#include "fixed_format.h"
#include "free_format_reader.h"
#include "input_error.h"
#include "methods/engineering_constants.h"

namespace kestro {
namespace {

constexpr int kTitleWidth = 72;

// A value quoted in a message, without the padding of its field.
std::string value(double v) {
  const std::string field = fmt::F(v, 14, 4);
  const size_t first = field.find_first_not_of(' ');
  return first == std::string::npos ? field : field.substr(first);
}

[[noreturn]] void refuse(const std::string& fileLabel, const std::string& problem) {
  throw InputError({"ERROR IN INPUT FILE " + fileLabel, problem});
}

void readSoilPoint(FreeFormatReader& in, ProfilePoint& p, int index) {
  in.setItem("soil point", index);
  in.beginGroup();
  p[kDepth] = in.real("depth");
  p[kSoilType] = in.real("soil type");
  p[kK] = in.real("lateral earth pressure coefficient");
  p[kGamma] = in.real("effective unit weight");
  p[kPhi] = in.real("friction angle");
  p[kNq] = in.real("bearing capacity factor");
  in.endGroup();
  in.beginGroup();
  static constexpr const char* kLineB[] = {"maximum unit friction",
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
  for (int f = kFmax; f <= kLrfdBearing; ++f) p[f] = in.real(kLineB[f - kFmax]);
  in.endGroup();
  in.setItem("", 0);
}

void checkPoints(const EngineInput& input, const std::string& fileLabel) {
  for (size_t i = 0; i < input.points.size(); ++i) {
    const double type = input.points[i].soilType();
    if (type != 1.0 && type != 2.0 && type != 3.0)
      refuse(fileLabel, "SOIL POINT " + std::to_string(i + 1) + " HAS SOIL TYPE " + value(type) +
                            "; IT MUST BE 1 (SAND), 2 (CLAY) OR 3 (SILT)");
    if (i > 0 && input.points[i].depth() < input.points[i - 1].depth())
      refuse(fileLabel,
             "SOIL POINT " + std::to_string(i + 1) + " LIES ABOVE THE POINT BEFORE IT; DEPTHS MUST NOT DECREASE");
  }
}

void checkCodes(const EngineInput& in, const std::string& fileLabel) {
  auto range = [&](int v, int lo, int hi, const char* name) {
    if (v < lo || v > hi)
      refuse(fileLabel, std::string(name) + " IS " + std::to_string(v) + "; IT MUST LIE FROM " + std::to_string(lo) +
                            " TO " + std::to_string(hi));
  };
  range(in.pileType, 1, 7, "THE PILE TYPE");
  range(in.loadTransferMethod, 1, 9, "THE LOAD-TRANSFER METHOD");
  range(in.plugCondition, 0, 2, "THE PLUG CONDITION");
  range(in.areaMode, 0, 2, "THE AREA MODE");
  range(in.criticalDepthOption, 0, 2, "THE CRITICAL DEPTH OPTION");
}

void checkGeometry(const EngineInput& in, const std::string& fileLabel) {
  if (in.printEvery < 1)
    refuse(fileLabel, "THE PRINT INTERVAL MUST BE AT LEAST 1 (READ " + std::to_string(in.printEvery) + ")");
  if (!(in.incrementLength > 0))
    refuse(fileLabel,
           "THE INCREMENT OF PILE LENGTH MUST BE GREATER THAN ZERO (READ " + value(in.incrementLength) + ")");
  if (!(in.outerDiameter > 0))
    refuse(fileLabel,
           "THE OUTSIDE DIAMETER OF THE PILE MUST BE GREATER THAN ZERO (READ " + value(in.outerDiameter) + ")");
  if (in.innerDiameter < 0 || in.innerDiameter > in.outerDiameter)
    refuse(fileLabel, "THE INTERNAL DIAMETER (" + value(in.innerDiameter) +
                          ") MUST LIE BETWEEN ZERO AND THE OUTSIDE DIAMETER (" + value(in.outerDiameter) + ")");
  if (in.endSectionInnerDiameter < 0 || in.endSectionInnerDiameter > in.outerDiameter)
    refuse(fileLabel, "THE INTERNAL DIAMETER OF THE ENHANCED END SECTION (" + value(in.endSectionInnerDiameter) +
                          ") MUST LIE BETWEEN ZERO AND THE OUTSIDE DIAMETER (" + value(in.outerDiameter) + ")");
  if (!(in.embeddedLength() > 0))
    refuse(fileLabel, "THE EMBEDDED LENGTH (TOTAL LENGTH LESS STICKUP LENGTH) MUST BE GREATER THAN ZERO (READ " +
                          value(in.embeddedLength()) + ")");
}

void checkCount(FreeFormatReader& in, int count, int minimum, int maximum, const std::string& what) {
  if (count < minimum || count > maximum)
    in.fail("THE NUMBER OF " + what + " IS " + std::to_string(count) + "; IT MUST LIE FROM " + std::to_string(minimum) +
            " TO " + std::to_string(maximum));
}

}  // namespace

void adjustProfilePoint(ProfilePoint& p, UnitSystem units, int offshoreMethods) {
  // Sand and silt carry their blow count in the remolded-strength position.
  if (p.soilType() == 1.0 || p.soilType() == 3.0) {
    p[kNOrYsr] = p[kCr];
    p[kCr] = 0.0;
  }
  const double storedPi = p[kPiOrFUser];
  const double storedQc = p[kQcOrQUser];
  if (units == UnitSystem::English) {
    for (int f : {kFmax, kQmax, kCu, kCr}) p[f] /= kPsfPerKsf;
    p[kPiOrFUser] = p[kFUser] / kPsfPerKsf;
    p[kQcOrQUser] = p[kQUser] / kPsfPerKsf;
  }
  if (p[kFmax] < 1e-10) {
    p[kFmax] = kNoLimit;
    p.fmaxUnlimited = true;
  }
  if (p[kQmax] < 1e-10) {
    p[kQmax] = kNoLimit;
    p.qmaxUnlimited = true;
  }
  if (offshoreMethods == 1) {
    p[kPiOrFUser] = storedPi;
    p[kQcOrQUser] = storedQc;
  }
}

EngineInput readProjectData(std::string_view content, const std::string& fileLabel) {
  FreeFormatReader in(fileLabel, content);
  EngineInput input;
  input.title = in.textLine(kTitleWidth, "the title line");
  input.designer = in.textLine(kTitleWidth, "the designer line");
  input.jobNumber = in.textLine(kTitleWidth, "the job number line");

  in.beginGroup();
  input.unitSystemCode = in.integer("unit system");
  input.printEvery = in.integer("print interval");
  const int pointCount = in.integer("number of soil points");
  in.endGroup();
  input.unitSystem = input.unitSystemCode == 1 ? UnitSystem::English : UnitSystem::SI;
  // Checked before the points are read so that no count can overrun the profile.
  if (pointCount < 2 || pointCount > kMaxSoilPoints) {
    in.fail("THE NUMBER OF SOIL POINTS IS " + std::to_string(pointCount) + "; IT MUST LIE FROM 2 TO " +
            std::to_string(kMaxSoilPoints));
  }

  in.beginGroup();
  input.ncPerimeter = in.real("perimeter of a noncircular section");
  input.ncTipArea = in.real("tip area of a noncircular section");
  input.outerDiameter = in.real("outside diameter");
  input.innerDiameter = in.real("internal diameter");
  input.elasticModulus = in.real("modulus of elasticity");
  input.totalLength = in.real("total pile length");
  input.stickupLength = in.real("pile stickup length");
  in.endGroup();
  input.ncTipAreaAsRead = input.ncTipArea;
  input.outerDiameterAsRead = input.outerDiameter;
  input.innerDiameterAsRead = input.innerDiameter;
  if (input.isEnglish()) input.ncTipArea /= kSquareInchesPerSquareFoot;
  if (input.ncPerimeter > 1e-10) {
    // A noncircular section acts as the circle of the same perimeter.
    input.innerDiameter = 0.0;
    input.outerDiameter = input.ncPerimeter / kPiShort;
  }

  in.beginGroup();
  input.endSectionLength = in.real("length of the enhanced end section");
  input.endSectionInnerDiameter = in.real("internal diameter of the enhanced end section");
  in.endGroup();
  if (input.endSectionLength < 1e-5) {
    // No enhanced end section: the whole pile acts as one, with the pile's own bore.
    input.endSectionInnerDiameter = input.innerDiameter;
    input.endSectionLength = input.totalLength - 1e-7;
  }

  in.beginGroup();
  input.zeroFrictionLength = in.real("zero friction length");
  input.incrementLength = in.real("increment of pile length");
  input.pileType = in.integer("pile type");
  input.taperAngle = in.real("taper angle");
  input.loadTransferMethod = in.integer("load-transfer method");
  input.offshoreMethods = in.integer("offshore methods flag");
  input.reducedResistance = in.integer("reduced resistance flag");
  in.endGroup();

  in.beginGroup();
  for (int m = 1; m <= 9; ++m)
    input.capacityMethods[static_cast<size_t>(m)] = in.integer("capacity method flag " + std::to_string(m));
  in.endGroup();

  in.beginGroup();
  input.soilDepth = in.real("depth of the deepest soil layer");
  input.constantArea = in.real("constant cross-section area");
  in.endGroup();

  input.points.resize(static_cast<size_t>(pointCount));
  for (int i = 0; i < pointCount; ++i) {
    ProfilePoint& p = input.points[static_cast<size_t>(i)];
    readSoilPoint(in, p, i + 1);
    adjustProfilePoint(p, input.unitSystem, input.offshoreMethods);
  }

  input.printTzCurves = in.integerGroup("t-z print flag");
  if (input.printTzCurves == 1) {
    const int count = in.integerGroup("number of t-z print depths");
    checkCount(in, count, 0, kMaxTzPrintDepths, "T-Z PRINT DEPTHS");
    for (int i = 0; i < count; ++i)
      input.tzPrintDepths.push_back(in.realGroup("t-z print depth " + std::to_string(i + 1)));
  }

  in.beginGroup();
  input.loadDirection = in.integer("load direction");
  input.tensionFactor = in.real("reduction factor for tension loading");
  in.endGroup();

  in.beginGroup();
  input.clayCondition = in.integer("clay condition");
  input.plugCondition = in.integer("plug condition");
  in.endGroup();

  in.beginGroup();
  input.areaRowCount = in.integer("number of area rows");
  input.areaMode = in.integer("area mode");
  in.endGroup();
  if (input.areaRowCount >= 2) {
    checkCount(in, input.areaRowCount, 2, kMaxAreaRows, "AREA ROWS");
    for (int i = 0; i < input.areaRowCount; ++i) {
      in.beginGroup();
      AreaRow row;
      row.distanceFromHead = in.real("distance from pile head of area row " + std::to_string(i + 1));
      row.area = in.real("cross-section area of area row " + std::to_string(i + 1));
      in.endGroup();
      input.areaRows.push_back(row);
    }
  }

  in.beginGroup();
  input.criticalDepthOption = in.integer("critical depth option");
  input.criticalDepth = in.real("critical depth");
  in.endGroup();

  checkCodes(input, fileLabel);
  checkPoints(input, fileLabel);
  checkGeometry(input, fileLabel);
  return input;
}

CptProfile readCptData(std::string_view content, const std::string& fileLabel) {
  FreeFormatReader in(fileLabel, content);
  in.beginGroup();
  in.integer("unit flag");
  const int count = in.integer("number of CPT points");
  in.endGroup();
  CptProfile cpt;
  // A count of zero or less means no points; more than the limit is refused.
  if (count > kMaxCptPoints)
    in.fail("THE NUMBER OF CPT POINTS IS " + std::to_string(count) + "; IT MUST NOT EXCEED " +
            std::to_string(kMaxCptPoints));
  cpt.depth.reserve(static_cast<size_t>(count > 0 ? count : 0));
  cpt.qc.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    in.setItem("CPT point", i + 1);
    in.beginGroup();
    cpt.depth.push_back(in.real("depth"));
    cpt.qc.push_back(in.real("qc"));
    in.endGroup();
  }
  return cpt;
}

}  // namespace kestro
