#pragma once
// What the cone-based offshore methods (NGI, ICP/MTD, Fugro, UWA) share: the
// cone resistance of a segment, the distance of a segment from the pile tip
// and the equivalent radius of an open pile, the interface friction angle of
// clay by plasticity index, the clay rule of ICP/MTD, Fugro and UWA, and the
// accumulation of skin friction along the pile.
//
// Units: stresses in ksf (English) or kPa (SI); pile diameters and the
// distances h, R* in inches or millimetres; depths in ft or m.
#include <string>
#include <string_view>
#include <vector>

#include "cpt_lookup.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"

namespace kestro {

// Lines a method writes to the report while it runs (warnings, notes); the
// driver prints them before the method's table.
using ReportNotes = std::vector<std::string>;

// Appends a report line unless the method has already written it: a condition
// met by many segments is reported once per method.
void noteOnce(ReportNotes& notes, std::string_view line);

// Whether anything of a cone method reaches the report or the load-transfer
// analysis: selected for capacity, or chosen for load transfer. A method that
// is computed but not used writes no notes.
bool methodResultsUsed(const EngineInput& input, Method method);

// Atmospheric pressure. The side-friction rules and the end-bearing rules hold
// different English values (2.0885546 and 2.1168 ksf); 100 kPa in SI.
double sideFrictionPa(const EngineInput& input);
double endBearingPa(const EngineInput& input);

// Displacement Δr of dilation at the interface: 0.02 mm (in inches in
// English units).
double interfaceDisplacement(const EngineInput& input);

// Clay and silt follow the clay rules (soil type − 1 > 1e-6).
bool followsClayRules(const Segment& s);
// Clay itself (soil type 2).
bool isClay(const Segment& s);
// The yield stress ratio of clay; silt data carry none (its blow-count field
// holds the blow count), so silt answers 0.
double yieldStressRatio(const Segment& s);

// tan(φ − 5°) of sand against the pile, never negative: a friction angle of 5°
// or less (φ not given and no blow count to derive it) gives no friction.
double sandInterfaceTan(double phiDegrees);
// tan of an angle in degrees.
double tanDegrees(double degrees);

// Where the cone resistance of a segment comes from.
enum class ConeSource {
  Layer,              // the qc of the layer data (psf in English units, turned into ksf)
  CptFile,            // the CPT data file at the segment top (ksf or kPa as it stands)
  BlowCount,          // sand or silt without either: 2.8·pa·N
  UndrainedStrength,  // clay without either: 15·cu
};

struct ConeResistance {
  double qc = 0;  // ksf or kPa
  ConeSource source = ConeSource::Layer;
};

// Cone resistance of segment i, the same at both its nodes. `pa` is the
// atmospheric pressure of the rule asking (side friction or end bearing); it
// matters only when qc comes from the blow count.
ConeResistance segmentConeResistance(const EngineInput& input, const Segment& s, CptLookup& cpt, double pa);

// Whether some clay segment within reach of the tip (down to 1.5
// diameters below it) takes its cone resistance from its undrained strength,
// and the report line that says so.
bool clayConeFromStrength(const EngineInput& input, const DiscreteModel& model, const CptLookup& cpt);
extern const char* const kClayConeFromStrengthNote;

// Distance h (in or mm) from the pile tip up to the top of a segment, at least
// 1e-5; segments below the tip all get that minimum.
double distanceToTip(const EngineInput& input, const Segment& s);

// Whether a segment lies (at least partly) along the embedded pile.
bool alongEmbeddedPile(const EngineInput& input, const Segment& s);

// Equivalent radius R* = √((D² − Denh²)/4) (in or mm) of the pile with its
// enhanced end section: D/2 for a closed pile.
double equivalentRadius(const EngineInput& input);

// Interface friction angle δ (degrees) of clay by plasticity index (%):
// linear between the chart values at PI = 0, 5, ..., 80, 34° at or below 0,
// 8.5° beyond 80.
double interfaceFrictionAngle(double plasticityIndex);

// Report lines of the clay rule.
extern const char* const kNoPlasticIndexMessage;
extern const char* const kShortDistanceMessage;
extern const char* const kNoSensitivityNote;
extern const char* const kNoYieldStressRatioNote;

// Unit side friction of clay and silt by ICP/MTD, Fugro and UWA at the top and
// bottom of segment i: 0.8·σ'v·Kc·tan δ with
// Kc = (2 − 0.625·log10(cu/cr))·YSR^0.42·(h/R*)^−0.2, h/R* at least 8.
// A negative PI takes δ = 34°; without cu or cr the sensitivity is 1; without
// a yield stress ratio (and in silt, whose data carry none) the friction is 0.
// Writes its warnings and notes to `notes`, once each and only for segments
// along the pile.
NodePair clayRuleFriction(const EngineInput& input, const DiscreteModel& model, int i, ReportNotes& notes);

// The clay rule gives a segment the same friction and the same notes whatever
// the method that asks: ICP/MTD, Fugro and UWA share what it gave for the
// model, segment by segment. An answer stands while the model is the same and
// the stresses it read are (the other properties of a segment do not change
// after the model is built).
class ClayRuleFrictions {
 public:
  NodePair at(const EngineInput& input, const DiscreteModel& model, int i, ReportNotes& notes);

 private:
  struct Answer {
    bool known = false;
    double stressTop = 0, stressBottom = 0;
    NodePair friction;
    unsigned notes = 0;  // which of the rule's notes it gave, one bit each in the order given
  };
  const DiscreteModel* model_ = nullptr;
  std::vector<Answer> answers_;
};

// clayRuleFriction through `shared` when the caller has one.
NodePair clayRuleFriction(const EngineInput& input, const DiscreteModel& model, int i, ReportNotes& notes,
                          ClayRuleFrictions* shared);

// Unit end bearing of clay and silt by ICP/MTD, Fugro and UWA from the cone
// resistance: 1.3·qc drained or 0.8·qc undrained at a closed pile, half that
// when the user declares the pile plugged, 1.6·qc or 1.0·qc when declared
// unplugged; an open pile whose plugging is left to the program keeps 9·cu.
double clayConeEndBearing(const EngineInput& input, const Segment& s, double qc);

// A sand end bearing capped by the layer's qmax when one is given (above
// 0.001).
double capBySandLimit(const Segment& s, double q);

// Passes a method's report lines on when the method is used, adding the note
// on clay whose cone resistance comes from its undrained strength.
void publishConeMethodNotes(const EngineInput& input, const DiscreteModel& model, const CptLookup& cpt, Method method,
                            ReportNotes& methodNotes, ReportNotes& notes);

// Fills the result from the unit friction at the segment nodes (F) and the
// t-z pairs (G): f(k) along the pile, skin friction without any friction limit
// or tension factor (the methods carry their own tension rules), with and
// without the LRFD friction factors.
void finishConeMethodFriction(const EngineInput& input, const DiscreteModel& model, std::vector<NodePair> unitFriction,
                              std::vector<NodePair> tzFriction, MethodResult& result);

}  // namespace kestro
