#pragma once
// The program's own section rules: pi as they write it (3.1416, its quarter
// 0.7854), not as the engine does, and the perimeter of a circular pile.

namespace kestro {

inline constexpr long double kSectionPi = 3.1416L;
inline constexpr long double kSectionQuarterPi = 0.7854L;

// The perimeter of a circle of diameter `outerDiameter`, in its unit.
constexpr long double CircularPerimeter(long double outerDiameter) { return outerDiameter * kSectionPi; }

} // namespace kestro
