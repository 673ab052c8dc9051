#pragma once
// The sizes of the engine's working arrays that the program keeps within.
// The engine does not check them itself: the tables, dialogs and files of the
// program never hand it more than this.

namespace kestro {

// Soil profile points: every layer gives two, its top and its bottom.
inline constexpr int kMaxProfilePoints = 80;
inline constexpr int kMaxSoilLayers = kMaxProfilePoints / 2;

// Depths at which extra t-z curves are printed.
inline constexpr int kMaxTZPrintDepths = 100;

// Rows of cross-section area along the pile.
inline constexpr int kMaxAreaRows = 100;

// Points of the cone-penetration data.
inline constexpr int kMaxCptPoints = 1000;

// Depths of the capacity results: at most 500 increments and the surface.
inline constexpr int kMaxResultDepths = 501;

} // namespace kestro
