#pragma once
// The cone-based offshore methods NGI, ICP/MTD, Fugro and UWA: unit side
// friction and unit end bearing from the cone resistance qc. Each method's
// rules stand in its own file (ngi, icp_mtd, fugro, uwa); what they share in
// cpt_common. This header is what the capacity run needs.
#include "cpt_common.h"
#include "cpt_lookup.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "fugro.h"
#include "icp_mtd.h"
#include "method_result.h"
#include "ngi.h"
#include "tip_pipeline.h"
#include "uwa.h"

namespace kestro {

// End-bearing rules of the four methods in the tip pipeline (method indices
// 5 to 8).
class CptTipRules : public TipRules {
 public:
  CptTipRules(MethodIndex index, const EngineInput& input, CptLookup& cpt, const MethodResult& result)
      : index_(index), input_(input), cpt_(cpt), result_(result) {}
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  // The plug takes the method's own unit side friction at the nodes.
  NodePair plugFriction(const DiscreteModel& model, int i) override;
  // With an enhanced end section the annulus bears the cone resistance itself.
  NodePair annulusBearing(const DiscreteModel& model, int i, const NodePair& endBearing) override;
  bool pluggedAtLeastAnnulus() const override { return index_ == MethodIndex::IcpMtd; }

 private:
  MethodIndex index_;
  const EngineInput& input_;
  CptLookup& cpt_;
  const MethodResult& result_;
};

}  // namespace kestro
