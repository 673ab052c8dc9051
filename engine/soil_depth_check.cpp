/*
 * Decides whether the run may go on: the soil must reach r, the embedded length plus two outer
 * diameters divided by diameterPerLength(), and a stop message is built when it does not; an empty
 * message lets the run proceed.
 */
#include "soil_depth_check.h"

#include "fixed_format.h"

namespace kestro {

SoilDepthCheck checkSoilDepth(const EngineInput& input, const UnitLabels& labels) {
  using namespace fmt;
  SoilDepthCheck check;
  // With embedded length 30, outer diameter 24 and diameterPerLength() 12: r = 30 + 48 / 12 = 34.
  const double r = input.embeddedLength() + 2.0 * input.outerDiameter / input.diameterPerLength();
  // No soil described down there: computing in it would invent the soil.
  if (input.points.back().depth() < r) {
    check.message = {"",
                     "",
                     "",
                     X(10) + "COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION",
                     X(10) + "WAS PROVIDED AT THE DEPTH " + F(r, 10, 2) + " " + labels.length,
                     X(10) + "PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ",
                     X(10) + " PILE LENGTH PLUS TWO PILE DIAMETERS"};
    check.onConsole = true;
  } else if (input.soilDepth < r) {
    check.message = {"", "",
                     X(10) + "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE " +
                         F(input.soilDepth, 7, 2) + " " + labels.length,
                     X(10) + "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER " + F(r, 10, 2) + " " +
                         labels.length};
  }
  return check;
}

}  // namespace kestro
