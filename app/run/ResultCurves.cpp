#include "ResultCurves.h"

namespace kestro {

QString ResultCurveName(int methodCode)
{
    switch (methodCode) {
    case kUserSpecified:
        return QStringLiteral("User Spec.");
    case kFhwa:
        return QStringLiteral("FHWA");
    case kUsace:
        return QStringLiteral("USACE");
    case kRevisedLambda:
        return QStringLiteral("Lambda");
    case kApi:
        return QStringLiteral("API");
    case kNgi:
        return QStringLiteral("NGI");
    case kIcpMtd:
        return QStringLiteral("MTD");
    case kFugro:
        return QStringLiteral("FUGRO");
    case kUwa:
        return QStringLiteral("UWA");
    default:
        return {};
    }
}

std::optional<std::vector<int>> PlottedMethods(const TProgramData& data, int blockCount)
{
    std::vector<int> selected;
    for (const int code : kPlotBlockOrder)
        if (data.CapacityMethod(code) == 1)
            selected.push_back(code);
    if (blockCount == static_cast<int>(selected.size()))
        return selected;
    // The user-specified method without user values has no block.
    const bool userSelected = !selected.empty() && selected.front() == kUserSpecified;
    if (userSelected && blockCount == static_cast<int>(selected.size()) - 1)
        return std::vector<int>(selected.begin() + 1, selected.end());
    return std::nullopt;
}

} // namespace kestro
