#pragma once
// The columns of the layer data tables by meaning (tblDataSand,
// tblDataClay, tblDataSilt; row 0 the top of the layer, row 1 its bottom).
// The soil types (kSand, kClay, kSilt) and the columns of D are those of the
// project data file (ProjectFileLayout.h).

#include "ProjectFileLayout.h"

namespace kestro {

namespace sand_column {
inline constexpr int kUnitWeight = 0;
inline constexpr int kFrictionAngle = 1;
inline constexpr int kBlowCount = 2; // integer
inline constexpr int kKo = 3;
inline constexpr int kNq = 4;
inline constexpr int kQc = 5;
inline constexpr int kUserSkinFriction = 6;
inline constexpr int kUserEndBearing = 7;
} // namespace sand_column

namespace clay_column {
inline constexpr int kUnitWeight = 0;
inline constexpr int kUndrainedStrength = 1;
inline constexpr int kRemoldedStrength = 2;
inline constexpr int kPlasticityIndex = 3;
inline constexpr int kYieldStressRatio = 4;
inline constexpr int kQc = 5;
inline constexpr int kUserSkinFriction = 6;
inline constexpr int kUserEndBearing = 7;
} // namespace clay_column

// A silt table shares columns 0 to 3 with a sand table.
namespace silt_column {
inline constexpr int kUnitWeight = 0;
inline constexpr int kFrictionAngle = 1;
inline constexpr int kBlowCount = 2; // integer
inline constexpr int kKo = 3;
inline constexpr int kUndrainedStrength = 4;
inline constexpr int kUserSkinFriction = 6;
inline constexpr int kUserEndBearing = 7;
} // namespace silt_column

// Rows of a layer data table.
inline constexpr int kTopRow = 0;
inline constexpr int kBottomRow = 1;

} // namespace kestro
