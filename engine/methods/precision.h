#pragma once
// The engineering constants of the methods (chart values, factors, and the
// π, angle and unit constants of engineering_constants.h) are held in single
// precision and used in double-precision arithmetic. sp() gives a literal
// that precision, so every formula sees the same constant.
namespace kestro {

constexpr double sp(double literal) { return static_cast<double>(static_cast<float>(literal)); }

// Depth comparisons along the pile and tests for a value that was not given.
inline constexpr double kDepthTolerance = 1e-6;
inline constexpr double kMissing = 1e-10;

}  // namespace kestro
