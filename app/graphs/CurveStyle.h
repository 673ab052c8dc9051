#pragma once
// How the curves of a graph are told apart: a colour by the curve's position
// among the listed curves, a marker shape by its index, markers every so
// many points, and the pen width on a device.

#include <array>
#include <cstdint>

namespace kestro {

class TGraphPlot;

// Colours as 0xRRGGBB.
namespace curve_colour {
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Blue = 0x0000FF;
inline constexpr std::uint32_t Red = 0xFF0000;
inline constexpr std::uint32_t Green = 0x008000;
inline constexpr std::uint32_t Purple = 0x800080;
inline constexpr std::uint32_t Maroon = 0x800000;
inline constexpr std::uint32_t Navy = 0x000080;
inline constexpr std::uint32_t Fuchsia = 0xFF00FF;
inline constexpr std::uint32_t Olive = 0x808000;
inline constexpr std::uint32_t Teal = 0x008080;
inline constexpr std::uint32_t Gray = 0x808080;
inline constexpr std::uint32_t Lime = 0x00FF00;
inline constexpr std::uint32_t Silver = 0xC0C0C0;
inline constexpr std::uint32_t Yellow = 0xFFFF00;
inline constexpr std::uint32_t Aqua = 0x00FFFF;
} // namespace curve_colour

// The colours in the order the listed curves take them, repeating after 17
// (gray and silver stand twice, as the curves have always been drawn).
inline constexpr std::array<std::uint32_t, 17> kCurveColours = {
    curve_colour::Black,  curve_colour::Blue,   curve_colour::Red,    curve_colour::Green,
    curve_colour::Purple, curve_colour::Maroon, curve_colour::Navy,   curve_colour::Fuchsia,
    curve_colour::Olive,  curve_colour::Teal,   curve_colour::Gray,   curve_colour::Lime,
    curve_colour::Gray,   curve_colour::Silver, curve_colour::Silver, curve_colour::Yellow,
    curve_colour::Aqua};

// The colour of the curve at this position (0-based) among the listed ones.
std::uint32_t CurveColour(int listedPosition);

// Marker shapes: 1 a triangle with a corner pointing left, 2 a square, 3 to
// 10 a regular polygon of that many corners with a corner pointing right.
inline constexpr int kTriangleLeft = 1;
inline constexpr int kSquare = 2;

// The shape of curve i's markers (0-based index among all curves): (i mod 10) + 1.
int MarkerShape(int curveIndex);

// Whether point j carries a marker when every `markers`-th point is marked
// (the first always; none when markers is 0 or less).
bool IsMarkedPoint(int pointIndex, int markers);

// Pen width of the curves in device pixels: (round(ppi / 300) + 1) times the
// graph's WidthLine, so a 600 ppi printer draws a 1-pixel screen line with 3.
int CurvePenWidth(int ppi, int widthLine);

// Only graphs whose first curve has more than one point draw curves.
bool DrawsCurves(const TGraphPlot& graph);

} // namespace kestro
