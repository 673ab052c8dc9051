/*
 * Serialises a ProjectSpec into project data text, each line ended by CRLF, in the record order
 * the reader takes. The order runs: three header lines, the counts, the section, end-section and
 * control records, the method flags, two lines per soil point, the t-z print block, the load and
 * condition records, the area table and the critical depth record.
 */
#include "project_builder.h"

#include <sstream>

namespace kestro::testing {
namespace {

// Shortest text that reads back as the same double.
std::string num(double v) {
  std::ostringstream s;
  // Seventeen significant digits let a double read back unchanged: 0.1 prints as
  // 0.10000000000000001 and 24 as 24.
  s.precision(17);
  s << v;
  return s.str();
}

}  // namespace

std::string ProjectSpec::text() const {
  std::ostringstream o;
  auto line = [&](const std::string& s) { o << s << "\r\n"; };
  line(title);
  line("tests");
  line("T-1");
  // Every layer yields two soil points, one at its top and one at its bottom, so the point count
  // is twice the layer count.
  line(std::to_string(unitSystem) + " " + std::to_string(printEvery) + " " + std::to_string(2 * layers.size()));
  line(num(ncPerimeter) + " " + num(ncTipArea) + " " + num(outerDiameter) + " " + num(innerDiameter) + " " +
       num(modulus) + " " + num(totalLength) + " " + num(stickup));
  line(num(endSectionLength) + " " + num(endSectionInnerDiameter));
  line(num(zeroFrictionLength) + " " + num(increment) + " " + std::to_string(pileType) + " " + num(taperAngle) + " " +
       std::to_string(loadTransferMethod) + " 1 " + std::to_string(reducedResistance));
  std::string m;
  for (int f : methods) m += std::to_string(f) + " ";
  line(m);
  // A negative soilDepth takes the last layer's bottom depth, which needs at least one layer.
  line(num(soilDepth < 0 ? layers.back().bottomDepth : soilDepth) + " " + num(constantArea));
  double top = 0;
  for (const Layer& l : layers) {
    // When j is 0 the point is at the layer's top, which is the previous layer's bottom or 0 for
    // the first layer; when j is 1 it is at the layer's bottom.
    for (int j = 0; j < 2; ++j) {
      auto v = [&](const LayerValues& lv) { return num(j == 0 ? lv.top : lv.bottom); };
      const double depth = j == 0 ? top : l.bottomDepth;
      std::string a = (j == 0 && top == 0 ? std::string("0.0") : num(depth)) + " " + std::to_string(l.soilType) + " ";
      std::string b = num(l.fmax) + " " + num(l.qmax) + " ";
      // Types 1 and 2 get the sand and clay columns; any other type is written with silt's
      // columns, and each column the type does not use is written as 0.0.
      if (l.soilType == 1) {
        a += v(l.k) + " " + v(l.gamma) + " " + v(l.phi) + " " + v(l.nq) + " ";
        b += "0.0 " + v(l.blowCount) + " 0.0 0.0 " + v(l.qc) + " " + v(l.fUser) + " " + v(l.qUser) + " ";
      } else if (l.soilType == 2) {
        a += "0.0 " + v(l.gamma) + " 0.0 0.0 ";
        b += v(l.cu) + " " + v(l.cr) + " " + v(l.ysr) + " " + v(l.pi) + " " + v(l.qc) + " " + v(l.fUser) + " " +
             v(l.qUser) + " ";
      } else {
        a += v(l.k) + " " + v(l.gamma) + " " + v(l.phi) + " 0.0 ";
        b += v(l.cu) + " " + v(l.blowCount) + " 0.0 0.0 0.0 0.0 0.0 ";
      }
      b += num(l.lrfdFriction) + " " + num(l.lrfdBearing) + " ";
      line(a);
      line(b);
    }
    top = l.bottomDepth;
  }
  // With printing on, the flag is followed by the depth count and then one depth per line;
  // otherwise only the flag 0 is written.
  if (printTzCurves) {
    line("1");
    line(std::to_string(tzDepths.size()));
    for (double d : tzDepths) line(num(d) + " ");
  } else {
    line("0");
  }
  line(std::to_string(loadDirection) + " " + num(tensionFactor));
  line(std::to_string(clayCondition) + " " + std::to_string(plugCondition));
  line(std::to_string(areaRows.size()) + " " + std::to_string(areaMode));
  for (const auto& r : areaRows) line(num(r.distance) + " " + num(r.area));
  line(std::to_string(criticalDepthOption) + " " + num(criticalDepth));
  return o.str();
}

}  // namespace kestro::testing
