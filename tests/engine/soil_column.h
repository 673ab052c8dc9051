#pragma once
// A pile in a column of soil layers, described directly in the engine's
// working units (ksf, kcf·1000 = pcf, or kPa, kN/m³), for the tests of the
// capacity methods: the values a method reads, without the project file.
#include <utility>
#include <vector>

#include "discrete_model.h"
#include "engine_input.h"

namespace kestro::testing {

struct SoilLayer {
  double top = 0, bottom = 0;
  double soilType = 1;  // 1 sand, 2 clay, 3 silt
  double gamma = 100;   // pcf (English) or kN/m³ (SI)
  double k = 0, phi = 0, nq = 0;
  double cu = 0, cuBottom = -1;  // ksf or kPa; cuBottom < 0: uniform
  double cr = 0;
  double fmax = kNoLimit, qmax = kNoLimit;
  double lrfdFriction = 1, lrfdBearing = 1;

  static SoilLayer sand(double top, double bottom, double phi, double gamma = 100) {
    SoilLayer l;
    l.top = top;
    l.bottom = bottom;
    l.phi = phi;
    l.gamma = gamma;
    return l;
  }
  static SoilLayer clay(double top, double bottom, double cu, double gamma = 100) {
    SoilLayer l;
    l.top = top;
    l.bottom = bottom;
    l.soilType = 2;
    l.cu = cu;
    l.gamma = gamma;
    return l;
  }
};

// An English closed-ended steel pipe, 12 in, 1 ft increments, unless changed.
inline EngineInput pileInput(double embeddedLength, double soilDepth) {
  EngineInput in;
  in.unitSystem = UnitSystem::English;
  in.unitSystemCode = 1;
  in.outerDiameter = 12;
  in.innerDiameter = 0;
  in.elasticModulus = 29000000;
  in.totalLength = embeddedLength;
  in.incrementLength = 1;
  in.soilDepth = soilDepth;
  in.pileType = 1;
  in.offshoreMethods = 1;
  in.criticalDepthOption = 2;  // far below the pile unless a test asks otherwise
  in.criticalDepth = 1000;
  return in;
}

// The same pile in SI units (mm, m, kPa, kN/m³), with its diameter in mm.
inline void useSiUnits(EngineInput& in, double outerDiameterMm) {
  in.unitSystem = UnitSystem::SI;
  in.unitSystemCode = 2;
  in.outerDiameter = outerDiameterMm;
}

inline void setLayers(EngineInput& in, const std::vector<SoilLayer>& layers) {
  in.points.clear();
  for (const SoilLayer& l : layers) {
    for (int end = 0; end < 2; ++end) {
      ProfilePoint p;
      p[kDepth] = end == 0 ? l.top : l.bottom;
      p[kSoilType] = l.soilType;
      p[kK] = l.k;
      p[kGamma] = l.gamma;
      p[kPhi] = l.phi;
      p[kNq] = l.nq;
      p[kFmax] = l.fmax;
      p[kQmax] = l.qmax;
      p[kCu] = end == 1 && l.cuBottom >= 0 ? l.cuBottom : l.cu;
      p[kCr] = l.cr;
      p[kLrfdFriction] = l.lrfdFriction;
      p[kLrfdBearing] = l.lrfdBearing;
      in.points.push_back(p);
    }
  }
}

// The input and the model built from it, as one computation pass sees them.
struct SoilColumn {
  EngineInput input;
  DiscreteModel model;

  SoilColumn(EngineInput in, const std::vector<SoilLayer>& layers) : input(std::move(in)) {
    setLayers(input, layers);
    std::vector<ProfilePoint> profile = input.points;
    model.build(input, profile);
  }
};

}  // namespace kestro::testing
