#pragma once
// The discretised model of a test project together with a CPT record, as the
// cone-based methods read them.
#include <utility>

#include "cpt_lookup.h"
#include "model_fixture.h"

namespace kestro::testing {

struct ConeFixture {
  ModelFixture built;
  CptProfile record;  // depth, qc (ksf or kPa)
  CptLookup cpt;

  explicit ConeFixture(const ProjectSpec& description, CptProfile cptRecord = {})
      : built(description), record(std::move(cptRecord)), cpt(record) {}

  const EngineInput& input() const { return built.input; }
  DiscreteModel& model() { return built.model; }
};

// A straight record of constant qc from the surface to 100 ft or m.
inline CptProfile constantCpt(double qc) { return CptProfile{{0.0, 100.0}, {qc, qc}}; }

}  // namespace kestro::testing
