#include "cpt_common.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engineering_constants.h"
#include "piecewise_linear.h"
#include "shaft_friction.h"

namespace kestro {
namespace {

// Interface friction angle δ (degrees) of clay against the pile wall by
// plasticity index (%), read from the design chart every 5 %.
// clang-format off
constexpr std::array<double, 17> kChartPlasticityIndex = {
    0,        5,        10,       15,       20,       25,       30,       35,       40,
    45,       50,       55,       60,       65,       70,       75,       80};
constexpr std::array<double, 17> kChartInterfaceFriction = {
    sp(34),   sp(32),   sp(29),   sp(27),   sp(24.5), sp(22.5), sp(20),   sp(18.5), sp(17),
    sp(15.2), sp(14.7), sp(13),   sp(12.3), sp(11.5), sp(10),   sp(9.2),  sp(8.5)};
// clang-format on

// Close to the tip the factor (h/R*)^−0.2 would grow without bound: the
// ratio of distance to radius is held at 8 there.
constexpr double kMinimumDistanceRatio = 8.0;

}  // namespace

const char* const kNoPlasticIndexMessage = " ERROR - NO DATA FOUND FOR PLASTIC INDEX.";
const char* const kShortDistanceMessage = " WARNING - h/R SHOULD BE GREATER THAN 8.";
const char* const kNoSensitivityNote = " NOTE - CLAY OR SILT WITHOUT cu OR cr: SENSITIVITY cu/cr TAKEN AS 1.";
const char* const kNoYieldStressRatioNote = " WARNING - CLAY OR SILT WITHOUT YSR: NO SIDE FRICTION THERE.";
const char* const kClayConeFromStrengthNote = " NOTE - CLAY WITHOUT qc AND NO CPT DATA: qc TAKEN AS 15 TIMES cu.";

void noteOnce(ReportNotes& notes, std::string_view line) {
  if (std::find(notes.begin(), notes.end(), line) == notes.end()) notes.emplace_back(line);
}

bool methodResultsUsed(const EngineInput& input, Method method) {
  return input.selected(method) || input.transfersLoadBy(method);
}

double sideFrictionPa(const EngineInput& input) { return input.isEnglish() ? sp(2.0885546) : 100.0; }

double endBearingPa(const EngineInput& input) { return input.isEnglish() ? sp(2.1168) : 100.0; }

double interfaceDisplacement(const EngineInput& input) { return input.isEnglish() ? sp(0.000787401572) : sp(0.02); }

bool followsClayRules(const Segment& s) { return s.soilType - 1.0 > 1e-6; }

bool isClay(const Segment& s) { return s.soilType == 2.0; }

double yieldStressRatio(const Segment& s) { return isClay(s) ? s[kNOrYsr] : 0.0; }

double tanDegrees(double degrees) { return std::tan(degrees / kDegreesPerRadian); }

double sandInterfaceTan(double phiDegrees) { return std::max(0.0, tanDegrees(phiDegrees - 5.0)); }

ConeResistance segmentConeResistance(const EngineInput& input, const Segment& s, CptLookup& cpt, double pa) {
  // The layer data hold qc in psf in English units; the CPT data file holds it
  // in ksf already.
  const double layerQc = s[kQcOrQUser];
  if (layerQc >= 1e-5) return {input.isEnglish() ? layerQc / kPsfPerKsf : layerQc, ConeSource::Layer};
  if (cpt.hasPoints()) return {cpt.qcAtDepth(s.zTop), ConeSource::CptFile};
  // Without a cone record: sand and silt from their blow count; clay, whose
  // blow-count field holds the yield stress ratio, from its undrained strength
  // by the inverse of cu = qc/15, the rule a missing strength is completed by.
  if (isClay(s)) return {15.0 * s[kCu], ConeSource::UndrainedStrength};
  return {sp(2.8) * pa * s[kNOrYsr], ConeSource::BlowCount};
}

bool clayConeFromStrength(const EngineInput& input, const DiscreteModel& model, const CptLookup& cpt) {
  if (cpt.hasPoints()) return false;
  // The end bearing is averaged over 1.5 diameters below the deepest tip.
  const double reach = input.embeddedLength() + 1.5 * input.outerDiameter / input.diameterPerLength();
  for (int i = 1; i <= model.segmentCount(); ++i) {
    const Segment& s = model.segment(i);
    if (isClay(s) && s[kQcOrQUser] < 1e-5 && s.zTop < reach) return true;
  }
  return false;
}

double distanceToTip(const EngineInput& input, const Segment& s) {
  return std::max((input.embeddedLength() - s.zTop) * input.diameterPerLength(), 1e-5);
}

bool alongEmbeddedPile(const EngineInput& input, const Segment& s) {
  return s.zTop < input.embeddedLength() - kDepthTolerance;
}

double equivalentRadius(const EngineInput& input) {
  const double d = input.outerDiameter;
  const double denh = input.endSectionInnerDiameter;
  return std::sqrt((d * d - denh * denh) / 4.0);
}

double interfaceFrictionAngle(double plasticityIndex) {
  return interpolateClamped(kChartPlasticityIndex, kChartInterfaceFriction, plasticityIndex);
}

namespace {

// The notes of the clay rule, each a bit of a note set, in the order the
// rule gives them.
enum ClayRuleNote : unsigned {
  kNoPlasticIndex,
  kShortDistance,
  kNoYieldStressRatio,
  kNoSensitivity,
  kClayRuleNoteCount
};
const char* clayRuleNoteText(unsigned note) {
  switch (note) {
    case kNoPlasticIndex: return kNoPlasticIndexMessage;
    case kShortDistance: return kShortDistanceMessage;
    case kNoYieldStressRatio: return kNoYieldStressRatioNote;
    default: return kNoSensitivityNote;
  }
}

// The clay rule; the notes it gives as a note set.
NodePair clayRule(const EngineInput& input, const DiscreteModel& model, int i, unsigned& noteBits) {
  const Segment& s = model.segment(i);
  // Only segments along the pile carry shaft friction; what the rule meets
  // below the tip changes no result and is not reported.
  const bool onPile = alongEmbeddedPile(input, s);
  auto report = [&](ClayRuleNote note) {
    if (onPile) noteBits |= 1u << note;
  };

  const double plasticityIndex = s[kPiOrFUser];
  if (plasticityIndex < 0.0) report(kNoPlasticIndex);  // δ then takes the chart's first value
  const double tanDelta = tanDegrees(interfaceFrictionAngle(plasticityIndex));

  double ratio = distanceToTip(input, s) / equivalentRadius(input);
  if (ratio < kMinimumDistanceRatio) {
    report(kShortDistance);
    ratio = kMinimumDistanceRatio;
  }

  // The yield stress ratio scales the friction (YSR^0.42); without one the
  // rule gives none, as a property that is not given gives no resistance.
  // Silt data carry no yield stress ratio at all.
  const double ysr = yieldStressRatio(s);
  if (ysr < kMissing) {
    report(kNoYieldStressRatio);
    return {0.0, 0.0};
  }

  // Sensitivity St = cu/cr; without either strength it cannot be formed and
  // the clay is taken as insensitive. The factor 2 − 0.625·log10 St would turn
  // negative beyond St ≈ 1600: no clay pulls the pile down in a capacity.
  double logSensitivity = 0.0;
  if (s[kCu] > kMissing && s[kCr] > kMissing)
    logSensitivity = std::log10(s[kCu] / s[kCr]);
  else
    report(kNoSensitivity);

  const double kc = std::max(0.0, 2.0 - 0.625 * logSensitivity) * std::pow(ysr, sp(0.42)) * std::pow(ratio, -sp(0.2));
  return {sp(0.8) * model.stressTop(i) * kc * tanDelta, sp(0.8) * model.stressBottom(i) * kc * tanDelta};
}

void noteClayRule(unsigned noteBits, ReportNotes& notes) {
  for (unsigned note = 0; note < kClayRuleNoteCount; ++note)
    if ((noteBits & (1u << note)) != 0) noteOnce(notes, clayRuleNoteText(note));
}

}  // namespace

NodePair clayRuleFriction(const EngineInput& input, const DiscreteModel& model, int i, ReportNotes& notes) {
  unsigned noteBits = 0;
  const NodePair friction = clayRule(input, model, i, noteBits);
  noteClayRule(noteBits, notes);
  return friction;
}

NodePair ClayRuleFrictions::at(const EngineInput& input, const DiscreteModel& model, int i, ReportNotes& notes) {
  if (model_ != &model) {
    model_ = &model;
    answers_.assign(static_cast<size_t>(model.segmentCount()) + 1, Answer{});
  }
  Answer& a = answers_[static_cast<size_t>(i)];
  if (!(a.known && a.stressTop == model.stressTop(i) && a.stressBottom == model.stressBottom(i))) {
    a.notes = 0;
    a.friction = clayRule(input, model, i, a.notes);
    a.stressTop = model.stressTop(i);
    a.stressBottom = model.stressBottom(i);
    a.known = true;
  }
  noteClayRule(a.notes, notes);
  return a.friction;
}

NodePair clayRuleFriction(const EngineInput& input, const DiscreteModel& model, int i, ReportNotes& notes,
                          ClayRuleFrictions* shared) {
  return shared != nullptr ? shared->at(input, model, i, notes) : clayRuleFriction(input, model, i, notes);
}

double clayConeEndBearing(const EngineInput& input, const Segment& s, double qc) {
  const bool drained = input.clayCondition == 1;
  if (input.endSectionInnerDiameter < 1e-6 || input.plugCondition == 1) {
    if (input.plugCondition == 1) return drained ? sp(0.65) * qc : sp(0.4) * qc;
    return drained ? sp(1.3) * qc : sp(0.8) * qc;
  }
  if (input.plugCondition == 2) return drained ? sp(1.6) * qc : qc;
  return 9.0 * s[kCu];
}

double capBySandLimit(const Segment& s, double q) {
  const double qmax = s[kQmax];
  if (qmax != kNoLimit && qmax > 0.001) return std::min(q, qmax);
  return q;
}

void publishConeMethodNotes(const EngineInput& input, const DiscreteModel& model, const CptLookup& cpt, Method method,
                            ReportNotes& methodNotes, ReportNotes& notes) {
  if (clayConeFromStrength(input, model, cpt)) noteOnce(methodNotes, kClayConeFromStrengthNote);
  if (methodResultsUsed(input, method)) notes.insert(notes.end(), methodNotes.begin(), methodNotes.end());
}

void finishConeMethodFriction(const EngineInput& input, const DiscreteModel& model, std::vector<NodePair> unitFriction,
                              std::vector<NodePair> tzFriction, MethodResult& result) {
  result.unitFriction = std::move(unitFriction);
  result.tzFriction = std::move(tzFriction);
  const std::vector<double> f = unitFrictionAlongPile(model, result.unitFriction, input.zeroFrictionLength);
  const std::vector<double> perimeter(f.size(), shaftPerimeter(input));
  const std::vector<double> noLimits;  // not read without a limit
  const AccumulatedFriction q = accumulateSkinFriction(model, f, noLimits, perimeter, FrictionLimit::None);
  storeSkinFriction(input, q, result);
}

}  // namespace kestro
