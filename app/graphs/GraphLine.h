#pragma once
// The data of one graph curve or soil-layer band: its points and how it is
// named and shown. A line belongs to one graph (TGraphPlot), which creates,
// numbers and frees it.

#include <QString>
#include <vector>

namespace kestro {

class TGraphPlot;

struct TFloatPoint {
    long double x = 0.0L;
    long double y = 0.0L;
};

class TLine {
public:
    TLine(TGraphPlot& owner, double number, int pointCount);
    TLine(const TLine&) = delete;
    TLine& operator=(const TLine&) = delete;

    std::vector<TFloatPoint> Points;
    // The line's position + 1 when it was created; its default name uses it.
    double Number;
    // Empty: the default name (TGraphPlot::DisplayName).
    QString Name;
    bool Drawn = true; // toggled in the graph window
    bool Listed = true; // chosen in the Active Curves dialog

    int PointCount() const { return static_cast<int>(Points.size()); }
    TGraphPlot& Owner() const { return *owner_; }

private:
    TGraphPlot* owner_;
};

} // namespace kestro
