#pragma once
// The soil points of the project data file. Each layer of D is written as
// two points, its top and its bottom (row 0 and row 1 of the layer's data
// table); each point is two lines:
//   A: depth, soil type, then A3..A6
//   B: max. side friction, max. end bearing (D columns 3, 4), then B3..B9,
//      then the two reduction factors (D columns 5, 6)
// A3..A6 and B3..B9 come from columns of the layer's data table by soil
// type, or are the placeholder "0.0". The reader and the writer both follow
// this table.

#include <array>

namespace kestro {

// The two layouts a project data file can have: the current one (".ks6d")
// and the older one (".ksd", read only), which has no stick-up length, no
// reduced-resistance flag, no capacity-method flags, no reduction factors on
// sand and clay points and no critical depth.
enum class ProjectLayout { Current, Older };

inline constexpr int kPlaceholder = -1;
inline constexpr const char* kPlaceholderText = "0.0";

// Soil types as D's first column holds them.
enum SoilType : int { kSand = 1, kClay = 2, kSilt = 3 };

struct PointLayout {
    std::array<int, 4> lineA; // A3..A6: a column of the layer's data table or kPlaceholder
    std::array<int, 7> lineB; // B3..B9
};

// By soil type - 1. Sand: Ko, unit weight, friction angle, Nq / blow count,
// qc, user unit skin friction and end bearing. Clay: unit weight / undrained
// and remolded strength, YSR, PI, qc, user values. Silt: Ko, unit weight,
// friction angle / undrained strength, blow count.
inline constexpr std::array<PointLayout, 3> kPointLayouts = {{
    {{3, 0, 1, 4}, {kPlaceholder, 2, kPlaceholder, kPlaceholder, 5, 6, 7}},
    {{kPlaceholder, 0, kPlaceholder, kPlaceholder}, {1, 2, 4, 3, 5, 6, 7}},
    {{3, 0, 1, kPlaceholder}, {4, 2, kPlaceholder, kPlaceholder, kPlaceholder, kPlaceholder, kPlaceholder}},
}};

// The blow count (an integer column) of sand and silt.
inline constexpr int kBlowCountColumn = 2;
// The user-specified unit skin friction and unit end bearing of sand and clay.
inline constexpr int kUserSkinFrictionColumn = 6;
inline constexpr int kUserEndBearingColumn = 7;

// Columns of D.
inline constexpr int kSoilTypeColumn = 0;
inline constexpr int kBottomDepthColumn = 1;
inline constexpr int kLayerDataColumn = 2;
inline constexpr int kMaxSideFrictionColumn = 3;
inline constexpr int kMaxEndBearingColumn = 4;
inline constexpr int kSideFactorColumn = 5;
inline constexpr int kEndFactorColumn = 6;

inline const PointLayout& PointLayoutOf(int soilType)
{
    return kPointLayouts.at(static_cast<std::size_t>(soilType - 1));
}

// Whether a point of this soil type carries the reduction factors in a file
// of this layout (silt points always do).
inline bool CarriesFactors(ProjectLayout layout, int soilType)
{
    return layout == ProjectLayout::Current || soilType == kSilt;
}

} // namespace kestro
