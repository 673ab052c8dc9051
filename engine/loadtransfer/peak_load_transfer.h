#pragma once
// Peak unit load transfer at a depth: the slope of the load-transfer method's
// accumulated skin friction, spread over the shaft perimeter.
#include <vector>

namespace kestro {

class PeakLoadTransfer {
 public:
  // `skinFriction`: the method's load-transfer side friction (kips or kN) at
  // the penetrations `grid` (L(k), k = 0..n, ft or m). `diameter`: in
  // (English) or m (SI).
  PeakLoadTransfer(const std::vector<double>& skinFriction, const std::vector<double>& grid, double dz, double diameter,
                   bool english)
      : qs_(skinFriction), grid_(grid), dz_(dz), diameter_(diameter), english_(english) {}

  // T (psi or kPa) at `depth` (ft or m below the ground). A depth below the
  // last penetration is moved up to it, and the slope there is taken.
  double at(double& depth) const;

 private:
  const std::vector<double>& qs_;
  const std::vector<double>& grid_;
  double dz_;
  double diameter_;
  bool english_;
};

}  // namespace kestro
