#pragma once
// The cone-based offshore methods NGI, ICP/MTD, Fugro and UWA: unit side
// friction and unit end bearing from the cone resistance qc.
#include <string>
#include <vector>

#include "cpt_lookup.h"
#include "discrete_model.h"
#include "engine_input.h"
#include "method_result.h"
#include "tip_pipeline.h"

namespace kestro {

// Lines a method writes to the report while it runs (warnings, notes); the
// driver prints them before the method's table.
using ReportNotes = std::vector<std::string>;

void computeNgiShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes);
void computeIcpMtdShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                                ReportNotes& notes);
void computeFugroShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                               ReportNotes& notes);
void computeUwaShaftFriction(const EngineInput& input, DiscreteModel& model, CptLookup& cpt, MethodResult& result,
                             ReportNotes& notes);

// End-bearing rules of the four methods in the tip pipeline.
class CptTipRules : public TipRules {
 public:
  CptTipRules(MethodIndex index, const EngineInput& input, CptLookup& cpt, const MethodResult& result)
      : index_(index), input_(input), cpt_(cpt), result_(result) {}
  MethodIndex index() const override { return index_; }
  NodePair unitEndBearing(const DiscreteModel& model, int i) override;
  NodePair plugFriction(const DiscreteModel& model, int i) override;
  NodePair annulusBearing(const DiscreteModel& model, int i, const NodePair& endBearing) override;
  bool pluggedAtLeastAnnulus() const override { return index_ == MethodIndex::IcpMtd; }

 private:
  MethodIndex index_;
  const EngineInput& input_;
  CptLookup& cpt_;
  const MethodResult& result_;
};

}  // namespace kestro
