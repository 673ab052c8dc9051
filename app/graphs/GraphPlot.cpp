/*
 * Implements TGraphPlot's storage of curves and bands as owned TLine objects, their resizing and
 * bounds-checked access, default naming, and axis titles with unit codes expanded for the graph's
 * unit system. Curves and bands share the same resize helpers, so both take the first line's point
 * count for new lines.
 */
#include "GraphPlot.h"

#include "FieldUnits.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace kestro {

namespace {

QString Title(const QString& caption, const QString& units, UnitSystem system)
{
    return units.isEmpty() ? caption : caption + QStringLiteral(" (") + ExpandEditUnits(units, system) + u')';
}

// The number in its shortest decimal form ("3", "2.5").
QString ShortestDecimal(double value)
{
    // std::to_chars without a format gives the shortest text that reads back as the same double.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// Shared bounds check for Curve and Band: an index outside throws instead of reaching the vector.
TLine& At(const std::vector<std::unique_ptr<TLine>>& lines, int i)
{
    if (i < 0 || i >= static_cast<int>(lines.size()))
        throw std::out_of_range("graph line index out of bounds");
    return *lines[static_cast<std::size_t>(i)];
}

} // namespace

TLine::TLine(TGraphPlot& owner, double number, int pointCount) :
  Points(static_cast<std::size_t>(std::max(pointCount, 0))), Number(number), owner_(&owner)
{
}

void TGraphPlot::Resize(Lines& lines, int count)
{
    // Shrinking frees surplus lines from the end. Growing appends lines numbered size + 1, so the
    // third line gets 3. Each new line gets as many points as the first line has after any shrink,
    // or 0 when none remain.
    count = std::max(count, 0);
    if (static_cast<int>(lines.size()) > count)
        lines.resize(static_cast<std::size_t>(count));
    const int points = lines.empty() ? 0 : lines.front()->PointCount();
    while (static_cast<int>(lines.size()) < count)
        lines.push_back(std::make_unique<TLine>(*this, static_cast<double>(lines.size() + 1), points));
}

void TGraphPlot::ResizePoints(Lines& lines, int count)
{
    for (auto& line : lines)
        line->Points.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void TGraphPlot::SetCurveCount(int count) { Resize(curves_, count); }

int TGraphPlot::PointCount() const { return curves_.empty() ? 0 : curves_.front()->PointCount(); }

void TGraphPlot::SetPointCount(int count) { ResizePoints(curves_, count); }

TLine& TGraphPlot::Curve(int i) const { return At(curves_, i); }

TFloatPoint& TGraphPlot::Point(int curve, int point) const
{
    TLine& line = Curve(curve);
    // Checked only after Curve, which has already thrown for a bad curve index.
    if (point < 0 || point >= line.PointCount())
        throw std::out_of_range("graph point index out of bounds");
    return line.Points[static_cast<std::size_t>(point)];
}

void TGraphPlot::SetBandCount(int count) { Resize(bands_, count); }

void TGraphPlot::SetBandPointCount(int count) { ResizePoints(bands_, count); }

TLine& TGraphPlot::Band(int i) const { return At(bands_, i); }

QString TGraphPlot::DisplayName(const TLine& line) const
{
    if (!line.Name.isEmpty())
        return line.Name;
    // The line is found among the curves by address; a band is never found there and falls through
    // to the numbered name.
    const auto position =
        std::find_if(curves_.begin(), curves_.end(), [&](const auto& curve) { return curve.get() == &line; });
    if (position != curves_.end()) {
        const auto index = position - curves_.begin();
        if (index < DefaultLineNames.size() && !DefaultLineNames[index].isEmpty())
            return DefaultLineNames[index];
    }
    // Number 3.0 prints as 3, giving "Curve #3" with the default prefix.
    return CurveName + ShortestDecimal(line.Number);
}

QString TGraphPlot::XUnitsText() const { return ExpandEditUnits(XUnits, units_); }
QString TGraphPlot::YUnitsText() const { return ExpandEditUnits(YUnits, units_); }
QString TGraphPlot::XTitle() const { return Title(XCaption, XUnits, units_); }
QString TGraphPlot::YTitle() const { return Title(YCaption, YUnits, units_); }

} // namespace kestro
