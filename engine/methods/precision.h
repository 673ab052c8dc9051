#pragma once
// The engineering constants of the methods (π as 3.14159 or 3.1416, degrees
// per radian, chart values, unit factors) are held in single precision and
// used in double-precision arithmetic. sp() gives a literal that precision,
// so every formula sees the same constant wherever it is written.
namespace kestro {

constexpr double sp(double literal) { return static_cast<double>(static_cast<float>(literal)); }

// Depth comparisons along the pile and tests for a value that was not given.
inline constexpr double kDepthTolerance = 1e-6;
inline constexpr double kMissing = 1e-10;

}  // namespace kestro
