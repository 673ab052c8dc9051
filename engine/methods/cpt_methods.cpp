/*
 * Routes the tip pipeline's end-bearing queries for NGI, ICP/MTD, Fugro and UWA to each method's
 * own rule; the plug and annulus take the method's stored side friction and the segment's cone
 * resistance.
 */
#include "cpt_methods.h"

namespace kestro {

NodePair CptTipRules::unitEndBearing(const DiscreteModel& model, int i) {
  switch (index_) {
    case MethodIndex::Ngi: return ngiUnitEndBearing(input_, model, cpt_, i);
    case MethodIndex::IcpMtd: return icpMtdUnitEndBearing(input_, model, cpt_, i);
    case MethodIndex::Fugro: return fugroUnitEndBearing(input_, model, cpt_, i);
    case MethodIndex::Uwa: return uwaUnitEndBearing(input_, model, cpt_, i);
    default: return {};
  }
}

NodePair CptTipRules::plugFriction(const DiscreteModel&, int i) { return result_.unitFriction[static_cast<size_t>(i)]; }

NodePair CptTipRules::annulusBearing(const DiscreteModel& model, int i, const NodePair& endBearing) {
  // An inner end-section diameter of 1e-4 or less means no enhanced end section, so the annulus
  // keeps the method's end bearing.
  if (input_.endSectionInnerDiameter <= 1e-4) return endBearing;
  const double qc = segmentConeResistance(input_, model.segment(i), cpt_, endBearingPa(input_)).qc;
  return {qc, qc};
}

}  // namespace kestro
