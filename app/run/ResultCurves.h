#pragma once
// Which capacity method each block of the plot data file belongs to, and the
// names of the result curves.
//
// The engine writes one block per selected capacity method in a fixed order
// (user-specified first) and counts them in the header. A selected
// user-specified method without any user unit value has no block: the header
// then counts one less than the selected methods, and naming the blocks by
// the selected methods would shift every name by one.

#include "ProgramData.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kestro {

// The methods in the order of the plot data file's blocks, with the names
// of their curves.
struct PlotBlockMethod {
    int code;
    const char* curveName;
};
inline constexpr std::array<PlotBlockMethod, kMethodCount> kPlotBlockOrder = {{
    {kUserSpecified, "User-Specified"},
    {kFhwa, "FHWA"},
    {kUsace, "USACE"},
    {kRevisedLambda, "Lambda"},
    {kApi, "API"},
    {kNgi, "NGI"},
    {kIcpMtd, "MTD"},
    {kFugro, "FUGRO"},
    {kUwa, "UWA"},
}};

// The curve name of a method code; empty for a code outside 1..9.
QString ResultCurveName(int methodCode);

// The method codes of the `blockCount` blocks of a plot data file, in file
// order, from the project's selected methods; nothing when the count fits
// neither the selected methods nor them without the user-specified method.
std::optional<std::vector<int>> PlottedMethods(const TProgramData& data, int blockCount);

} // namespace kestro
