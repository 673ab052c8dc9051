/*
 * Refuses a run whose pile taper would leave a negative tip diameter. LargestTaperAngle judges the
 * project, and TaperWarning words the refusal. TaperCheck ties the two together: it shows the
 * warning and returns false when the angle is too large.
 */
#include "TaperCheck.h"

#include "MessageLayer.h"

#include <cmath>

namespace kestro {

namespace {

constexpr long double kRadiansPerDegree = 0.01745L;

bool IsTaperedType(int pileType)
{
    constexpr int kTimber = 2;
    constexpr int kRaymondStepTaper = 4;
    constexpr int kRaymondUniformTaper = 5;
    constexpr int kTaperedMonotube = 7;
    return pileType == kTimber || pileType == kRaymondStepTaper || pileType == kRaymondUniformTaper ||
        pileType == kTaperedMonotube;
}

} // namespace

std::optional<long double> LargestTaperAngle(const TProgramData& d)
{
    // A NaN taper angle also fails the positive test, so it is never judged.
    if (d.CapacityMethod(kFhwa) != 1 || !IsTaperedType(d.PileType) || !(d.TaperAngle > 0.0L))
        return std::nullopt;
    // The length in the unit of the diameter: in or mm.
    const long double length = d.TotalLength * (d.UnitSystem == UnitSystem::English ? 12.0L : 1000.0L);
    const long double tipDiameter =
        d.OuterDiameter - std::tan(d.TaperAngle * kRadiansPerDegree) * 2.0L * length;
    if (tipDiameter >= 0.0L)
        return std::nullopt;
    // The tip reaches zero where tan(angle) = OD / (2 * length). Example: OD 12 in over 10 ft (120
    // in) with a 3 degree taper gives 12 - 12.58 < 0, so the answer is atan(0.05) / 0.01745, about
    // 2.863 degrees.
    return std::atan(d.OuterDiameter / 2.0L / length) / kRadiansPerDegree;
}

QString TaperWarning(long double largestAngle)
{
    return QStringLiteral("Taper angle is large since it generates a negative diameter at tip of pile.\r"
                          "Taper angle should be smaller than %1 degrees.\rPlease check input data ")
        .arg(QString::number(static_cast<double>(largestAngle), 'f', 3));
}

bool TaperCheck(const TProgramData& data)
{
    const std::optional<long double> largest = LargestTaperAngle(data);
    if (largest)
        ShowWarning(TaperWarning(*largest));
    return !largest;
}

} // namespace kestro
