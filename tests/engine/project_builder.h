#pragma once
// Writes project data files for tests, in the layout the interactive program
// writes, from a description of the pile and the layers.
#include <array>
#include <string>
#include <vector>

namespace kestro::testing {

struct LayerValues {
  double top = 0, bottom = 0;
  LayerValues() = default;
  LayerValues(double both) : top(both), bottom(both) {}
  LayerValues(double t, double b) : top(t), bottom(b) {}
};

struct Layer {
  int soilType = 1;  // 1 sand, 2 clay, 3 silt
  double bottomDepth = 0;
  double fmax = 0, qmax = 0;  // psf or kPa; 0: no limit
  double lrfdFriction = 1, lrfdBearing = 1;
  LayerValues gamma = 60, phi = 30, blowCount = 0, k = 0.8, nq = 20;  // sand and silt
  LayerValues cu = 0, cr = 0, pi = 0, ysr = 0;                        // clay (silt: cu)
  LayerValues qc = 0, fUser = 0, qUser = 0;

  static Layer sand(double bottom, double phi, double gamma = 60) {
    Layer l;
    l.soilType = 1;
    l.bottomDepth = bottom;
    l.phi = phi;
    l.gamma = gamma;
    return l;
  }
  static Layer clay(double bottom, LayerValues cu, LayerValues cr, double gamma = 50) {
    Layer l;
    l.soilType = 2;
    l.bottomDepth = bottom;
    l.cu = cu;
    l.cr = cr;
    l.gamma = gamma;
    l.phi = 0;
    l.k = 0;
    l.nq = 0;
    return l;
  }
};

struct AreaRowSpec {
  double distance = 0, area = 0;
};

struct ProjectSpec {
  std::string title = "Test project";
  int unitSystem = 1;
  int printEvery = 1;
  double ncPerimeter = 0, ncTipArea = 0;
  double outerDiameter = 24, innerDiameter = 22.5, modulus = 29000000;
  double totalLength = 60, stickup = 0;
  double endSectionLength = 0, endSectionInnerDiameter = 0;
  double zeroFrictionLength = 0, increment = 1;
  int pileType = 1;
  double taperAngle = 0;
  int loadTransferMethod = 4;
  int reducedResistance = 0;
  std::array<int, 9> methods{0, 0, 0, 1, 0, 0, 0, 0, 0};
  double constantArea = 0;
  std::vector<Layer> layers;
  double soilDepth = -1;  // the profile depth of record 9; below zero: the last layer's bottom
  bool printTzCurves = false;
  std::vector<double> tzDepths;
  int loadDirection = 0;
  double tensionFactor = 1;
  int clayCondition = 0, plugCondition = 0;
  int areaMode = 0;
  std::vector<AreaRowSpec> areaRows{{0, 0}, {0, 0}};
  int criticalDepthOption = 0;
  double criticalDepth = 0;

  std::string text() const;
};

}  // namespace kestro::testing
