#include "fhwa.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engineering_constants.h"
#include "fhwa_charts.h"
#include "interval_walk.h"
#include "shaft_friction.h"

namespace kestro {
namespace {

// The adhesion and tip charts are drawn in ksf, the volume charts in ft³/ft.

// Clay whose cu lies below this overlies stiff clay as soft clay.
constexpr double kSoftClayCuKsf = sp(0.8);
// A layer's thickness enters the penetration ratio at a segment bottom within
// this distance above the layer's bottom: 0.95 ft, in SI its 0.2896 m.
constexpr double kCountingWindowFt = sp(0.95);
constexpr double kCountingWindowM = sp(0.2896);

bool isClayOrSilt(const Segment& s) { return s.soilType - 1.0 > 0.0; }

// Taper angle in radians as the method converts it for the pile's geometry.
double taperRadians(const EngineInput& input) { return input.taperAngle * kRadiansPerDegreeOfTaper; }

double diameterInLengthUnits(const EngineInput& input) { return input.outerDiameter / input.diameterPerLength(); }

// Depths of the soil profile points as the model was cut from them: the
// input's points snapped to the increment (snapping again changes nothing).
std::vector<double> snappedPointDepths(const EngineInput& input) {
  std::vector<ProfilePoint> profile = input.points;
  snapThinLayers(profile, input.incrementLength);
  std::vector<double> depths;
  depths.reserve(profile.size());
  for (const ProfilePoint& p : profile) depths.push_back(p.depth());
  return depths;
}

// Adhesion in clay and silt, walked from the top. It carries two things from
// segment to segment: the penetration into clay counted so far (the
// thickness of every clay layer whose bottom the walk has reached) and which
// soil overlies the current clay run.
class ClayAdhesionWalk {
 public:
  ClayAdhesionWalk(const EngineInput& input, const DiscreteModel& model)
      : input_(input), model_(model), pointDepths_(snappedPointDepths(input)), countedAt_(countingSegments()) {}
  ClayAdhesionWalk(const ClayAdhesionWalk&) = delete;  // its interval walk points at its depths
  ClayAdhesionWalk& operator=(const ClayAdhesionWalk&) = delete;

  // A sand segment ends the clay run: the next clay is decided afresh.
  void sandSegment() { overlying_ = kUndecided; }

  double adhesionFactor(int i) {
    const Segment& s = model_.segment(i);
    const double ratio = penetrationRatio(i, s.zBot);
    if (overlying_ == kUndecided && model_.segmentCount() > 2 && i > 1) overlying_ = caseFromSegmentAbove(i);
    // A clay run at the ground surface has nothing above its first segment
    // (nor has any clay in a model of one or two segments): it is read as
    // stiff clay, the chart that assumes no softer or granular cover.
    const AdhesionCase chart =
        overlying_ == kUndecided ? AdhesionCase::StiffClay : static_cast<AdhesionCase>(overlying_);
    return fhwaAdhesionFactor(chart, cuKsf(s), ratio);
  }

 private:
  static constexpr int kUndecided = 10;

  double cuKsf(const Segment& s) const { return input_.isEnglish() ? s[kCu] : s[kCu] / kKpaPerKsf; }

  int caseFromSegmentAbove(int i) const {
    const Segment& above = model_.segment(i - 1);
    if (above.soilType - 1.0 < 1e-10) return static_cast<int>(AdhesionCase::SandOverClay);
    return cuKsf(above) < kSoftClayCuKsf ? static_cast<int>(AdhesionCase::SoftClayOverStiffClay)
                                         : static_cast<int>(AdhesionCase::StiffClay);
  }

  // The segment at whose bottom each layer's thickness enters the penetration:
  // the first bottom within 0.95 ft (0.2896 m) above the layer's bottom or, when
  // none falls in that window, the last bottom inside the layer. Each layer is
  // counted once, whatever the increment and the unit system (counting every
  // bottom in the window counted a layer two or four times at increments of
  // 0.5 or 0.25 ft, and 0.95 read in metres widened the window threefold).
  std::vector<int> countingSegments() const {
    const double window = input_.isEnglish() ? kCountingWindowFt : kCountingWindowM;
    std::vector<int> at(pointDepths_.size(), 0);
    std::vector<bool> inWindow(pointDepths_.size(), false);
    IntervalWalk intervals(pointDepths_);
    for (int i = 1; i <= model_.segmentCount(); ++i) {
      const double zBot = model_.segment(i).zBot;
      const std::optional<size_t> j = intervals.containing(zBot);
      if (!j || inWindow[*j]) continue;
      at[*j] = i;
      inWindow[*j] = pointDepths_[*j + 1] - zBot < window;
    }
    return at;
  }

  // R: the penetration into clay over the mean diameter of the pile between
  // the segment bottom and one layer thickness below it.
  double penetrationRatio(int i, double zBot) {
    if (const std::optional<size_t> j = intervals_.containing(zBot)) {
      thickness_ = pointDepths_[*j + 1] - pointDepths_[*j];
      if (countedAt_[*j] == i) penetration_ += thickness_;
    }
    const double d = diameterInLengthUnits(input_);
    const double tanTaper = std::tan(taperRadians(input_));
    const double meanDiameter = ((d - 2.0 * (zBot + thickness_) * tanTaper) + (d - 2.0 * zBot * tanTaper)) / 2.0;
    return penetration_ / meanDiameter;
  }

  const EngineInput& input_;
  const DiscreteModel& model_;
  std::vector<double> pointDepths_;
  std::vector<int> countedAt_;  // per interval: the segment whose bottom counts its thickness
  IntervalWalk intervals_{pointDepths_};
  double penetration_ = 0;  // S
  double thickness_ = 0;    // T, kept from the last interval found
  int overlying_ = kUndecided;
};

// Nordlund's unit friction factor Kδ·sin(δ + ω)·CF / cos ω of a sand segment,
// to be multiplied by the effective stress.
struct SandFriction {
  double kDelta;
  double sinDeltaPlusTaper;
  double correction;
  double cosTaper;
  double at(double stress) const { return kDelta * stress * sinDeltaPlusTaper * correction / cosTaper; }
};

SandFriction sandFriction(const EngineInput& input, const Segment& s, double volume) {
  const double phi = s[kPhi];
  const double ratio = fhwaDeltaRatio(volume, input.pileType);
  const double delta = ratio * phi;
  const double correction = fhwaCorrectionFactor(ratio, phi);
  // SI computations take the 40° chart alone a hair below 40°.
  const double lastChartFrom = input.isEnglish() ? 40.0 : sp(39.99999);
  const double kDelta = fhwaKDelta(phi, input.taperAngle, volume, lastChartFrom);
  const double deltaRadians = delta / kDegreesPerRadian;
  const double taperAngleRadians = input.taperAngle / kDegreesPerRadian;
  return {kDelta, std::sin(deltaRadians + taperAngleRadians), correction, std::cos(taperAngleRadians)};
}

}  // namespace

double fhwaDisplacedVolume(const EngineInput& input, const DiscreteModel& model, int i, int mark) {
  const bool english = input.isEnglish();
  const double d = diameterInLengthUnits(input);
  const double di = input.innerDiameter / input.diameterPerLength();
  const double annulus = kPi / 4.0 * (d * d - di * di);

  double volume = input.ncTipArea > 1e-6 ? input.ncTipArea : annulus;
  // The pipeline's decision at the penetration of the segment top: a plugged
  // pile displaces its full section, one whose plug slips only its steel.
  if (mark == kMarkNormal) volume = (english ? kPi : kPiShort) / 4.0 * d * d;
  if (mark == kMarkPlugFriction && english) volume = annulus;
  // A closed end displaces the full section; a tapered closed pile the
  // section at the segment bottom.
  if (input.endSectionLength > 0.001 && input.endSectionInnerDiameter < 1e-5) {
    volume = kPiShort / 4.0 * d * d;
    if (input.taperAngle > 0.0) {
      const double dBottom = d - 2.0 * model.segment(i).zBot * std::tan(taperRadians(input));
      volume = kPi / 4.0 * dBottom * dBottom;
    }
  }
  if (input.pileType == 6 && input.ncTipArea > 1e-6) volume = input.ncTipArea;  // H-pile: its own section
  return english ? volume : volume / kSquareMetresPerSquareFoot;
}

double fhwaPerimeterAt(const EngineInput& input, double depth) {
  if (!(input.taperAngle > 0.0)) return shaftPerimeter(input);
  return kPi * (diameterInLengthUnits(input) - 2.0 * depth * std::tan(taperRadians(input)));
}

void computeFhwaShaftFriction(const EngineInput& input, DiscreteModel& model, MethodResult& result,
                              const std::vector<int>& pipelineMarks) {
  const int n = model.segmentCount();
  result.unitFriction.assign(static_cast<size_t>(n) + 1, NodePair{});
  result.tzFriction.assign(static_cast<size_t>(n) + 1, NodePair{});
  ClayAdhesionWalk clay(input, model);
  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    NodePair& F = result.unitFriction[static_cast<size_t>(i)];
    NodePair& G = result.tzFriction[static_cast<size_t>(i)];
    if (isClayOrSilt(s)) {
      const double alpha = clay.adhesionFactor(i);
      F = {alpha * s[kCu], alpha * s[kCu]};
      G = {alpha * s[kCr], alpha * s[kCu]};  // residual and peak for the t-z curves
    } else {
      // The penetration at the segment top is step i − 1.
      const size_t step = static_cast<size_t>(i) - 1;
      const int mark = step < pipelineMarks.size() ? pipelineMarks[step] : 0;
      const SandFriction sand = sandFriction(input, s, fhwaDisplacedVolume(input, model, i, mark));
      F = {sand.at(model.stressTop(i)), sand.at(model.stressBottom(i))};
      G = F;
      clay.sandSegment();
    }
  }

  std::vector<double> f = unitFrictionAlongPile(model, result.unitFriction, input.zeroFrictionLength);
  if (input.isTension())
    for (double& v : f) v *= input.tensionFactor;
  std::vector<double> perimeter(f.size(), 0.0);
  for (int k = 1; k <= model.lastStep(); ++k)
    perimeter[static_cast<size_t>(k)] = fhwaPerimeterAt(input, model.penetration(k));
  const AccumulatedFriction q =
      accumulateSkinFriction(model, f, frictionLimitsAlongPile(model), perimeter, FrictionLimit::UnitAndIncrement);
  storeSkinFriction(input, q, result);
}

FhwaSandEndBearing fhwaSandEndBearing(const EngineInput& input, const Segment& segment) {
  const double phi = segment[kPhi];
  const double lengthOverDiameter = input.embeddedLength() / diameterInLengthUnits(input);
  const double chartLimit =
      input.isEnglish() ? 2.0 * fhwaLimitingTipResistance(phi) : 2.0 * kKpaPerKsf * fhwaLimitingTipResistance(phi);
  return {fhwaTipCoefficient(phi, lengthOverDiameter), fhwaBearingFactor(phi), std::min(chartLimit, segment[kQmax])};
}

NodePair FhwaTipRules::unitEndBearing(const DiscreteModel& model, int i) {
  const Segment& s = model.segment(i);
  if (s.soilType - 1.0 > 1e-6) return {9.0 * s[kCu], 9.0 * s[kCu]};
  const FhwaSandEndBearing sand = fhwaSandEndBearing(input_, s);
  return {sand.at(model.stressTop(i)), sand.at(model.stressBottom(i))};
}

NodePair FhwaTipRules::plugFriction(const DiscreteModel&, int i) {
  if (result_.unitFriction.empty()) return {};
  return result_.unitFriction[static_cast<size_t>(i)];
}

}  // namespace kestro
