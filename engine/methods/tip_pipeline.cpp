/*
 * Turns node values supplied per segment by a TipRules object into the end bearing at every
 * penetration step. runTipPipeline first walks the segments from the top, forming at both nodes of
 * each the plugged tip force, the unplugged force (annulus force plus inside plug friction summed
 * from the surface) and the bearing cap. For each step it then reads the depths from a TipZones,
 * averages the plugged force and its cap over a zone three diameters tall through running
 * integrals, and chooses the controlling mechanism. Under tension the tip becomes the pile's self
 * weight.
 */
#include "tip_pipeline.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "api.h"
#include "engineering_constants.h"
#include "filled_later.h"

namespace kestro {
namespace {

// Two quantities linear within each segment (the plugged tip force and its
// cap), integrated from the ground surface. Below the deepest segment their
// bottom values hold.
class SegmentIntegrals {
 public:
  // Both node vectors are held by reference and must outlive this object.
  SegmentIntegrals(const DiscreteModel& model, const std::vector<NodePair>& first, const std::vector<NodePair>& second)
      : model_(model), first_(model, first), second_(model, second) {}

  struct Values {
    double first = 0, second = 0;
  };

  // Both integrals from the ground surface down to a depth.
  Values upTo(const TipZones::Depth& z) const {
    switch (z.where) {
      case TipZones::Depth::Where::AtSurface: return {};
      case TipZones::Depth::Where::BelowDeepest: {
        const int n = model_.segmentCount();
        // Below the deepest segment its bottom value is held: a bottom at 40 and an edge at 43
        // give part 3, adding 3·bottom.
        return {first_.belowDeepest(n, z.part), second_.belowDeepest(n, z.part)};
      }
      default: return {first_.within(z.segment, z.part, z.length), second_.within(z.segment, z.part, z.length)};
    }
  }

 private:
  class Integral {
   public:
    // The running sums are written once each: a large vector filled with
    // zeros first would cost a store for every byte.
    Integral(const DiscreteModel& model, const std::vector<NodePair>& values)
        : values_(values), cumulative_(std::make_unique_for_overwrite<double[]>(values.size())) {
      // The buffer starts uninitialised, so every entry 0..N is written here; index 0 is the
      // ground surface.
      cumulative_[0] = 0.0;
      for (int i = 1; i <= model.segmentCount(); ++i) {
        const NodePair& v = values_[static_cast<size_t>(i)];
        // Trapezoid rule, exact for values linear in the segment: length 5 with top 10 and bottom
        // 20 adds 5·15 = 75.
        cumulative_[static_cast<size_t>(i)] =
            cumulative_[static_cast<size_t>(i) - 1] + model.segment(i).length * (v.top + v.bottom) / 2.0;
      }
    }
    double belowDeepest(int n, double beyond) const {
      return cumulative_[static_cast<size_t>(n)] + beyond * values_[static_cast<size_t>(n)].bottom;
    }
    double within(int s, double part, double length) const {
      const NodePair& v = values_[static_cast<size_t>(s)];
      // Top 10, bottom 20, length 5 and part 2 give 14 here, and the partial trapezoid then adds
      // 2·(10 + 14)/2 = 24 to the sum above the segment.
      const double atZ = v.top + (v.bottom - v.top) * part / length;
      return cumulative_[static_cast<size_t>(s) - 1] + part * (v.top + atZ) / 2.0;
    }

   private:
    const std::vector<NodePair>& values_;
    std::unique_ptr<double[]> cumulative_;  // 0..N
  };

  const DiscreteModel& model_;
  Integral first_;
  Integral second_;
};

// A node value at a depth inside its segment, linear within it.
double inSegment(const std::vector<NodePair>& values, const TipZones::Depth& z) {
  const NodePair& v = values[static_cast<size_t>(z.segment)];
  return v.top + (v.bottom - v.top) * z.part / z.length;
}

// The depth z inside segment s (extended below it for the deepest).
TipZones::Depth inside(const DiscreteModel& model, int s, double z) {
  const Segment& seg = model.segment(s);
  // `part` is measured from the segment top and may exceed `length` when z lies below the
  // segment's bottom, so interpolation continues the segment's line.
  return {TipZones::Depth::Where::Inside, s, z - seg.zTop, seg.length};
}

// Tip area (ft² or m²): the section at the tip of a tapered pile.
double tipArea(const EngineInput& input) {
  if (input.ncTipArea > 1e-4) return input.ncTipArea;
  double d = input.outerDiameter / input.diameterPerLength();
  // The taper narrows the diameter on both sides over the embedded length, hence the factor 2 on
  // the tangent.
  if (input.taperAngle > 0.0) d -= 2.0 * input.embeddedLength() * std::tan(input.taperAngle * kRadiansPerDegreeOfTaper);
  return kQuarterPi * d * d;
}

}  // namespace

NodePair computedPlugFriction(const DiscreteModel& model, int i) {
  const Segment& s = model.segment(i);
  // Soil types above 1 (beyond a 1e-6 tolerance) take the cohesive branch: one α·cu at both nodes,
  // α formed from the bottom-node stress raised to at least kMissing.
  if (s.soilType - 1.0 > 1e-6) {
    const double friction = apiAdhesionFactor(s[kCu], std::max(model.stressBottom(i), kMissing)) * s[kCu];
    return {friction, friction};
  }
  // Otherwise each node's friction comes from its own stress and is capped at the segment's fmax.
  return {std::min(apiSandFriction(s[kK], model.stressTop(i), s[kPhi]), s[kFmax]),
          std::min(apiSandFriction(s[kK], model.stressBottom(i), s[kPhi]), s[kFmax])};
}

double pileSelfWeight(const EngineInput& input, double penetration) {
  const bool english = input.isEnglish();
  const double areaDivisor = english ? kSquareInchesPerSquareFoot : kSquareMillimetresPerSquareMetre;
  const double d = input.outerDiameter;
  const double di = input.innerDiameter;
  double area = kQuarterPi * (d * d - di * di) / areaDivisor;
  // A given constant area replaces the annulus; English input is in square inches, SI input is
  // taken as is.
  if (input.constantArea > 1e-6) area = english ? input.constantArea / kSquareInchesPerSquareFoot : input.constantArea;
  double unitWeight = english ? sp(0.49) : sp(76.97263);                     // steel
  if (input.pileType == 2) unitWeight = english ? sp(0.05) : sp(7.8543506);  // timber
  if (input.pileType == 3) unitWeight = english ? sp(0.15) : sp(23.563051);  // concrete
  const double water = english ? sp(0.0624) : sp(9.8);
  const double waterTable = sp(0.1);
  // Full unit weight down to the water table, weight less water below it: W = A·γ·zw + A·(γ −
  // γw)·(L − zw).
  if (penetration <= waterTable) return area * unitWeight * penetration;
  return area * unitWeight * waterTable + area * (unitWeight - water) * (penetration - waterTable);
}

TipZones::TipZones(const EngineInput& input, const DiscreteModel& model) {
  using Where = Depth::Where;
  const int n = model.segmentCount();
  const Segment& last = model.segment(n);
  const double dFt = input.outerDiameter / input.diameterPerLength();
  const double lenh = input.endSectionLength;
  // An edge of the zone: nothing above the surface, the bottom values held
  // below the deepest segment.
  auto zoneEdge = [&](double z, DiscreteModel::SegmentWalker& walker) -> Depth {
    if (z <= 0.0) return {Where::AtSurface, 0, 0.0, 0.0};
    if (z >= last.zBot) return {Where::BelowDeepest, n, z - last.zBot, 0.0};
    // Each walker is asked only for depths that do not decrease from step to step, which is why
    // each kind of depth has its own.
    return inside(model, walker.at(z), z);
  };
  // The depths of each kind grow with the penetration.
  DiscreteModel::SegmentWalker plugEnd(model), zoneTop(model), zoneBottom(model);
  steps_.reserve(static_cast<size_t>(model.lastStep()) + 1);
  for (int k = 0; k <= model.lastStep(); ++k) {
    const double depth = model.penetration(k);
    // While the penetration is no deeper than the end section, the plug's lower end sits at the
    // surface and runTipPipeline subtracts no plug friction.
    const double plugEndDepth = depth - lenh;
    steps_.push_back({inside(model, model.segmentAtStep(k), depth),
                      plugEndDepth > 0.0 ? inside(model, plugEnd.at(plugEndDepth), plugEndDepth)
                                         : Depth{Where::AtSurface, 0, 0.0, 0.0},
                      zoneEdge(std::max(depth - 1.5 * dFt, 0.0), zoneTop), zoneEdge(depth + 1.5 * dFt, zoneBottom)});
  }
}

TipResult runTipPipeline(const EngineInput& input, const DiscreteModel& model, TipRules& rules) {
  return runTipPipeline(input, model, rules, TipZones(input, model));
}

TipResult runTipPipeline(const EngineInput& input, const DiscreteModel& model, TipRules& rules, const TipZones& zones) {
  const int n = model.segmentCount();
  const bool english = input.isEnglish();
  const double perLength = input.diameterPerLength();
  const double areaDivisor = english ? kSquareInchesPerSquareFoot : kSquareMillimetresPerSquareMetre;
  const double d = input.outerDiameter;
  const double denh = input.endSectionInnerDiameter;
  // Annulus between the outer diameter and the end section's inner diameter, in square feet or
  // metres.
  const double annulusArea = kQuarterPi * (d * d - denh * denh) / areaDivisor;
  const double aTip = tipArea(input);

  std::vector<NodePair> plugged(static_cast<size_t>(n) + 1);     // Qn = A_tip·q
  std::vector<NodePair> unplugged(static_cast<size_t>(n) + 1);   // Qunp = Qann + Fin
  std::vector<NodePair> plugInside(static_cast<size_t>(n) + 1);  // Fin
  std::vector<NodePair> bearingCap(static_cast<size_t>(n) + 1);  // A_tip·qmax
  double fin = 0.0;
  for (int i = 1; i <= n; ++i) {
    const Segment& s = model.segment(i);
    const NodePair q = rules.unitEndBearing(model, i);
    const NodePair qa = rules.annulusBearing(model, i, q);
    const NodePair annulus = input.ncTipArea > 1e-4 ? NodePair{input.ncTipArea * qa.top, input.ncTipArea * qa.bottom}
                                                    : NodePair{qa.top * annulusArea, qa.bottom * annulusArea};
    const NodePair inside = rules.plugFriction(model, i);
    NodePair& f = plugInside[static_cast<size_t>(i)];
    f.top = fin;
    // Trapezoid of unit inside friction times the plug's inner perimeter π·denh in length units:
    // length 4, nodes 1 and 2, perimeter 3 add 18.
    f.bottom = fin + s.length * (inside.top + inside.bottom) / 2.0 * kPi * (denh / perLength);
    // The running sum is carried before any zeroing below, so the unplugged condition clears only
    // the stored values.
    fin = f.bottom;
    if (input.plugCondition == 2) f = {0.0, 0.0};  // unplugged: the plug carries nothing
    unplugged[static_cast<size_t>(i)] = {annulus.top + f.top, annulus.bottom + f.bottom};
    NodePair& qn = plugged[static_cast<size_t>(i)];
    qn = {aTip * q.top, aTip * q.bottom};
    if (rules.pluggedAtLeastAnnulus()) qn = {std::max(qn.top, annulus.top), std::max(qn.bottom, annulus.bottom)};
    bearingCap[static_cast<size_t>(i)] = {aTip * s[kQmax], aTip * s[kQmax]};
  }

  const SegmentIntegrals integrals(model, plugged, bearingCap);
  const double dFt = d / perLength;
  const double lenh = input.endSectionLength;
  const bool closedEnded = input.innerDiameter < 1e-10 || denh < 1e-10;

  TipResult result;
  const size_t steps = static_cast<size_t>(model.lastStep()) + 1;
  result.tip = filledLater(steps);
  result.mark.assign(steps, kMarkNormal);
  for (int k = 0; k <= model.lastStep(); ++k) {
    const TipZones::Step& at = zones.step(k);
    // Subtracting the plug friction summed down to the plug's lower end leaves only the friction
    // within the end section above the tip: 50 at the tip less 30 there gives 20.
    const double lowerFin =
        at.plugEnd.where == TipZones::Depth::Where::Inside ? inSegment(plugInside, at.plugEnd) : 0.0;
    const double unpluggedForce = inSegment(unplugged, at.penetration) - lowerFin;

    // The plugged force averaged over ±1.5 diameters, capped by qmax over the same zone.
    const SegmentIntegrals::Values above = integrals.upTo(at.zoneTop);
    const SegmentIntegrals::Values below = integrals.upTo(at.zoneBottom);
    // Difference of the running integrals over the zone height: with a 2 ft diameter, 900 and 300
    // give (900 − 300)/6 = 100.
    const double averaged = (below.first - above.first) / (3.0 * dFt);
    const double cap = (below.second - above.second) / (3.0 * dFt);
    const double pluggedForce = std::min(averaged, cap);

    double tip = pluggedForce;
    int mark = kMarkNormal;
    if (!closedEnded) {
      // The unplugged mechanism controls when it is no larger than the plugged force, within 1e-6;
      // its mark stays normal only for an end section with no inner diameter but a length.
      if (unpluggedForce - pluggedForce <= 1e-6) {
        tip = unpluggedForce;
        mark = denh < 1e-4 && lenh > 1e-4 ? kMarkNormal : kMarkPlugFriction;
      }
      // An explicit plug condition overrides that choice: 1 forces plugged, 2 forces unplugged.
      if (input.plugCondition == 1) {
        tip = pluggedForce;
        mark = kMarkNormal;
      } else if (input.plugCondition == 2) {
        tip = unpluggedForce;
        mark = kMarkPlugFriction;
      }
    }
    // Under tension the self weight replaces the tip while the mark chosen above stays.
    if (input.isTension()) tip = pileSelfWeight(input, model.penetration(k));
    result.tip[static_cast<size_t>(k)] = tip;
    result.mark[static_cast<size_t>(k)] = mark;
  }
  return result;
}

}  // namespace kestro
