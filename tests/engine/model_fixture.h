#pragma once
// Builds the discretised model of a test project in memory.
#include <string>

#include "discrete_model.h"
#include "engine_input.h"
#include "project_builder.h"
#include "project_reader.h"

namespace kestro::testing {

struct ModelFixture {
  EngineInput input;
  std::vector<ProfilePoint> profile;
  DiscreteModel model;

  explicit ModelFixture(const ProjectSpec& description) : input(readProjectData(description.text(), "test.ks6d")) {
    profile = input.points;
    model.build(input, profile);
  }
};

}  // namespace kestro::testing
