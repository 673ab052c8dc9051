#include "SoilPileProfile.h"

#include "FloatFormat.h"

#include <algorithm>
#include <cmath>

namespace kestro {

namespace {

// Soil type codes of the layer table.
constexpr int kSandType = 1;
constexpr int kClayType = 2;
constexpr int kSiltType = 3;

// π as the taper has always been turned into radians.
constexpr double kTaperPi = 3.1416;
// The margin round the drawing: every extent times this.
constexpr double kExtentMargin = 1.05;

// Section sizes are in inches or millimetres, the profile in feet or metres.
double SectionToProfile(long double size, UnitSystem units)
{
    return static_cast<double>(units == UnitSystem::SI ? size / 1000.0L : size / 12.0L);
}

// Depths as the layer table holds them, in their shortest form up to 15
// significant digits (a converted depth shows as 3.048, not with the noise
// of its last binary digits).
QString DepthText(double depth) { return FormatGeneral(depth, 15); }

} // namespace

double PileDrawnWidth(const TProfileInput& input)
{
    return SectionToProfile(input.Circular ? input.OuterDiameter : input.NcPerimeter / 4.0L, input.Units);
}

TSoilPileProfile BuildSoilPileProfile(const TProfileInput& input)
{
    TSoilPileProfile profile;
    double top = 0.0;
    for (const TProfileInput::Layer& layer : input.Layers) {
        const double bottom = static_cast<double>(layer.Bottom);
        profile.Layers.push_back({layer.SoilType, top, bottom});
        top = bottom;
    }
    if (profile.Layers.empty())
        return profile;

    const double half = PileDrawnWidth(input) / 2.0;
    const double length = static_cast<double>(input.TotalLength);
    const double head = -static_cast<double>(input.StickupLength);
    const double tip = length + head;
    const double taper = length * std::tan(static_cast<double>(input.TaperAngle) * kTaperPi / 180.0);
    // A taper that would take the sides across each other ends in a point.
    const double tipHalf = std::max(half - taper, 0.0);
    profile.Outline.push_back(
        {QPointF(-half, head), QPointF(half, head), QPointF(tipHalf, tip), QPointF(-tipHalf, tip)});

    TProfileExtents& e = profile.Extents;
    e.XMin = e.XMax = -half;
    e.DepthMin = e.DepthMax = head;
    for (const QPointF& corner : profile.Outline.front()) {
        e.XMin = std::min(e.XMin, corner.x());
        e.XMax = std::max(e.XMax, corner.x());
        e.DepthMin = std::min(e.DepthMin, corner.y());
        e.DepthMax = std::max(e.DepthMax, corner.y());
    }
    e.DepthMax = std::max(e.DepthMax, profile.Layers.back().Bottom);
    e.XMin *= kExtentMargin;
    e.XMax *= kExtentMargin;
    e.DepthMin *= kExtentMargin;
    e.DepthMax *= kExtentMargin;
    return profile;
}

std::optional<TProfileExtents> FitProfileToPage(const TProfileExtents& extents, QSize page)
{
    if (page.width() <= 0 || page.height() <= 0)
        return std::nullopt;
    TProfileExtents fitted = extents;
    const double width = extents.Width();
    const double depth = extents.Depth();
    double r = 1.0;
    if (width != 0.0 && depth != 0.0)
        r = (static_cast<double>(page.width()) / page.height()) / (width / depth);
    if (r >= 1.0) {
        fitted.XMin *= r;
        fitted.XMax *= r;
    } else {
        fitted.DepthMin /= r;
        fitted.DepthMax /= r;
    }
    // Nothing to scale by: no depth range (a pile of no length without
    // layers below it), or a range the doubles cannot hold.
    const double scale = page.height() / fitted.Depth();
    if (!(fitted.Depth() > 0.0) || !std::isfinite(scale) || scale <= 0.0 || !std::isfinite(fitted.XMin) ||
        !std::isfinite(fitted.XMax) || !std::isfinite(fitted.DepthMin) || !std::isfinite(fitted.DepthMax))
        return std::nullopt;
    return fitted;
}

TProfileMapping::TProfileMapping(const TProfileExtents& fitted, QSize page) :
  extents_(fitted), page_(page), scale_(page.height() / fitted.Depth())
{
}

double TProfileMapping::Row(double depth) const { return (depth - extents_.DepthMin) * scale_; }

double TProfileMapping::Column(double x) const { return page_.width() / 2.0 + x * scale_; }

double TProfileMapping::DepthAt(double row) const { return extents_.DepthMin + row / scale_; }

QString ProfileLayerLabel(const TProfileLayer& layer)
{
    QString text =
        QStringLiteral("depth= ") + DepthText(layer.Top) + QStringLiteral(" - ") + DepthText(layer.Bottom);
    switch (layer.SoilType) {
    case kSandType:
        return text + QStringLiteral("; Sand");
    case kClayType:
        return text + QStringLiteral("; Clay");
    case kSiltType:
        return text + QStringLiteral("; Silt");
    default:
        return text;
    }
}

QString ProfileDepthCaption(double depth)
{
    return QStringLiteral("  Depth: ") + QString::number(depth, 'f', 1);
}

} // namespace kestro
