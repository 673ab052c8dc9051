/*
 * Builds a table of axial stiffness AE against depth from the pile head, and reads values back
 * from it. of() uses the area table when areaMode is 2 and the table has rows. Otherwise it uses
 * one area for the whole pile, taken from the ring section, the tip area or the constant area.
 * at() interpolates the table, and firstNonPositive() lets the caller stop before solving.
 */
#include "axial_stiffness.h"

#include "engineering_constants.h"

namespace kestro {

AxialStiffness AxialStiffness::of(const EngineInput& input, const LoadTransferGeometry& g) {
  AxialStiffness s;
  const double e = input.elasticModulus;
  if (input.areaMode == 2) {
    for (const AreaRow& row : input.areaRows)
      s.points_.emplace_back(row.distanceFromHead * g.perDepthUnit(), row.area * e);
    if (!s.points_.empty()) return s;
  }
  // Diameters in inches or metres give in² or m².
  const double d = g.diameter;
  const double di = g.english ? input.innerDiameter : input.innerDiameter / kMillimetresPerMetre;
  double area = kPiShort / 4.0 * (d * d - di * di);
  // Later settings win: a constant area above 1e-5 overrides the tip area, and the tip area
  // overrides the ring area.
  if (input.ncTipArea > 1e-5) area = g.english ? input.ncTipArea * kSquareInchesPerSquareFoot : input.ncTipArea;
  if (input.constantArea > 1e-5) area = input.constantArea;
  const double total = g.embeddedLength + g.stickup;
  s.points_ = {{0.0, area * e}, {total, area * e}};
  return s;
}

double AxialStiffness::at(double depth) const {
  if (depth <= points_.front().first) return points_.front().second;
  for (size_t j = 1; j < points_.size(); ++j) {
    const auto& [d1, ae1] = points_[j];
    if (d1 >= depth) {
      const auto& [d0, ae0] = points_[j - 1];
      // Two points at the same depth make a step, and the deeper entry's value is returned without
      // dividing by zero.
      if (d1 <= d0) return ae1;
      return ae0 + (ae1 - ae0) * (depth - d0) / (d1 - d0);
    }
  }
  return points_.back().second;
}

const std::pair<double, double>* AxialStiffness::firstNonPositive() const {
  for (const auto& p : points_)
    if (!(p.second > 0.0)) return &p;
  return nullptr;
}

}  // namespace kestro
